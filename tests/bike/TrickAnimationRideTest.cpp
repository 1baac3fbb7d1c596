// Every demonstrated trick chain ridden on the test track with the action keys: the rider's
// state machine reaches each trick's own state, and the animation events do their part (the
// seat stander raises the high-chair flag, so the high chair and its follow-up can happen; the
// Christ pose raises its balance flag).
#include <deque>
#include <map>
#include <optional>
#include <string>

#include "anim/Animator.h"
#include "bike/PlayerAnimatorEventSystem.h"
#include "bike/RideFixture.h"
#include "bike/TrickRules.h"
#include "menu/MainmenuManager.h"
#include "ride/StoryModeScript.h"
#include "ride/TricksDemo.h"

namespace {

using engine::input::Key;
using TrickRules::Button;

const std::map<int, std::string> kStates = {
    {-1, "neutral"},        {0, "riding"},         {1, "one_hander"},  {2, "stander"},      {3, "flamingo"},
    {4, "kick_out"},        {5, "superman"},       {6, "stoppie"},     {7, "seat_stander"}, {8, "no_hander"},
    {9, "knee_tuck"},       {10, "stoppie_kick"},  {11, "stoppie_superman"}, {12, "seat_kneel"}, {13, "high_tower"},
    {14, "leg_over"},       {15, "heel_clicker"},  {16, "flamingo_wave"}, {17, "side_kick"}, {18, "high_chair"},
    {19, "lay_back"},       {20, "christ_pose"},   {21, "christ_fall"}, {22, "surfer"},      {23, "sky_chair"},
};

Key KeyOf(Button b) { return b == Button::One ? Key::I : b == Button::Two ? Key::L : Key::J; }

// The buttons that lead from one trick to another with every gate open: the shortest way
// through the choosers' tables (the high chair is no button's: it follows the seat stander).
std::optional<std::vector<Button>> Buttons(int from, int to, bool famingo) {
    struct Node {
        int trick;
        bool famingo;
        std::vector<Button> path;
    };
    TrickRules::Gates g;
    g.runNo = 30;
    g.chalengeComplete = 19;
    g.speedFill = 0.5f;
    std::deque<Node> open{{from, famingo, {}}};
    std::map<std::pair<int, bool>, bool> seen;
    while (!open.empty()) {
        Node n = open.front();
        open.pop_front();
        if (n.trick == to) return n.path;
        if (seen[{n.trick, n.famingo}] || n.path.size() > 6) continue;
        seen[{n.trick, n.famingo}] = true;
        g.highChairToFamingo = n.famingo;
        for (Button b : {Button::One, Button::Two, Button::Four}) {
            auto c = TrickRules::Choose(b, n.trick, g);
            if (c.kind != TrickRules::Choice::Kind::Set) continue;
            bool f = c.raiseHighChairToFamingo || (n.famingo && !c.clearHighChairToFamingo && c.trick == 3);
            auto path = n.path;
            path.push_back(b);
            open.push_back({c.trick, f, path});
        }
    }
    return std::nullopt;
}

class TrickAnimationRideTest : public RideTest {
protected:
    void SetUp() override {
        RideTest::SetUp();
        MainmenuManager::chalengeComplete = 19;
        StoryModeScript::runNo = 30;
    }

    std::string State() const { return mc->playerAnimator->GetCurrentAnimatorStateInfo(0).name; }

    // Holds a key down and rides on a few frames: the trick is chosen and its state entered.
    void Press(Key k) {
        SetKey(k, true);
        Step(3, kFrame);
    }
    void Release(Key k) {
        SetKey(k, false);
        Step(1, kFrame);
    }
    void ExpectTrick(int t) {
        ASSERT_EQ(mc->TrickNo(), t) << "pitch " << Pitch();
        EXPECT_EQ(State(), kStates.at(t));
    }

    void Wheelie() {
        Throttle(true);
        Seconds(1);
        Lean(-1);
        for (int f = 0; !(mc->onPos && mc->TrickNo() == 0 && Pitch() > 62); ++f) {
            ASSERT_LT(f, 120) << "no wheelie; pitch " << Pitch();
            Step(1, kFrame);
        }
    }

    void Tap(std::optional<Key>& held, Button b) {
        if (held) Release(*held);
        Press(KeyOf(b));
        held = KeyOf(b);
    }

