#pragma once
// The paints of one bike model by name ("frame", "tank", "cage"...), kept on the model's root
// so the assembler can colour every part that wears one. Renderers share these materials, so a
// paint set once shows on all of them.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/Core.h"
#include "render/ShapeRenderer.h"

class BikePaints : public engine::Component {
public:
    std::map<std::string, std::shared_ptr<engine::render::Material>, std::less<>> materials;

    std::shared_ptr<engine::render::Material> Find(std::string_view name) const {
        auto it = materials.find(name);
        return it == materials.end() ? nullptr : it->second;
    }
};
