/*
 * Turns trigger contact with the ground into visible sparks and a scrape count shared by all
 * instances. The trigger callbacks set the contact flag, and Update times the contact while it is
 * set.
 */
#include "bike/SparkController.h"

#include "menu/MainmenuManager.h"
#include "physics/Collider.h"
#include "physics/Rigidbody.h"

void SparkController::Start() {
    if (sparkObj) {
        sparkObj->SetActive(false);
        rb = gameObject()->GetComponentInParent<engine::physics::Rigidbody>();
    }
    onTwelsBar = false;
}

void SparkController::OnTriggerEnter(engine::physics::Collider* other) {
    if (!other || !other->CompareTag("Ground")) return;
    onTwelsBar = true;
    if (sparkObj && !MainmenuManager::particlOff) sparkObj->SetActive(true);
}

void SparkController::OnTriggerExit(engine::physics::Collider* other) {
    if (!other || !other->CompareTag("Ground")) return;
    onTwelsBar = false;
    if (sparkObj) sparkObj->SetActive(false);
}

void SparkController::Update() {
    if (!onTwelsBar) {
        twelsBarTimer = 0;
        retunForce = false;
        return;
    }
    twelsBarTimer += engine::Time::deltaTime();
    if (twelsBarTimer > thresholdTime) {
        twelsBarTimer = 0;
        retunForce = true;
        // The timer restarts at each count, while retunForce stays set until contact ends.
        twelvcounter += name() == "bike_col" ? 2 : 1;
    }
    // Sparks hidden here come back with the next OnTriggerEnter, not with speed alone.
    if (rb && sparkObj && rb->velocity().x < 0.5f) sparkObj->SetActive(false);
}
