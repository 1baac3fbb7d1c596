#pragma once
// The component that rides the bike. The menu sets its class-level switches before a ride.
#include "core/Core.h"

class Motorcycle_Controller : public engine::Component {
public:
    static inline bool particlOff = false;          // particle effects off (quality setting)
    static inline float startBikeHealth = -1;       // wear at the start of the ride; -1 not taken yet
    static inline int tutSteps = 0;                 // in-ride tutorial step to start at
    static inline int tutorial_mode = 0;            // 0 wheelie tutorial, 1 stoppie tutorial
    static inline int tutorial_stages_completed = 0;

    static void ResetClassState() {
        particlOff = false;
        startBikeHealth = -1;
        tutSteps = 0;
        tutorial_mode = 0;
        tutorial_stages_completed = 0;
    }
};
