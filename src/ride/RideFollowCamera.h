#pragma once
// A plain side-on follow camera for the rides: it keeps the bike's frame in view from the side,
// looking a little ahead of it in the riding direction, and eases after it so bumps do not shake
// the picture. Distance, height and lead are settings of the scene.
#include "core/Core.h"

class RideFollowCamera : public engine::Component {
public:
    engine::Transform* target = nullptr;  // the frame; the ridden (or watched) bike's is looked up while unset
    float distance = 9;                   // in front of the track plane, toward the camera
    float height = 1.1f;                  // above the frame
    float lead = 0.22f;                   // seconds of the frame's speed looked ahead
    float maxLead = 4;
    float followRate = 5;                 // how fast the view catches up, per second
    float verticalRate = 3;

    void LateUpdate() override;
    // Places the camera on its target at once.
    void Snap();

private:
    engine::Vector3 Goal() const;
    engine::Vector3 lastTargetPos_{};
    float smoothedVx_ = 0;
    bool placed_ = false;
};
