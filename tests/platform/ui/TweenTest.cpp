// Tweens of local position and scale: easing, game and real time, delays, replacement, callbacks.
#include "platform/core/EngineFixture.h"
#include "ui/tween/Tween.h"

using namespace engine;
using namespace engine::ui;

namespace {

using TweenTest = EngineTest;

// The input t is the fraction of the tween's duration, and expected is the eased fraction.
struct EaseCase {
    Ease ease;
    float t, expected;
};

class EaseCurve : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseCurve, Values) { EXPECT_NEAR(Evaluate(GetParam().ease, GetParam().t), GetParam().expected, 1e-5f); }

// OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75, and InOutQuad at 0.25 is 2 * 0.0625 = 0.125. The last
// two rows pin the clamping of t: without it OutQuad at 1.5 would give 0.75 and InQuad at -1 would
// give 1.
INSTANTIATE_TEST_SUITE_P(Table, EaseCurve,
                         ::testing::Values(EaseCase{Ease::Linear, 0.25f, 0.25f}, EaseCase{Ease::InQuad, 0.5f, 0.25f},
                                           EaseCase{Ease::OutQuad, 0.5f, 0.75f}, EaseCase{Ease::InOutQuad, 0.25f, 0.125f},
                                           EaseCase{Ease::InOutSine, 0.5f, 0.5f}, EaseCase{Ease::OutBack, 1.0f, 1.0f},
                                           EaseCase{Ease::OutQuad, 1.5f, 1.0f}, EaseCase{Ease::InQuad, -1.0f, 0.0f}));

TEST_F(TweenTest, SlidesToThePositionAndCallsBackOnce) {
    auto* panel = GameObject::Create("tournamentPrize");
    int done = 0;
    Tween::MoveLocal(panel->transform(), {664, 0, 0}, 0.25f, {.onComplete = [&] { ++done; }});
    // Steps of 0.125 are exact in binary, so two of them add up to the 0.25 duration with no
    // rounding and the tween ends on the second.
    Step(1, 0.125);
    EXPECT_NEAR(panel->transform()->localPosition().x, 332, 1e-3f);
    EXPECT_TRUE(Tween::IsTweening(panel->transform()));
    Step(1, 0.125);
    EXPECT_EQ(panel->transform()->localPosition(), Vector3(664, 0, 0));
    EXPECT_EQ(done, 1);
    Step(3, 0.125);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(Tween::IsTweening(panel->transform()));
}

TEST_F(TweenTest, GameTimeHoldsItUnlessAskedForRealTime) {
    auto* mask = GameObject::Create("maskObj");
    auto* clock = GameObject::Create("clock");
    Tween::ScaleLocal(mask->transform(), {6, 6, 6}, 1.0f, {.ease = Ease::Linear});
    Tween::ScaleLocal(clock->transform(), {3, 3, 3}, 1.0f, {.unscaledTime = true});
    // With game time stopped only the unscaled tween advances: 0.5 s of its 1 s takes the clock
    // from 1 to 1 + 2 * 0.5 = 2. Once time runs again the mask covers its own first half, 1 + 5 *
    // 0.5 = 3.5.
    Time::SetTimeScale(0);
    Step(5, 0.1);
    EXPECT_EQ(mask->transform()->localScale(), Vector3(1, 1, 1));
    EXPECT_NEAR(clock->transform()->localScale().x, 2, 1e-4f);
    Time::SetTimeScale(1);
    Step(5, 0.1);
    EXPECT_NEAR(mask->transform()->localScale().x, 3.5f, 1e-4f);
}

TEST_F(TweenTest, DelayTakesTheStartValueWhenItBegins) {
    auto* go = GameObject::Create("go");
    // The start value is read when the delay ends, not at this call. Half way from 4 to 10 is 7,
    // while a start captured here would give 5.
    Tween::MoveLocal(go->transform(), {10, 0, 0}, 1.0f, {.delay = 0.5f});
    Step(3, 0.1);
    go->transform()->SetLocalPosition({4, 0, 0});  // moved before the tween starts
    Step(2, 0.1);
    EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 4) << "the delay just ran out";
    Step(5, 0.1);
    EXPECT_NEAR(go->transform()->localPosition().x, 7, 1e-4f);
}

TEST_F(TweenTest, NewTweenReplacesTheRunningOneAndChainsWork) {
    auto* go = GameObject::Create("go");
    int first = 0, second = 0, chained = 0;
    Tween::MoveLocal(go->transform(), {10, 0, 0}, 1.0f, {.onComplete = [&] { ++first; }});
    Tween::ScaleLocal(go->transform(), {2, 2, 2}, 0.5f);  // another kind runs alongside
    Step(2, 0.1);
    // Same transform and same kind, so this replaces the first move, whose onComplete must then
    // never run. The scale tween is left alone. The callback starts another move from inside the
    // completion, which the tween update has to tolerate.
    Tween::MoveLocal(go->transform(), {0, 5, 0}, 0.2f, {.onComplete = [&] {
                         ++second;
                         Tween::MoveLocal(go->transform(), {0, 0, 0}, 0.1f, {.onComplete = [&] { ++chained; }});
                     }});
    // One second covers the 0.2 s move, the chained 0.1 s move and what is left of the 0.5 s
    // scale.
    Step(10, 0.1);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(chained, 1);
    EXPECT_EQ(go->transform()->localPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(go->transform()->localScale(), Vector3(2, 2, 2));
}

TEST_F(TweenTest, DestroyedObjectEndsItsTweenSilently) {
    auto* go = GameObject::Create("go");
    int done = 0;
    TweenId id = Tween::MoveLocal(go->transform(), {1, 0, 0}, 0.5f, {.onComplete = [&] { ++done; }});
    EXPECT_NE(id, 0u);
    // Destroying the object drops its tween without calling onComplete, and the active count must
    // return to zero.
    GameObject::Destroy(go);
    Step(10, 0.1);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(Tween::activeCount(), 0u);
    // Zero is the id for no tween, which is what a null transform yields.
    EXPECT_EQ(Tween::MoveLocal(nullptr, {}, 1), 0u);
}

}  // namespace
