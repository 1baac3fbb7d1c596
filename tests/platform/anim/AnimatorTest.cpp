// The state machine: parameter transitions, blends, exit times, playing at a time, events.
#include <memory>

#include "anim/Animator.h"
#include "platform/core/EngineFixture.h"

using namespace engine;
using namespace engine::anim;

namespace {

// Builds small state machines by hand, runs them for a known number of fixed frames and checks
// state, pose and fired events. Slide makes clips that move one child along x, so the arm's x
// tells which clip is playing and how far it is. Rider bundles three such clips behind one integer
// parameter. The fixture puts the animator and this receiver on the same object, and clip events
// call the receiver's methods, whose counts the tests read.
class Receiver : public Component {
    // Clip events name their target as a string, so a method must be listed here to be called by
    // one.
    ENGINE_METHODS(Receiver, ENGINE_METHOD(Hit), ENGINE_METHOD(Count), ENGINE_METHOD(SwitchOff))
public:
    void Hit() { ++hits; }
    void Count(int n) { values.push_back(n); }
    void SwitchOff() { GetComponent<Animator>()->SetEnabled(false); }
    int hits = 0;
    std::vector<int> values;
};

// A clip that slides the child "Arm" from x = from to x = to over `length` seconds.
std::shared_ptr<AnimationClip> Slide(const std::string& name, float from, float to, float length = 1, bool loop = false) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    clip->loop = loop;
    Curve c;
    // The path is looked up below the animator's object and has to match the child's name in the
    // fixture.
    c.path = "Arm";
    c.property = ClipProperty::LocalPosition;
    // Times and values run in parallel: the first key holds the start at 0, the second the end at
    // length.
    c.times = {0, length};
    c.values = {{from, 0, 0}, {to, 0, 0}};
    clip->curves.push_back(c);
    return clip;
}

// States -1, 0 and 6 of the rider, chosen by "TrickNo" from any state.
std::shared_ptr<AnimatorController> Rider() {
    auto ctl = std::make_shared<AnimatorController>();
    ctl->name = "Rider";
    ctl->parameters = {{"TrickNo", -1}};
    AnimatorLayer layer;
    // Both ends of each clip are equal, so the arm stands at 0, 1 or 6 however long the state has
    // run.
    layer.states = {{"neutral", Slide("neutral", 0, 0), 1}, {"riding", Slide("riding", 1, 1), 1}, {"stoppie", Slide("stoppie", 6, 6), 1}};
    layer.defaultState = 0;
    // Entry s is the parameter value that leads to state s: -1 to neutral, 0 to riding, 6 to
    // stoppie.
    int trick[] = {-1, 0, 6};
    for (int s = 0; s < 3; ++s) {
        // The source state is left at its default, which lets the transition start from any state.
        // Without a duration it switches at once.
        AnimatorTransition t;
        t.to = s;
        t.conditions = {{"TrickNo", TransitionCondition::Mode::Equals, trick[s]}};
        layer.transitions.push_back(t);
    }
    ctl->layers.push_back(layer);
    return ctl;
}

class AnimatorTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        rider = GameObject::Create("Player");
        // The name "Arm" under the rider is what the path in Slide refers to.
        arm = GameObject::Create("Arm", rider->transform());
        animator = rider->AddComponent<Animator>();
        receiver = rider->AddComponent<Receiver>();
    }
    float armX() const { return arm->transform()->localPosition().x; }

    GameObject* rider;
    GameObject* arm;
    Animator* animator;
    Receiver* receiver;
};

struct TrickCase {
    int trickNo;
    const char* state;
    float armX;
};

class TrickStates : public AnimatorTest, public ::testing::WithParamInterface<TrickCase> {};

TEST_P(TrickStates, ParameterPicksTheState) {
    animator->SetController(Rider());
    // Lets the machine settle in its default state, so that the change seen below comes from the
    // parameter.
    Step(2, 0.1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("neutral"));
    animator->SetInteger("TrickNo", GetParam().trickNo);
    EXPECT_EQ(animator->GetInteger("TrickNo"), GetParam().trickNo);
    // One frame is enough for the switch and for the new pose.
    Step(1, 0.1);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, GetParam().state);
    EXPECT_FLOAT_EQ(armX(), GetParam().armX);
}

