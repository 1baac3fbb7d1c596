#pragma once
// The game's scenes in build order.
void RegisterGameScenes();
