#pragma once
// "bikeshowroom": the twelve bikes, each assembled from its stock shop record and ridden by a
// dressed rider, standing on three shelves of four under one side-view camera. It shows what
// the models look like and lets their physics settle on flat ground.
#include "core/Core.h"

namespace BikeShowroom {

inline constexpr const char* kSceneName = "bikeshowroom";
inline constexpr int kBuildIndex = 16;

void Build(engine::Scene& scene);

// Where bike k is let down (its model root, a little above its shelf), the shelf's height under
// it, and the camera that frames all twelve.
engine::Vector3 StandOf(int bikeTypeNo);
float ShelfUnder(int bikeTypeNo);
engine::Vector3 CameraPosition();
inline constexpr float kCameraFov = 40;

}  // namespace BikeShowroom
