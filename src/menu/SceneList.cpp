/*
 * Gives the engine its table of scenes, each with a build index, a name and a function that fills
 * the scene when it loads. Some builders are plain functions, while the story, ride and
 * placeholder entries come from factories called with the scene's name during registration. The
 * boot builder also brings up the long-lived services.
 */
#include "menu/SceneList.h"

#include "bike/scenes/BikeShowroom.h"
#include "garage/scenes/GarageScene.h"
#include "core/Core.h"
#include "menu/LoadManager.h"
#include "menu/PersistentServices.h"
#include "menu/scenes/ComingSoonScene.h"
#include "menu/scenes/MainmenuScene.h"
#include "Localisation/TextLocaliserUI.h"
#include "ride/scenes/CutScene.h"
#include "ride/scenes/FreeRoamScene.h"
#include "ride/scenes/RideScene.h"
#include "menu/StartUp.h"

namespace {

// The services are built before the logo object, so they are already there when LogoScene and
// StartUp are added.
void BuildBoot(engine::Scene&) {
    BuildPersistentServices();
    auto* logo = engine::GameObject::Create("LogoScene");
    logo->AddComponent<LogoScene>();
    logo->AddComponent<StartUp>();
}

void BuildLoading(engine::Scene&) { engine::GameObject::Create("LoadManager")->AddComponent<LoadManager>(); }

// Scenes whose content comes with later work: an empty scene with one object of its name.
engine::SceneBuilder Placeholder(std::string name) {
    // The name is captured by value, because the builder runs long after this function's parameter
    // is gone.
    return [name](engine::Scene&) { engine::GameObject::Create(name); };
}

}  // namespace

void RegisterGameScenes() {
    using namespace SceneNames;
    // Numbered ride scenes sit at their number plus 4, so "scene1" is 5 and "scene7" is 11. The
    // last two entries take index and name from their own classes.
    engine::SceneManager::SetBuildList({
        {0, Boot, BuildBoot},
        {1, Loading, BuildLoading},
        {2, Mainmenu, BuildMainmenuScene},
        {3, Garage, BuildGarageScene},
        {4, Story, CutScene::Builder(Story)},
        {5, "scene1", RideSceneBuilder("scene1")},
        {6, "scene2", RideSceneBuilder("scene2")},
        {7, "scene3", RideSceneBuilder("scene3")},
        {8, "scene4", RideSceneBuilder("scene4")},
        {9, "scene5", RideSceneBuilder("scene5")},
        {10, "scene6", RideSceneBuilder("scene6")},
        {11, "scene7", RideSceneBuilder("scene7")},
        {12, "verrin_conv", CutScene::Builder("verrin_conv")},
        {13, "tobran", CutScene::Builder("tobran")},
        {FreeRoamIndex, FreeRoam, FreeRoamScene::Build},
        {15, "testscene", Placeholder("testscene")},
        {BikeShowroom::kBuildIndex, BikeShowroom::kSceneName, BikeShowroom::Build},
        {TestRide::kBuildIndex, TestRide::kSceneName, RideSceneBuilder(TestRide::kSceneName)},
    });
}
