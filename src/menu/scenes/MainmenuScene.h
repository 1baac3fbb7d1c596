#pragma once
// The scene "Mainmenu": the menu controller with every panel it switches, the menu camera and
// the bike stand, and the persistent services (the menu may be the first scene of a run).
#include "core/Scene.h"

void BuildMainmenuScene(engine::Scene& scene);
