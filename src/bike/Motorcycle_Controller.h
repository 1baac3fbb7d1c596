#pragma once
// The component that rides the bike. For now it holds the references the bike model's binder
// (ConnectToMotorCycle) fills in, and the class-level switches the menu sets before a ride; the
// controls, the physics step and the ride state join it with the ride itself.
#include "anim/Animator.h"
#include "core/Core.h"
#include "physics/ConfigurableJoint.h"
#include "physics/Rigidbody.h"

class Motorcycle_Controller : public engine::Component {
public:
    // Bound references.
    engine::physics::Rigidbody* body = nullptr;       // "Body", the frame
    engine::physics::Rigidbody* frontFork = nullptr;  // "FrontFork"
    engine::physics::Rigidbody* rearFork = nullptr;   // "RearFork"
    engine::physics::ConfigurableJoint* frontJoint = nullptr;  // on "FrontFork": the front suspension
    engine::physics::Rigidbody* frontWheel = nullptr;  // "FrontWheel"
    engine::physics::Rigidbody* rearWheel = nullptr;   // "RearWheel"
    float groundedWeightFactor = 20;  // scale of every balance torque; the model's own value replaces it
    engine::GameObject* Player = nullptr;               // "Body/Player"
    engine::anim::Animator* playerAnimator = nullptr;  // the rider's; "TrickNo" is the current trick
    engine::GameObject* engine_smoke = nullptr;   // "Body/Body_mesh/engine_damage_smoke"
    engine::GameObject* damaged_smoke = nullptr;  // "Body/Body_mesh/damaged_damage_smoke"
    engine::GameObject* burnout_smoke = nullptr;  // "RearWheel/tyre_burnout_smoke"
    engine::GameObject* brake_smoke = nullptr;    // "RearFork/Tyre_skid_smoke"

    // Set by the menu before a ride.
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
