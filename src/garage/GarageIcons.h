#pragma once
// The garage's small pictures, drawn at load time: the tab glyphs (white on clear, tinted by the
// tab bar), the padlock of locked tiles, the sign on the workshop wall and the light pool under
// the stand.
#include <string_view>

#include "render/Texture.h"

namespace GarageIcons {

// "bike", "paint", "engine", "extra", "gear", "service", "inventory", "lock", "camera".
engine::render::Sprite Glyph(std::string_view name);
engine::render::Sprite WallSign();
engine::render::Sprite LightPool();
engine::render::Sprite Pegboard();
engine::render::Sprite RollerDoor();
// The inventory's special helmet k (0 to 9) on its tile, named "I_0" to "I_9" as the
// inventory's helmet table knows them.
engine::render::Sprite InventoryHelmet(int k);

}  // namespace GarageIcons