// The last row uses 13, which no transition asks for: the parameter keeps the value, and the state
// stays neutral.
INSTANTIATE_TEST_SUITE_P(Table, TrickStates,
                         ::testing::Values(TrickCase{-1, "neutral", 0}, TrickCase{0, "riding", 1}, TrickCase{6, "stoppie", 6},
                                           TrickCase{13, "neutral", 0}));

TEST_F(AnimatorTest, HeldParameterDoesNotRestartTheState) {
    animator->SetController(Rider());
    animator->SetInteger("TrickNo", 6);
    Step(5, 0.1);
    // Five frames of 0.1 s in a one second clip give 0.5. If the condition, which stays true,
    // entered the state again each frame, the time would never get this far.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4f) << "entered in the first frame, then kept running";
}

TEST_F(AnimatorTest, TransitionWithDurationBlendsThePose) {
    auto ctl = Rider();
    // Rider builds a new controller on each call, so the change does not reach other tests.
    for (auto& t : ctl->layers[0].transitions) t.duration = 0.4f;
    animator->SetController(ctl);
    animator->SetInteger("TrickNo", 6);
    // 0.2 s of a 0.4 s blend is half way, so the arm stands at 0 + (6 - 0) * 0.5 = 3.
    Step(1, 0.2);
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_NEAR(armX(), 3, 1e-4f) << "half way from 0 to 6";
    Step(1, 0.2);
    EXPECT_NEAR(armX(), 6, 1e-4f);
    EXPECT_FALSE(animator->IsInTransition(0));
}

TEST_F(AnimatorTest, ExitTimeTransitionWaitsForTheEndOfTheClip) {
    auto ctl = std::make_shared<AnimatorController>();
    AnimatorLayer layer;
    layer.states = {{"jump", Slide("jump", 0, 1, 1), 1}, {"land", Slide("land", 5, 5), 1}};
    AnimatorTransition t;
    t.from = 0;
    t.to = 1;
    // There is no condition, so the exit time alone triggers the move. It is a share of the clip,
    // 1 being its end.
    t.hasExitTime = true;
    t.exitTime = 1;
    layer.transitions.push_back(t);
    ctl->layers.push_back(layer);
    animator->SetController(ctl);
    Step(9, 0.1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("jump"));
    EXPECT_NEAR(armX(), 0.9f, 1e-4f);
    // The second frame takes the total to 1.1 s, clear of the exit point, so rounding in the
    // summed steps does not matter.
    Step(2, 0.1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("land"));
}

TEST_F(AnimatorTest, PlayAtNormalisedTimeOneShowsTheLastPoseAtOnce) {
    auto ctl = std::make_shared<AnimatorController>();
    AnimatorLayer layer;
    layer.states = {{"EntryAnimation", Slide("EntryAnimation", 0, 2, 0.5f), 1}, {"ExitAnimation", Slide("ExitAnimation", 2, -3, 0.5f), 1}};
    ctl->layers.push_back(layer);
    animator->SetController(ctl);
    // The last argument is a share of the clip, not seconds: 1 is the end of the half second
    // slide, where x is -3.
    animator->Play("ExitAnimation", 0, 1);
    EXPECT_FLOAT_EQ(armX(), -3) << "without waiting for a frame";
    auto info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("ExitAnimation"));
    EXPECT_FLOAT_EQ(info.normalizedTime, 1);
    EXPECT_FLOAT_EQ(info.length, 0.5f);
    Step(3, 0.1);
    EXPECT_FLOAT_EQ(armX(), -3) << "a clip that does not loop holds its end";

    animator->Play("EntryAnimation", -1, 0);
    EXPECT_FLOAT_EQ(armX(), 0);
    Step(1, 0.1);
    // 0.1 s of a 0.5 s clip is a fifth of the way from 0 to 2, hence 0.4.
    EXPECT_NEAR(armX(), 0.4f, 1e-4f);
    animator->Play("missing");  // logged, nothing changes
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("EntryAnimation"));
}

// eventTime is in seconds within the clip, playFor is the whole playing time, also in seconds.
struct EventCase {
    const char* label;
    bool loop;
    float eventTime;
    float playFor;
    int expectedHits;
};

