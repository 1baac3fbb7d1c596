#pragma once
// The rider's animation events, on the rider object beside its state machine. The seat stander
// raises highChairSet once the rider is up on the seat, and the other tricks clear it as they
// begin; the trick logic reads it (and clears it when the high chair follows). The Christ pose
// raises christBalenceCritic when the arms are out; nothing reads it.
#include "core/Core.h"

class PlayerAnimatorEventSystem : public engine::Component {
    ENGINE_METHODS(PlayerAnimatorEventSystem, ENGINE_METHOD(christBalence), ENGINE_METHOD(highChairSetUp),
                   ENGINE_METHOD(highChairSetUpCancel))
public:
    static inline bool christBalenceCritic = false;
    static inline bool highChairSet = false;
    static void ResetClassState() {
        christBalenceCritic = false;
        highChairSet = false;
    }

    void christBalence() { christBalenceCritic = true; }
    void highChairSetUp() { highChairSet = true; }
    void highChairSetUpCancel() { highChairSet = false; }
};
