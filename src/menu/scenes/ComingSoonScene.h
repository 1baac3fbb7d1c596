#pragma once
// Scenes whose content is still to come (the garage, the story introduction, free roam): a
// title, a "coming soon" note and a way back to the menu, so the menu's hand-overs lead
// somewhere the player can return from.
#include <string>

#include "core/Scene.h"
#include "input/Input.h"

engine::SceneBuilder ComingSoonScene(std::string objectName, const char* titleKey);
