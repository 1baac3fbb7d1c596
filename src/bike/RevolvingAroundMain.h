#pragma once
// Circles the bike's shell "Body_mesh" about an axis through it, always facing it: the slow
// orbit of a camera that shows a bike off (a challenger's before the replay starts).
#include "core/Core.h"

class RevolvingAroundMain : public engine::Component {
public:
    engine::Handle<engine::GameObject> body;  // "Body_mesh"
    float x = 0, y = 1, z = 0;                // the axis (scene data)
    float degreesPerSecond = 45;

    void Start() override { body = nullptr; }
    void Update() override;
};
