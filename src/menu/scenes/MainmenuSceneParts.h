#pragma once
// Shared by the pieces of the main-menu scene builder.
#include "menu/MainmenuManager.h"
#include "menu/scenes/MenuWidgets.h"

class MenuUIEffect;
class LowAndHighSettings;

namespace menuscene {

struct MenuBuild {
    MainmenuManager* m = nullptr;
    MenuUIEffect* effect = nullptr;
    LowAndHighSettings* quality = nullptr;
};

// A place measured from the parent's top-left corner, in canvas units (y down).
inline engine::ui::Place TL(float x, float y, float w, float h) { return {{w, h}, {x, -y}, {0, 1}, {0, 1}}; }
// From the top-right corner (x leftwards).
inline engine::ui::Place TR(float x, float y, float w, float h) { return {{w, h}, {-x, -y}, {1, 1}, {1, 1}}; }

// The main canvas: top bar, back control, main panel and the side panels.
void BuildMainCanvas(MenuBuild& b);
// The full-screen screens: challenge menu, series, tricks, profile, tournament, events, store.
void BuildScreens(MenuBuild& b);
// The trick catalogue (trickCanvas) with its demo bike on the preview stage.
void BuildTrickCatalogue(MenuBuild& b);
// Popups, the quit question, the tips box and the waiting overlays.
void BuildPopups(MenuBuild& b);
// The story map panel (storyProgressPanel) on the main canvas.
void BuildStoryMap(MenuBuild& b, engine::Transform* canvas);
// The profile screen's content: name, career page and display-name editor.
void BuildProfileScreen(MenuBuild& b, engine::GameObject* profile);
// The rating prompt (stars, submit, not now, feedback), hidden.
engine::GameObject* BuildRatePrompt(MenuBuild& b, engine::Transform* parent);
// The other game's advert with its download control, hidden.
void BuildMoreGamesAdvert(MenuBuild& b, engine::Transform* parent);
// The picture of a redeemed promo code, hidden.
void BuildPromoPicture(MenuBuild& b, engine::Transform* parent);
// The item-unlocked notice the start-up shows.
void BuildUnlockNotice(MenuBuild& b);

}  // namespace menuscene
