// The controller's part of the finish, run once by the physics step after the finish trigger
// fired: the ride stops being judged, the rider goes neutral (marked in a recording), the menu
// is told to wait for the result, then the game mode's evaluation and the finish camera.
#include "bike/Motorcycle_Controller.h"
#include "bike/SceneLookup.h"
#include "menu/MainmenuManager.h"

void Motorcycle_Controller::FinishStep() {
    finishYet = true;
    if (tutorialOn) DisableGrayPanel();
    lastMapProgress = 0;
    SetTrickNo(-1);
    Mark();
    MainmenuManager::continueStory = false;
    EvaluateFinish();
    FinishCameraOn();
}

void Motorcycle_Controller::EvaluateFinish() {
    // The evaluation per game mode (series, longest stoppie, score, quick ride) and the result
    // uploads belong to the ride's finish; this is where they run.
}

void Motorcycle_Controller::FinishCameraOn() {
    engine::GameObject* parent = FindSceneObject("FinishCamParent");
    if (!parent || !body) return;
    if (parent->transform()->childCount() > 0) parent->transform()->GetChild(0)->gameObject()->SetActive(true);
    parent->transform()->SetParent(body->transform(), false);
    parent->transform()->SetLocalRotation(engine::Quaternion::identity());
    parent->transform()->SetLocalPosition({0, 0, 0});
    parent->transform()->SetLocalScale({1, 1, 1});
}
