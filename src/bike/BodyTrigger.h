#pragma once
// The trigger on the rider's body (scene object "BodyTrigger"): anything it touches is a crash,
// except the finish (ends the run), checkpoints (where a restarted ride begins) and the zone
// events' regions. It also owns the run-end requests, the finish screen, and the scene reload
// 1.5 s of game time after a crash, which puts the bike back at checkPointFineshed.
//
// It rides on the bike's frame (so the frame carries its collider) and follows the rider's head
// each physics step, so it goes where the rider's tricks take him.
#include "core/Core.h"

namespace engine::physics {
class Collider;
}
class Motorcycle_Controller;

class BodyTrigger : public engine::Component {
    ENGINE_METHODS(BodyTrigger, ENGINE_METHOD(DelayFunc), ENGINE_METHOD(finishFunc), ENGINE_METHOD(Ontriggerenter_dup),
                   ENGINE_METHOD(Delayfn_for_first_toutorial))
public:
    static constexpr float kStartLine = -92.5f;

    static inline bool finish = false;                    // the run has finished
    static inline float checkPointFineshed = kStartLine;  // x where the bike starts after a reload
    static inline int stoppieModeCountr = 0;              // stoppies counted in the stoppie-count modes
    static inline bool timerStop = false;                 // the ride timer ran out
    static inline bool runEnd = false;                    // request to end the run
    static inline bool ChallengeEventWinOrLost = false;
    static void ResetClassState();

    engine::GameObject* finishUI = nullptr;   // "FinishUI"
    engine::Transform* RootTrans = nullptr;   // "MCParent"
    bool is_first_time = true;
    engine::Transform* follow = nullptr;      // the rider's head

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::physics::Collider* other) override;

    void finishFunc();
    // As touching "checkpont13" (the tutorial's skip).
    void Ontriggerenter_dup();
    engine::Routine DelayFunc();
    // The first completed wheelie lesson's reward, 1.5 s after its finish screen: asked of the
    // server, and shown only once the server has paid it.
    void Delayfn_for_first_toutorial();
    engine::Routine LessonReward();
    // The wheelie lesson's finish screen (BodyTriggerLesson.cpp).
    void LessonFinishScreen();

    // The bike controller on the first child of "MCParent", or null.
    Motorcycle_Controller* Controller() const;

private:
    void Touch(engine::GameObject* other);

    bool countedOnce_ = false;    // the stoppie-count modes finish once per scene
    bool restartStarted_ = false;  // one reload routine per crash
};
