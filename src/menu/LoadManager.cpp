#include "menu/LoadManager.h"

#include "menu/MainmenuManager.h"
#include "services/Services.h"

void LogoScene::Start() { StartCoroutine(PlayLogo()); }

engine::Routine LogoScene::PlayLogo() {
    // A touch does not end the logo; the hand-over waits for the movie's own end.
    co_await engine::services::Services::Get().movies().Play("LOGO.mp4", {.touchEnds = false});
    MainmenuManager::scnName = "Mainmenu";
    engine::SceneManager::LoadScene("Loading");
}

void LoadManager::Tomainmenu() {
    // Only a name that was never set is replaced; an empty one stays (and loads nothing).
    if (!MainmenuManager::scnName) MainmenuManager::scnName = "Mainmenu";
    StartCoroutine(LoadSceneFunc());
}

engine::Routine LoadManager::LoadSceneFunc() {
    result = engine::SceneManager::LoadSceneAsync(*MainmenuManager::scnName);
    // A name outside the build never loads: the loading screen stays, as it always has.
    while (!result->isDone()) co_await engine::NextFrame{};
}
