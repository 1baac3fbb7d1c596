#pragma once
// The camera of a watched replay: after every frame's updates it stands `distance` behind the
// replayed frame "Body" along its own heading, at its own height, and looks at the frame.
#include "core/Core.h"

class ChallengerSmoothFollow : public engine::Component {
public:
    engine::Handle<engine::GameObject> target;
    float distance = 10;
    float height = 5;           // scene data; the follow keeps its own height
    float heightDamping = 2;    // scene data, unused
    float rotationDamping = 3;  // scene data, unused

    void LateUpdate() override;
};
