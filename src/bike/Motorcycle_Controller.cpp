// The controller's state, its class-level reset, the wake-up step and small shared helpers.
#include "bike/Motorcycle_Controller.h"

#include <algorithm>
#include <limits>

#include "bike/RigidbodyRideBodies.h"
#include "ui/EventSystem.h"
#include "ui/Text.h"

Motorcycle_Controller::Motorcycle_Controller() {
    // Messages are picked by position, so the order is part of the meaning, and the array holds
    // exactly these 16 keys.
    turorialMsgs = {"throttle_speed", "well_done",    "throttle_control", "apply_brake", "awesome_keepup", "press_tricks",
                    "trick_combo",    "balance_crash", "fast_wheelie",     "apply_stoppie", "to_crash",     "tap_restart",
                    "powerhand",      "tilt_left",    "tilt_center",      "new_trick"};
    badgeNames = {"NOVICE",           "ROOKIE",           "RIDER",             "BIKER",
                  "STUNTER",          "STUNT RIDER",      "KESTRINER",         "MODERATE KESTRINER",
                  "WORTHY KESTRINER", "ADVANCED KESTRINER", "SOVEREIGN KESTRINER", "ESTEEMED KESTRINER",
                  "CHAMPION CLASS 3", "CHAMPION CLASS 2", "CHAMPION CLASS 1",  "URBANE CHAMPION"};
}

// Class-level fields survive a scene reload, so whatever is not cleared here carries over into the
// next ride. A new static field that belongs to one ride needs a line here.
void Motorcycle_Controller::ResetClassState() {
    crash = false;
    crashed = false;
    isControllable = true;
    particlOff = true;
    score = 0;
    reward = 0;
    highCombo = 0;
    longStoppie = 0;
    currentStoppieVal = 0;
    lastMapProgress = 0;
    // -1 marks the starting wear as not yet taken; 0 could be mistaken for a real reading.
    startBikeHealth = -1;
    tutSteps = 0;
    tutorial_mode = 0;
    is_toutorial_completed = false;
    tutorial_stages_completed = 0;
    recordtStarted = false;
    iList.clear();
    rotation.clear();
    recordInputList.clear();
    staticTime = 0;
    is_totalscore_in_event = false;
    temp_event_total_score = 0;
    is_add_score_events = false;
    duplicate_score = delta_neg_score = eventHighScore = zone_score = 0;
    is_from_trigger = false;
    is_increase_score = false;
}

void Motorcycle_Controller::Awake() {
    if (freeRoamEnabled) {
        // The largest int puts the track's end out of reach in free roam, and the progress text is
        // hidden because it would have nothing to show.
        mapLength = std::numeric_limits<int>::max();
        if (mapPrgressCompleted) mapPrgressCompleted->gameObject()->SetActive(false);
    }
}

void Motorcycle_Controller::OnDestroy() {
    // The keys were bound to this scene's buttons.
    if (keysBound_) engine::ui::EventSystem::ClearKeyBindings();
}

int Motorcycle_Controller::TrickNo() const { return playerAnimator ? playerAnimator->GetInteger("TrickNo") : -1; }

void Motorcycle_Controller::SetTrickNo(int trick) {
    if (playerAnimator) playerAnimator->SetInteger("TrickNo", trick);
}

void Motorcycle_Controller::MarkWith(int recordFun) {
    // Without a recording the clock in staticTime stays untouched as well.
    if (!recordtStarted) return;
    // Marks come from the frame and from the physics steps, whose clock can lag the frame's by a
    // step; the gaps are kept from running backwards.
    const float now = std::max(engine::Time::time(), staticTime);
    // Each mark stores the time since the previous one. With staticTime at 10.00, a mark at 9.98
    // counts as 10.00 and stores 0; the next at 10.05 stores 0.05.
    startTime = now - staticTime;
    recordInputList.emplace_back(startTime, recordFun);
    staticTime = now;
}

void Motorcycle_Controller::Mark() { MarkWith(TrickNo()); }

// Built afresh on each call, so it follows the references as they are bound at that moment.
RigidbodyRideBodies Motorcycle_Controller::Bodies() const { return RigidbodyRideBodies(body, frontWheel, rearRB, frontJoint); }
