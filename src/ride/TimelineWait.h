#pragma once
// A camera that holds the view for the length of a timeline and then switches itself off, so the
// shots' cameras take over. It outlives its scene and goes once a menu scene is active. Once one
// has run out, every later one of the process steps aside on its first frame.
#include "core/Core.h"

class TimelineWait : public engine::Component {
public:
    static inline bool canMove = false;
    float animationLength = 0;  // the timeline's length in frames at 60 frames per second
    float time = 0;             // seconds left

    static void ResetClassState() { canMove = false; }

    void Start() override;
    void Update() override;
};
