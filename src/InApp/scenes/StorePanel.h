#pragma once
// The main menu's store: the store controller "IN_APP_PANEL" and the store page's content.
#include "core/Core.h"

class MainmenuManager;

namespace storescene {

// Builds the store controller and the content of the store page `page` on the store screen
// `screen`. The controller's object stays active while the store screen is closed, so purchases
// that end elsewhere (the bike showroom) are still recorded.
void BuildStore(MainmenuManager* m, engine::GameObject* screen, engine::Transform* page);

}  // namespace storescene
