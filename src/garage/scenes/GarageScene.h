#pragma once
// The "Garage" scene: a workshop with the shown bike on a lift table, the rider beside it, and
// the garage's interface (tab bar, option strips, variant lists, purchase bars) wired to
// GarageController.
#include "core/Core.h"

void BuildGarageScene(engine::Scene& scene);
