#pragma once
// The materials of one mesh by index, for a part whose pieces wear several paints: a model file
// lists them on the part's node ("materials": ["tank", "engine", ...]), and the paint slots of
// the assembler name a material as the part's element k. A part without a list has its own
// renderer's material as its only element.
#include <memory>
#include <string_view>
#include <vector>

#include "core/Core.h"
#include "render/ShapeRenderer.h"

class MaterialList : public engine::Component {
    ENGINE_CLONEABLE(MaterialList)
public:
    std::vector<std::shared_ptr<engine::render::Material>> materials;

    // Element k of the object's material list; null when the object has no such element.
    static std::shared_ptr<engine::render::Material> Of(const engine::GameObject* go, int k) {
        if (!go || k < 0) return nullptr;
        if (auto* list = go->GetComponent<MaterialList>())
            return static_cast<size_t>(k) < list->materials.size() ? list->materials[static_cast<size_t>(k)] : nullptr;
        if (auto* r = go->GetComponent<engine::render::ShapeRenderer>(); r && k == 0) return r->sharedMaterial();
        return nullptr;
    }
};
