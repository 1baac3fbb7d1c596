/*
 * Forwards one call to the static reset of each listed component, so that values shared between
 * instances do not carry over into the next ride.
 */
#include "bike/RideClassState.h"

#include "bike/BgMusicController.h"
#include "bike/BodyTrigger.h"
#include "bike/CamSwitch.h"
#include "bike/Checkpoint.h"
#include "bike/CrashColliders.h"
#include "bike/Motorcycle_Controller.h"
#include "bike/PlayerAnimatorEventSystem.h"
#include "bike/SparkController.h"
#include "ride/DisableSafeMode.h"

void ResetRideClassState() {
    // Nothing registers itself: a component that gains class-level state needs its own line here.
    Motorcycle_Controller::ResetClassState();
    BodyTrigger::ResetClassState();
    Checkpoint::ResetClassState();
    CrashColliders::ResetClassState();
    SparkController::ResetClassState();
    PlayerAnimatorEventSystem::ResetClassState();
    DisableSafeMode::ResetClassState();
    BgMusicController::ResetClassState();
    CamSwitch::ResetClassState();
}
