#pragma once
// The ride maps "scene1".."scene7" and the test ride "testride": one builder for all of them,
// reading each map's track (assets/tracks/<name>.json) and building the ride scene's pieces.
#include <string>

#include "core/Scene.h"

engine::SceneBuilder RideSceneBuilder(std::string sceneName);

namespace TestRide {
inline constexpr const char* kSceneName = "testride";
inline constexpr int kBuildIndex = 17;
}  // namespace TestRide
