#include "ride/StoryModeScript.h"

#include "menu/MainmenuManager.h"
#include "store/Preferences.h"

const char* StoryModeScript::NextScene(int run, bool toGarageSeen) {
    if (run == 1) return toGarageSeen ? "Mainmenu" : "verrin_conv";
    if (run == 4) return "tobran";
    return "Mainmenu";
}

void StoryModeScript::Story() {
    MainmenuManager::willBackToStory = true;
    UnlockStory();
    MainmenuManager::scnName = NextScene(runNo, engine::store::Preferences::Main().GetInt("toGarage", 0) != 0);
    engine::SceneManager::LoadScene("Loading");
}
