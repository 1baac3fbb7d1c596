// Routines, waits, time scale and calls by name.
#include <string>
#include <vector>

#include "platform/core/EngineFixture.h"

using namespace engine;

namespace {

// Coroutines and callbacks leave their mark in public counters or in trail, so a test sees how far
// each one got by reading the fields after a Step.
class Ticker : public Component {
public:
    int frames = 0, gameWaits = 0, realWaits = 0, invoked = 0, fixedSteps = 0;
    float lastFixedDt = 0;
    std::vector<std::string> trail;

    Routine CountFrames() {
        while (true) {
            // Counting before the wait makes the start itself count: one for StartCoroutine, then
            // one for each frame that resumes the loop.
            ++frames;
            co_await NextFrame{};
        }
    }
    Routine GameSeconds(float s) {
        co_await WaitForSeconds{s};
        ++gameWaits;
    }
    Routine RealSeconds(float s) {
        co_await WaitForSecondsRealtime{s};
        ++realWaits;
    }
    Routine Inner() {
        trail.push_back("inner-start");
        co_await NextFrame{};
        trail.push_back("inner-end");
    }
    Routine Outer() {
        trail.push_back("outer-start");
        co_await Inner();
        trail.push_back("outer-end");
    }
    Routine Named() {
        trail.push_back("named");
        co_return;
    }
    void Ping() { ++invoked; }
    void FixedUpdate() override {
        ++fixedSteps;
        // Read inside the callback, because the value wanted is the one in force during a fixed
        // step, not the frame's own delta.
        lastFixedDt = Time::deltaTime();
    }