    // Rides from trick `from` to trick `to` with the keys; `held` is the key still down.
    void GoTo(int to, int from, std::optional<Key>& held) {
        if (to == 0 && from == 7) return;  // the way into the high chair passes the riding position
        if (to == 18) {
            // The seat stander first, unless the rider stands on the seat already.
            if (from != 7) {
                auto path = Buttons(from, 7, mc->highChairToFamingo);
                ASSERT_TRUE(path);
                for (Button b : *path) Tap(held, b);
            }
            ASSERT_EQ(held, Key::J);
            ASSERT_NO_FATAL_FAILURE(IntoHighChair());
            held.reset();
            return;
        }
        auto path = Buttons(from, to, mc->highChairToFamingo);
        if (!path) {
            // Only the high chair leads there.
            ASSERT_NO_FATAL_FAILURE(GoTo(18, from, held));
            path = Buttons(18, to, false);
        }
        ASSERT_TRUE(path) << "no buttons lead there";
        for (Button b : *path) Tap(held, b);
        ASSERT_NO_FATAL_FAILURE(ExpectTrick(to));
    }

    // From the seat stander with its key held: up on the seat, let go, and the high chair follows.
    void IntoHighChair() {
        for (int f = 0; !PlayerAnimatorEventSystem::highChairSet; ++f) {
            ASSERT_LT(f, 90) << "the seat stander never raised the high-chair flag";
            Step(1, kFrame);
        }
        Release(Key::J);
        EXPECT_EQ(mc->TrickNo(), 7) << "the release waits half a second";
        for (int f = 0; mc->TrickNo() != 18; ++f) {
            ASSERT_LT(f, 60) << "no high chair; trick " << mc->TrickNo() << " pitch " << Pitch();
            Step(1, kFrame);
        }
        Step(2, kFrame);
        ExpectTrick(18);
        EXPECT_FALSE(PlayerAnimatorEventSystem::highChairSet) << "the high chair takes the flag";
    }
};

TEST_F(TrickAnimationRideTest, EveryDemonstratedChainRidesThroughItsStates) {
    const auto& trees = TricksDemo::TrickTrees();
    for (size_t i = 0; i < trees.size(); ++i) {
        const std::vector<int>& tree = trees[i];
        SCOPED_TRACE("tree " + std::to_string(i));
        ResetAllClassState();
        MainmenuManager::chalengeComplete = 19;
        StoryModeScript::runNo = 30;
        Ride(0);
        int current = -1;
        std::optional<Key> held;
        if (tree.front() == -1) {
            Throttle(true);
            Seconds(2);
        } else {
            Wheelie();
            current = 0;
        }
        ASSERT_NO_FATAL_FAILURE(ExpectTrick(current));
        for (int t : tree) {
            SCOPED_TRACE("to " + std::to_string(t) + " from " + std::to_string(current));
            if (t == current) continue;
            ASSERT_NO_FATAL_FAILURE(GoTo(t, current, held));
            current = mc->TrickNo();
        }
        if (held) Release(*held);
        for (Key k : {Key::UpArrow}) SetKey(k, false);
        Lean(0);
    }
}

TEST_F(TrickAnimationRideTest, RollingTricksAndTheirEvents) {
    // The Christ pose at a moderate speed: the throttle is let go, the arms go out and the
    // balance flag goes up; slowing down it becomes the fall.
    Ride(0);
    Throttle(true);
    Seconds(2);
    Press(Key::L);
    ExpectTrick(20);
    EXPECT_FALSE(mc->throttleON);
    Seconds(0.7);
    EXPECT_TRUE(PlayerAnimatorEventSystem::christBalenceCritic);
    Throttle(false);
    for (int f = 0; mc->TrickNo() == 20; ++f) {
        ASSERT_LT(f, 3000) << "never slowed down";
        Step(1, kFrame);
    }
    Step(2, kFrame);
    ExpectTrick(21);

    // Surfing on the seat, then leaning into a wheelie: up on the seat the rider grabs the bars.
    ResetAllClassState();
    MainmenuManager::chalengeComplete = 19;
    Ride(0);
    Throttle(true);
    Seconds(2);
    Press(Key::J);
    ExpectTrick(22);
    Lean(-1);
    for (int f = 0; mc->TrickNo() == 22; ++f) {
        ASSERT_LT(f, 120) << "no wheelie; pitch " << Pitch();
        Step(1, kFrame);
    }
    Step(2, kFrame);
    ExpectTrick(7);
    Seconds(1);
    EXPECT_TRUE(PlayerAnimatorEventSystem::highChairSet) << "up on the seat";
    // Another trick clears the flag as it begins.
    Release(Key::J);
    Press(Key::I);
    ExpectTrick(3);
    EXPECT_FALSE(PlayerAnimatorEventSystem::highChairSet);
}

}  // namespace
