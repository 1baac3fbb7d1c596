// The crash response, once per attempt: the chain's penalty, the crash mark, the wear of the
// ridden bike, the rider turned into a ragdoll, the bike freed of its plane locks, and the
// controls switched off.
#include "audio/AudioSource.h"
#include "bike/BikeLayers.h"
#include "bike/BodyTrigger.h"
#include "bike/LoderClass.h"
#include "bike/Motorcycle_Controller.h"
#include "menu/MainmenuManager.h"
#include "physics/Physics.h"
#include "ui/Image.h"

using engine::physics::ForceMode;
using engine::physics::RigidbodyConstraints;

void Motorcycle_Controller::CrashResponse() {
    const int mode = MainmenuManager::gameMode;
    // (A zone event's restart point comes with the event scoring.)
    delta_neg_score = trickTree.empty() ? static_cast<int>(tempScore) : static_cast<int>(trickTree.size()) * static_cast<int>(tempScore);
    if (tutorialOn) {
        DisableGrayPanel();
        if (tutSteps == 9) tutSteps = 7;
        else if (tutSteps >= 1 && tutSteps <= 3) tutSteps = 0;
        if (tutorialPanel) tutorialPanel->SetActive(true);
        TutorialMsgs(11);
    }
    MarkWith(-10);

    // Wear, on the ridden record itself: for an owned bike that is the owned entry.
    if (mode > 9 && mode != 13 && MainmenuManager::rentedBike == 0 && !finishYet) {
        bikeHealth = std::min(bikeHealth + healthDecRate, 1.0f);
        if (healthFill) healthFill->SetFillAmount(bikeHealth);
        if (LoderClass::bikeObj) LoderClass::bikeObj->bikeHealth = bikeHealth;
        ShowWear();
    }

    EnableRagdoll();
    engine::physics::Physics::IgnoreLayerCollision(BikeLayers::Motorcycle, BikeLayers::Ragdoll, false);
    for (auto* rb : {body, frontFork, frontWheel, rearFork, rearWheel})
        if (rb) rb->SetConstraints(RigidbodyConstraints::None);
    isControllable = false;
    _crash = true;
    crashed = true;
    if (crashAudio) crashAudio->SetEnabled(true);
    if (mode >= 50 && mode <= 59) {
        ++MainmenuManager::crashCount;
        if (mode != 52 && mode != 54) BodyTrigger::runEnd = true;
    }
}

void Motorcycle_Controller::EnableRagdoll() {
    if (playerAnimator) playerAnimator->SetEnabled(false);
    const engine::Vector3 v = body ? body->velocity() : engine::Vector3{};
    const float frameSpeed = v.magnitude();
    // Over the nose the rider is thrown forward, harder the faster the bike went.
    float throwForward = 0;
    if (bodyZRot > 200) throwForward = frameSpeed > 15 ? 30.0f : frameSpeed > 10 ? 15.0f : frameSpeed > 5 ? 8.0f : 0.0f;
    for (auto* rb : playerRigid) {
        // The bones rode as animated followers: they leave with the bike's speed, or they would
        // stop dead where the crash happened.
        rb->SetIsKinematic(false);
        rb->SetVelocity(v);
        if (throwForward > 0) rb->AddForce({throwForward, 0, 0}, ForceMode::Impulse);
        rb->SetUseGravity(true);
        rb->SetDetectCollisions(true);
    }
}