class EventPasses : public AnimatorTest, public ::testing::WithParamInterface<EventCase> {};

TEST_P(EventPasses, EachEventFiresOncePerPass) {
    const auto& c = GetParam();
    auto clip = Slide("lap", 0, 1, 1, c.loop);
    clip->AddEvent({c.eventTime, "Hit", {}});
    auto ctl = std::make_shared<AnimatorController>();
    AnimatorLayer layer;
    layer.states = {{"lap", clip, 1}};
    ctl->layers.push_back(layer);
    animator->SetController(ctl);
    // Adding 0.5 before the cast rounds to the nearest frame count, so a quotient just under 7
    // still gives 7 frames and not 6.
    Step(static_cast<int>(c.playFor / 0.1f + 0.5f), 0.1);
    EXPECT_EQ(receiver->hits, c.expectedHits) << c.label;
}

// The first row passes its event at 0.5, 1.5 and 2.5 s. The second counts the start itself, at 0,
// 1 and 2 s. The third stays on its last pose for two more seconds without firing again.
INSTANTIATE_TEST_SUITE_P(Table, EventPasses,
                         ::testing::Values(EventCase{"looping, mid clip, three passes", true, 0.5f, 3.2f, 3},
                                           EventCase{"looping, at the start of each pass", true, 0.0f, 2.5f, 3},
                                           EventCase{"once, at its end, played long after", false, 1.0f, 3.0f, 1},
                                           EventCase{"once, not reached yet", false, 0.75f, 0.7f, 0}));

TEST_F(AnimatorTest, EventsCarryTheirArgumentAndSkipJumps) {
    auto clip = Slide("count", 0, 1, 1);
    clip->AddEvent({0.2f, "Count", 7});
    clip->AddEvent({1.0f, "Count", 9});
    // An event whose method nobody has is passed over and does not disturb the others.
    clip->AddEvent({0.5f, "NobodyListens", {}});
    auto ctl = std::make_shared<AnimatorController>();
    AnimatorLayer layer;
    layer.states = {{"count", clip, 1}};
    ctl->layers.push_back(layer);
    animator->SetController(ctl);
    // 0.6 s passes the events at 0.2 and 0.5 but not the one at the end, so 7 is the only value.
    Step(6, 0.1);
    EXPECT_EQ(receiver->values, (std::vector<int>{7}));
    animator->Play("count", 0, 1);  // jumping to the end fires nothing
    Step(3, 0.1);
    EXPECT_EQ(receiver->values, (std::vector<int>{7}));
}

TEST_F(AnimatorTest, DisabledOrStoppedMachineFiresNoMoreEvents) {
    auto clip = Slide("loop", 0, 1, 0.5f, true);
    clip->AddEvent({0.25f, "Hit", {}});
    // This event sits between two hits in the same pass, so the one at 0.35 shows whether the
    // machine stops at once.
    clip->AddEvent({0.3f, "SwitchOff", {}});
    clip->AddEvent({0.35f, "Hit", {}});
    auto ctl = std::make_shared<AnimatorController>();
    AnimatorLayer layer;
    layer.states = {{"loop", clip, 1}};
    ctl->layers.push_back(layer);
    animator->SetController(ctl);
    // One second would hold two passes and four hits if the machine kept running.
    Step(10, 0.1);
    EXPECT_EQ(receiver->hits, 1) << "the event that disabled it ended the pass";
    EXPECT_FALSE(animator->enabled());

    animator->SetEnabled(true);
    // The machine is enabled again, so now only the speed keeps it from reaching further events.
    animator->SetSpeed(0);
    int before = receiver->hits;
    Step(10, 0.1);
    EXPECT_EQ(receiver->hits, before) << "speed 0 holds the state";
}

TEST_F(AnimatorTest, UnknownParameterIsStillKept) {
    animator->SetController(Rider());
    // The controller does not declare "Lean", yet the value can be set and read back, and the
    // declared parameter is unaffected.
    animator->SetInteger("Lean", 3);
    EXPECT_EQ(animator->GetInteger("Lean"), 3);
    EXPECT_EQ(animator->GetInteger("TrickNo"), -1) << "declared parameters start at their default";
    EXPECT_EQ(animator->animationClips().size(), 3u);
}

}  // namespace
