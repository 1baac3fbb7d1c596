#pragma once
// A camera locked onto its target: every physics step it takes the target's orientation and
// stands `distance` behind it along the target's pitch and heading, eased toward them, so the
// picture tilts with the bike.
#include "core/Core.h"

class SmoothFollow2 : public engine::Component {
public:
    engine::Handle<engine::GameObject> target;  // scene data
    float distance = 5;

    void FixedUpdate() override;
};
