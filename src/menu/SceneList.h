#pragma once
// The game's scenes in build order. Build index 0 is the boot scene; the free-roam map is 14.
#include <string>

void RegisterGameScenes();

namespace SceneNames {
inline constexpr const char* Boot = "Boot";
inline constexpr const char* Loading = "Loading";
inline constexpr const char* Mainmenu = "Mainmenu";
inline constexpr const char* Garage = "Garage";
inline constexpr const char* Story = "Story";
inline constexpr const char* FreeRoam = "FreeRoam";
inline constexpr int FreeRoamIndex = 14;
}  // namespace SceneNames
