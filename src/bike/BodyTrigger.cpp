#include "bike/BodyTrigger.h"

#include "bike/BgMusicController.h"
#include "bike/Motorcycle_Controller.h"
#include "bike/SceneLookup.h"
#include "menu/MainmenuManager.h"
#include "physics/Collider.h"

namespace {

bool StoppieCountMode(int mode) { return mode == 1 || mode == 12 || mode == 22 || mode == 32; }
bool StoppieChallenge(int mode) { return mode == 12 || mode == 22 || mode == 32; }

}  // namespace

void BodyTrigger::ResetClassState() {
    finish = false;
    checkPointFineshed = kStartLine;
    stoppieModeCountr = 0;
    timerStop = false;
    runEnd = false;
    ChallengeEventWinOrLost = false;
}

void BodyTrigger::Start() {
    finishUI = FindSceneObject("FinishUI");
    if (finishUI) finishUI->SetActive(false);
    finish = false;
    engine::GameObject* root = engine::GameObject::Find("MCParent");
    RootTrans = root ? root->transform() : nullptr;
}

Motorcycle_Controller* BodyTrigger::Controller() const {
    if (!RootTrans || RootTrans->childCount() == 0) return nullptr;
    return RootTrans->GetChild(0)->gameObject()->GetComponent<Motorcycle_Controller>();
}

void BodyTrigger::FixedUpdate() {
    if (follow && !Motorcycle_Controller::crashed) transform()->SetPosition(follow->position());
}

void BodyTrigger::OnTriggerEnter(engine::physics::Collider* other) {
    if (other) Touch(other->gameObject());
}

void BodyTrigger::Touch(engine::GameObject* other) {
    if (!RootTrans || !other) return;
    const int mode = MainmenuManager::gameMode;
    if (other->CompareTag("add_score_events")) {
        // The zone events' scoring itself comes with the event scoring.
        Motorcycle_Controller::is_add_score_events = true;
        return;
    }
    if (other->CompareTag("reduce_score_events")) {
        Motorcycle_Controller::is_add_score_events = false;
        return;
    }
    if (other->CompareTag("Finish") && !Motorcycle_Controller::crash) {
        finishFunc();
        return;
    }
    if (other->CompareTag("Checkpoint")) {
        if (!Motorcycle_Controller::crash) checkPointFineshed = other->transform()->position().x;
        return;
    }
    // Anything else is a crash, once; the finish after a crash falls here too.
    if (Motorcycle_Controller::crash) return;
    Motorcycle_Controller::crash = true;
    if (StoppieChallenge(mode)) finishFunc();
}

void BodyTrigger::Ontriggerenter_dup() {
    if (engine::GameObject* cp = FindSceneObject("checkpont13")) {
        if (!RootTrans) return;
        if (cp->CompareTag("Finish") && !Motorcycle_Controller::crash) {
            finishFunc();
        } else if (cp->CompareTag("Checkpoint")) {
            if (!Motorcycle_Controller::crash) checkPointFineshed = cp->transform()->position().x;
        } else if (!Motorcycle_Controller::crash) {
            Motorcycle_Controller::crash = true;
            if (StoppieChallenge(MainmenuManager::gameMode)) finishFunc();
        }
    }
}

void BodyTrigger::Update() {
    if (timerStop || runEnd) {
        timerStop = runEnd = false;
        finishFunc();
    }
    if (!finish && !Motorcycle_Controller::crash) return;
    const int mode = MainmenuManager::gameMode;
    // The stoppie-count modes finish on the first such frame; later frames would only repeat it.
    if (StoppieCountMode(mode) && !countedOnce_) {
        countedOnce_ = true;
        ++stoppieModeCountr;
        if (stoppieModeCountr > 0) finishFunc();
    }
    if (finish) return;
    // A crash in a running ride: the reload, once (its routine waits out the 1.5 s).
    if (mode != 2 && mode != 13 && !restartStarted_) {
        restartStarted_ = true;
        StartCoroutine("DelayFunc");
    }
}

engine::Routine BodyTrigger::DelayFunc() {
    if (engine::Time::timeScale() == 0.4f) engine::Time::SetTimeScale(1);
    co_await engine::WaitForSeconds{1.5f};
    if (!engine::GameObject::Find("ScreenSharePanel") && !finish && Motorcycle_Controller::crash)
        engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().buildIndex());
}

void BodyTrigger::finishFunc() {
    MainmenuManager::beginerReward = true;
    BgMusicController::AdvanceTrack();
    timerStop = false;
    finish = true;
    // The crash test's result panel is its finish screen: it opens once the rider lies still and
    // needs the controls still shown to know it has not opened yet.
    const bool crashTest = MainmenuManager::gameMode == 2 || MainmenuManager::gameMode == 13;
    if (finishUI && !crashTest) {
        if (MainmenuManager::gameMode != 15) finishUI->SetActive(true);
        if (engine::Transform* parent = finishUI->transform()->parent())
            if (engine::Transform* mainUi = parent->Find("MainUI")) mainUi->gameObject()->SetActive(false);
    }
    Motorcycle_Controller::isControllable = false;
    if (Motorcycle_Controller* mc = Controller(); mc && mc->rearWheel) mc->rearWheel->SetFreezeRotation(true);
    if (Motorcycle_Controller::tutorial_mode == 0) LessonFinishScreen();
    // The event result comes with the events.
}
