/*
 * Ends the introduction by recording it in memory and in the preferences before loading the menu,
 * and runs movies as coroutines on the scene's manager.
 */
#include "ride/CutSceneManager.h"

#include "menu/MainmenuManager.h"
#include "services/Services.h"
#include "store/Preferences.h"

void CutSceneManager::CutSceneOver() {
    MainmenuManager::storyStart = 2;
    engine::store::Preferences::Main().SetInt("storyStart", 2);
    engine::SceneManager::LoadScene("Mainmenu");
}

void CutSceneManager::PlayMovie(const std::string& name, std::function<void()> then) {
    CutSceneManager* host = Instance.get();
    if (!host) host = engine::GameObject::Create("CutSceneManager")->AddComponent<CutSceneManager>();
    host->StartCoroutine(host->Movie(name, std::move(then)));
}

engine::Routine CutSceneManager::Movie(std::string name, std::function<void()> then) {
    const float timeScale = engine::Time::timeScale();
    engine::Time::SetTimeScale(0);
    co_await engine::services::Services::Get().movies().Play(name, {.touchEnds = false});
    // A movie begun while time already stood still would otherwise leave the game frozen, so a
    // saved scale of 0 becomes 1.
    engine::Time::SetTimeScale(timeScale > 0 ? timeScale : 1);
    if (then) then();
}