    // Invoke("Ping") and StartCoroutine("Named") find their methods through this list. The
    // compiler does not check those strings, so a renamed method needs its callers changed too.
    ENGINE_METHODS(Ticker, ENGINE_METHOD(Ping), ENGINE_METHOD(Named))
};

using RoutineTest = EngineTest;

TEST_F(RoutineTest, RunsAtOnceToFirstWaitThenOncePerFrame) {
    auto* t = GameObject::Create("t")->AddComponent<Ticker>();
    t->StartCoroutine(t->CountFrames());
    EXPECT_EQ(t->frames, 1);
    Step(5);
    EXPECT_EQ(t->frames, 6);
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndBeforeTheCallerGoesOn) {
    auto* t = GameObject::Create("t")->AddComponent<Ticker>();
    t->StartCoroutine(t->Outer());
    EXPECT_EQ(t->trail, (std::vector<std::string>{"outer-start", "inner-start"}));
    // One frame is enough for both ends: Inner resumes and finishes, and Outer goes on in that
    // same frame instead of waiting for another.
    Step();
    EXPECT_EQ(t->trail, (std::vector<std::string>{"outer-start", "inner-start", "inner-end", "outer-end"}));
    EXPECT_EQ(eng().routineCount(), 0u);
}

TEST_F(RoutineTest, StoppedByDeactivationAndDestruction) {
    auto* a = GameObject::Create("a");
    auto* ta = a->AddComponent<Ticker>();
    ta->StartCoroutine(ta->CountFrames());
    a->SetActive(false);
    // Switching the object on again shows that the stop is not a pause: the count stays at the 1
    // it got on starting.
    a->SetActive(true);
    Step(3);
    EXPECT_EQ(ta->frames, 1) << "deactivation stops routines for good";

    auto* b = GameObject::Create("b");
    auto* tb = b->AddComponent<Ticker>();
    tb->StartCoroutine(tb->CountFrames());
    GameObject::Destroy(b);
    Step(3);
    // Covers both routines so far, the one stopped by deactivation and the one that went with its
    // destroyed object.
    EXPECT_EQ(eng().routineCount(), 0u);

    // Disabling the component alone does not stop them.
    auto* c = GameObject::Create("c")->AddComponent<Ticker>();
    c->StartCoroutine(c->CountFrames());
    c->SetEnabled(false);
    Step(2);
    EXPECT_EQ(c->frames, 3);
}

TEST_F(RoutineTest, StopAllCoroutinesStopsOnlyThatComponent) {
    auto* go = GameObject::Create("both");
    auto* one = go->AddComponent<Ticker>();
    auto* two = go->AddComponent<Ticker>();
    one->StartCoroutine(one->CountFrames());
    two->StartCoroutine(two->CountFrames());
    // Both tickers sit on one object, so this tells a stop per component from a stop per object:
    // one stays at 1 while two reaches 1 + 4 = 5.
    one->StopAllCoroutines();
    Step(4);
    EXPECT_EQ(one->frames, 1);
    EXPECT_EQ(two->frames, 5);
}

TEST_F(RoutineTest, StartByRegisteredName) {
    auto* t = GameObject::Create("t")->AddComponent<Ticker>();
    EXPECT_TRUE(t->StartCoroutine("Named"));
    // Named has no wait, so its entry is there as soon as StartCoroutine returns, without a Step.
    EXPECT_EQ(t->trail, std::vector<std::string>{"named"});
    EXPECT_FALSE(t->StartCoroutine("NoSuchRoutine"));
}

TEST_F(RoutineTest, TimeScaleZeroStopsGameTimeButNotRealTime) {
    auto* t = GameObject::Create("t")->AddComponent<Ticker>();
    Step();  // Start, so FixedUpdate can run
    t->fixedSteps = 0;
    Time::SetTimeScale(0);
    t->StartCoroutine(t->GameSeconds(0.5f));
    t->StartCoroutine(t->RealSeconds(0.5f));
    t->Invoke("Ping", 0.1f);
    // 60 frames of 0.02 s make 1.2 s of real time, well past the 0.5 s real wait, while game time
    // stands still.
    Step(60, 0.02);
    EXPECT_EQ(t->fixedSteps, 0);
    EXPECT_EQ(t->gameWaits, 0);
    EXPECT_EQ(t->invoked, 0);
    EXPECT_EQ(t->realWaits, 1);
    Time::SetTimeScale(1);
    // 0.6 s of game time outlasts both the 0.5 s wait and the 0.1 s call, which shows that the
    // pause held them back but did not drop them.
    Step(30, 0.02);
    EXPECT_EQ(t->gameWaits, 1);
    EXPECT_EQ(t->invoked, 1);
}

TEST_F(RoutineTest, FixedStepCountFollowsTimeScale) {
    struct Case {
        float scale;
        int expectedSteps;
    };
    for (Case c : {Case{1.0f, 100}, Case{0.4f, 40}, Case{0.0f, 0}, Case{2.0f, 200}}) {
        Engine::Reset();
        auto* t = GameObject::Create("t")->AddComponent<Ticker>();
        Step();
        t->fixedSteps = 0;
        Time::SetTimeScale(c.scale);
        // 100 frames of 0.02 s are 2 s. At scale 0.4 that is 0.8 s of game time, and 0.8 / 0.02
        // gives 40 steps.
        Step(100, 0.02);
        EXPECT_EQ(t->fixedSteps, c.expectedSteps) << "scale " << c.scale;
        // At scale 0 no step runs to record a length. At the other scales the length stays 0.02:
        // the scale changes how many steps run, not how long each is.
        if (c.expectedSteps) {
            EXPECT_FLOAT_EQ(t->lastFixedDt, 0.02f);
        }
    }
}

TEST_F(RoutineTest, SlowFrameRunsAtMostEightFixedSteps) {
    auto* t = GameObject::Create("t")->AddComponent<Ticker>();
    Step();
    t->fixedSteps = 0;
    Step(1, 1.0);  // 50 steps due
    EXPECT_EQ(t->fixedSteps, 8);
    // Of the 50 steps due, 8 ran and 42 were dropped, so a normal frame adds just one. A kept
    // backlog would have added 8 more and given 16.
    Step(1, 0.02);
    EXPECT_EQ(t->fixedSteps, 9) << "the backlog was dropped";
}

TEST_F(RoutineTest, InvokeRepeatingAndCancel) {
    auto* t = GameObject::Create("t")->AddComponent<Ticker>();
    t->InvokeRepeating("Ping", 0.0f, 1.0f);
    Step(1, 0.01);
    EXPECT_EQ(t->invoked, 1);
    // The calls due at 1 s and 2 s join the first one. The short frame before puts the clock at
    // 2.01 s, so the last call does not hang on rounding.
    Step(100, 0.02);  // two more seconds
    EXPECT_EQ(t->invoked, 3);
    EXPECT_TRUE(t->IsInvoking("Ping"));
    t->CancelInvoke("Ping");
    Step(100, 0.02);
    EXPECT_EQ(t->invoked, 3);
    EXPECT_FALSE(t->IsInvoking());
}

}  // namespace
