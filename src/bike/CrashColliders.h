#pragma once
// On the bike's parts in the crash-test challenge: every hit of a part is a crash and earns crash
// points; a part touching the finish ends the challenge.
#include "core/Core.h"

namespace engine::physics {
class Collider;
}

class CrashColliders : public engine::Component {
public:
    static inline bool isCrahChallenge = true;  // never cleared
    static inline int crashPoints = 0;
    static inline bool chalengeOver = false;  // a part reached the finish
    static void ResetClassState() {
        isCrahChallenge = true;
        crashPoints = 0;
        chalengeOver = false;
    }

    bool nonCrashedParts = false;  // counts only after the first crash
    bool forCrashOnly = false;     // crashes the rider without points

    void OnTriggerEnter(engine::physics::Collider* other) override;
};
