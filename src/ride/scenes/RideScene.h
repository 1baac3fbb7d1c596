#pragma once
// The ride maps "scene1".."scene7": one builder for all of them, reading each map's track.
#include <string>

#include "core/Scene.h"

engine::SceneBuilder RideSceneBuilder(std::string sceneName);
