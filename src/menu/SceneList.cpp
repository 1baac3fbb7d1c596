#include "menu/SceneList.h"

#include "core/Core.h"

void RegisterGameScenes() {
    engine::SceneManager::SetBuildList({
        {0, "Boot", [](engine::Scene&) { engine::GameObject::Create("Boot"); }},
    });
}
