#pragma once
// A camera that holds the view for the length of a timeline and then switches itself off, so the
// shots' cameras take over. It outlives its scene and goes once a menu scene is active. Each one
// counts its own time; one that arrives while an earlier one is still alive (its scene opened
// again before the menu) takes its place, so a scene always gets its held view and only one
// stands at a time.
#include "core/Core.h"

class TimelineWait : public engine::Component {
public:
    bool canMove = false;       // this one's time has run out
    float animationLength = 0;  // the timeline's length in frames at 60 frames per second
    float time = 0;             // seconds left

    void Start() override;
    void Update() override;

private:
    static inline engine::Handle<TimelineWait> current_;
};
