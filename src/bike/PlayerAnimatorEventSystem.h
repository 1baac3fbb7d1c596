#pragma once
// The rider's animation events. The high-chair pose raises highChairSet when the rider is up in
// it and clears it on leaving; the trick logic reads it.
#include "core/Core.h"

class PlayerAnimatorEventSystem : public engine::Component {
    ENGINE_METHODS(PlayerAnimatorEventSystem, ENGINE_METHOD(HighChairSet), ENGINE_METHOD(HighChairReset))
public:
    static inline bool highChairSet = false;
    static void ResetClassState() { highChairSet = false; }

    void HighChairSet() { highChairSet = true; }
    void HighChairReset() { highChairSet = false; }
};
