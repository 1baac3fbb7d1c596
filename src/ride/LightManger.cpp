#include "ride/LightManger.h"

#include "menu/MainmenuManager.h"

void LightManger::Shadows() { MainmenuManager::shadowOff = !allowShadow; }

void LightManger::Awake() {
    light = GetComponent<engine::render::Light>();
    // Once, as the scene comes in: applied every frame it would undo the player's toggle.
    Shadows();
}

void LightManger::Update() {
    if (light) light->shadows = MainmenuManager::shadowOff ? engine::render::LightShadows::None : engine::render::LightShadows::Soft;
}
