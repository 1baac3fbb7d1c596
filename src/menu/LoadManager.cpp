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
    auto& next = MainmenuManager::scnName;
    if (!next) {
        next = "Mainmenu";
    } else if (!engine::SceneManager::HasScene(*next)) {
        // A name outside the build would never load and leave the player on the loading screen.
        engine::log::Warn("loading: no scene named '{}' in the build; opening the main menu instead", *next);
        next = "Mainmenu";
    }
    StartCoroutine(LoadSceneFunc());
}

engine::Routine LoadManager::LoadSceneFunc() {
    result = engine::SceneManager::LoadSceneAsync(*MainmenuManager::scnName);
    while (!result->isDone()) co_await engine::NextFrame{};
}
