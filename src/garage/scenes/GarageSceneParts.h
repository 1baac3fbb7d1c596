#pragma once
// Shared by the pieces of the garage scene builder.
#include <string>

#include "garage/GarageController.h"
#include "menu/scenes/MenuWidgets.h"

namespace garagescene {

struct GarageBuild {
    GarageController* g = nullptr;
    engine::Transform* canvas = nullptr;  // the garage's normal interface
    engine::Transform* upDown = nullptr;  // the option strip and the lists beside it
};

// A place measured from the parent's top-left corner (y down), or from its top-right corner.
inline engine::ui::Place TL(float x, float y, float w, float h) { return {{w, h}, {x, -y}, {0, 1}, {0, 1}}; }
inline engine::ui::Place TR(float x, float y, float w, float h) { return {{w, h}, {-x, -y}, {1, 1}, {1, 1}}; }

// The world: room, lift table, bike models, the rider and the orbit camera.
void BuildWorkshop(GarageBuild& b);
// The interface: top bar, tab bar, slides, option strip, purchase bars, popups, screenshot overlay.
void BuildInterface(GarageBuild& b);
// The right-side lists: part variant sub-menus of the engine and extra tabs, and the wrap lists.
void BuildPartLists(GarageBuild& b, engine::Transform* parent);

// A variant tile: a card named `name` calling `method` with `n`, with a caption, an optional
// picture (or room left for one laid on later) and, for items the story unlocks, a padlock
// ("Locked") and no presses until start-up.
engine::ui::Button* Tile(const std::string& name, engine::Transform* parent, const engine::ui::Place& place,
                         const std::string& caption, GarageController* g, const std::string& method, int n,
                         engine::render::Sprite picture = nullptr, const std::string& price = {},
                         bool pictureLater = false);

}  // namespace garagescene
