#pragma once
// The paints of one bike model by name ("frame", "tank", "cage"...), kept on the model's root
// so the assembler can colour every part that wears one. Renderers share these materials, so a
// paint set once shows on all of them. The factory look of each paint is kept beside it, so a
// bike record is always laid over the model as it came, never over the last bike shown.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/Core.h"
#include "render/ShapeRenderer.h"

class BikePaints : public engine::Component {
public:
    std::map<std::string, std::shared_ptr<engine::render::Material>, std::less<>> materials;
    std::map<std::string, engine::Color, std::less<>> factoryColors;

    std::shared_ptr<engine::render::Material> Find(std::string_view name) const {
        auto it = materials.find(name);
        return it == materials.end() ? nullptr : it->second;
    }
    void SetMaterials(const std::map<std::string, std::shared_ptr<engine::render::Material>, std::less<>>& m) {
        materials = m;
        factoryColors.clear();
        for (const auto& [name, material] : materials) factoryColors[name] = material->color;
    }
    // Every paint back to its colour as built, with no pictures.
    void ResetToFactory() {
        for (const auto& [name, material] : materials) {
            if (auto it = factoryColors.find(name); it != factoryColors.end()) material->color = it->second;
            material->texture.reset();
            material->specMap.reset();
            material->bumpMap.reset();
        }
    }
};
