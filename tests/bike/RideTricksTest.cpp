// Tricks played with the action keys on the test track: what each key makes of the rider's
// "TrickNo" in each bike state, the points a held trick earns over the distance ridden, and a
// chain banked on landing times its combo count, at most 11.
#include <string>

#include "bike/RideFixture.h"
#include "menu/MainmenuManager.h"
#include "ride/StoryModeScript.h"
#include "ui/Text.h"

namespace {

using engine::input::Key;

enum class State { Standing, Rolling, Wheelie, Stoppie };

const char* Name(State s) {
    switch (s) {
        case State::Standing: return "standing";
        case State::Rolling: return "rolling";
        case State::Wheelie: return "wheelie";
        case State::Stoppie: return "stoppie";
    }
    return "?";
}

class RideTricksTest : public RideTest {
protected:
    // Every gate of the choosers open (or all closed) before the scene starts.
    void RideWithGates(bool open) {
        MainmenuManager::chalengeComplete = open ? 19 : 0;
        StoryModeScript::runNo = open ? 30 : 0;
        Ride(0);
    }

    // Brings the bike into the state; a test failure when it does not get there.
    void Reach(State s) {
        switch (s) {
            case State::Standing: return;
            case State::Rolling:
                Throttle(true);
                Seconds(2.5);
                ASSERT_EQ(mc->TrickNo(), -1);
                return;
            case State::Wheelie: {
                Throttle(true);
                Seconds(1);
                Lean(-1);
                // Nose up with the throttle on: the rider takes the riding position (trick 0).
                for (int f = 0; !(mc->onPos && mc->TrickNo() == 0 && Pitch() > 58); ++f) {
                    ASSERT_LT(f, 120) << "no wheelie; pitch " << Pitch();
                    Step(1, kFrame);
                }
                return;
            }
            case State::Stoppie: {
                Throttle(true);
                Seconds(2.5);
                Throttle(false);
                Lean(1);
                FrontBrake(true);
                for (int f = 0; mc->TrickNo() != 6; ++f) {
                    ASSERT_LT(f, 120) << "no stoppie; pitch " << Pitch();
                    Step(1, kFrame);
                }
                return;
            }
        }
    }

    void Tap(Key k) {
        SetKey(k, true);
        Step(6, kFrame);
        SetKey(k, false);
    }

    int ChainShown() const { return std::stoi(mc->temScoreText->text); }
};

TEST_F(RideTricksTest, ActionKeysChooseTheNextTrickByBikeState) {
    struct Case {
        State state;
        Key key;
        bool gatesOpen;
        int trick;
    };
    const Case cases[] = {
        {State::Standing, Key::L, true, -1},  // too slow for the Christ pose
        {State::Standing, Key::J, true, -1},
        {State::Rolling, Key::L, true, 20},
        {State::Rolling, Key::L, false, -1},
        {State::Rolling, Key::J, true, 22},
        {State::Rolling, Key::I, true, -1},
        {State::Wheelie, Key::I, true, 3},
        {State::Wheelie, Key::L, true, 2},
        {State::Wheelie, Key::J, true, 1},
        {State::Wheelie, Key::J, false, 1},  // no gate on the first trick
        {State::Stoppie, Key::L, true, 10},
        {State::Stoppie, Key::L, false, -1},
        {State::Stoppie, Key::I, true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Name(c.state)) + " key " + std::to_string(static_cast<int>(c.key)) +
                     (c.gatesOpen ? "" : " gates closed"));
        ResetAllClassState();
        RideWithGates(c.gatesOpen);
        Reach(c.state);
        SetKey(c.key, true);
        Step(1, kFrame);
        EXPECT_EQ(mc->TrickNo(), c.trick);
        EXPECT_TRUE(mc->buttonPressed);
        for (Key k : {c.key, Key::UpArrow, Key::Space}) SetKey(k, false);
        Lean(0);
    }
}

TEST_F(RideTricksTest, AHeldTrickEarnsItsRateForEveryUnitRidden) {
    RideWithGates(true);
    Reach(State::Wheelie);
    SetKey(Key::J, true);  // trick 1: 4 points a unit
    Step(1, kFrame);
    ASSERT_EQ(mc->TrickNo(), 1);
    const float x0 = X();
    const int chain0 = ChainShown();
    Step(60, kFrame);
    ASSERT_EQ(mc->TrickNo(), 1);
    ASSERT_GT(Pitch(), 58) << "still up";
    const float ridden = X() - x0;
    ASSERT_GT(ridden, 3);
    // Whole units are counted from the body's x at each physics step: a unit either way.
    EXPECT_NEAR(ChainShown() - chain0, 4 * ridden, 4 * 2);
}

// A wheelie with a chain of tricks, let down to land: the chain is banked times the combo count
// that the badge showed, at most 11.
TEST_F(RideTricksTest, AChainIsBankedOnLandingTimesItsComboCount) {
    struct Case {
        const char* name;
        std::vector<Key> keys;
        int longChain;  // distinct tricks put into the chain besides the keys' (a long ride's)
        int badge;      // the count the badge shows
        int multiplier;
    };
    const Case cases[] = {
        {"three tricks", {Key::J, Key::I, Key::L}, 0, 3, 3},  // 1, 3, 4
        {"one trick", {Key::J}, 0, 1, 1},
        {"thirteen tricks", {Key::J}, 12, 12, 11},  // the last badge; the multiplier stops at 11
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetAllClassState();
        RideWithGates(true);
        Reach(State::Wheelie);
        for (Key k : c.keys) Tap(k);
        for (int t = 100; t < 100 + c.longChain; ++t) mc->trickTree.push_back(t);
        Step(15, kFrame);  // the release routine empties the chain list 0.5 s after the last key
        EXPECT_EQ(mc->lastComboNo, c.badge) << "the badge's count";
        // Down and onto both wheels.
        Lean(0);
        Throttle(false);
        const int before = Motorcycle_Controller::score;
        float chain = mc->tempScore;
        for (int f = 0; Motorcycle_Controller::score == before; ++f) {
            ASSERT_LT(f, 400) << "no bank; pitch " << Pitch() << " trick " << mc->TrickNo();
            chain = mc->tempScore;
            Step(1, kFrame);
        }
        ASSERT_GT(chain, 0);
        EXPECT_EQ(Motorcycle_Controller::score - before, static_cast<int>(chain * static_cast<float>(c.multiplier)));
        EXPECT_EQ(Motorcycle_Controller::highCombo, c.multiplier);
        EXPECT_EQ(mc->TrickNo(), -1);
        EXPECT_EQ(mc->scoreText->text, std::to_string(Motorcycle_Controller::score));
    }
}

// The two combo challenges end the run in the step the badge first shows their goal: a combo
// of 9 in mode 20, of 11 in mode 30 (one short of it does not).
TEST_F(RideTricksTest, TheComboChallengesEndTheRunAtTheirGoal) {
    struct Case {
        int mode, chain;
        bool ends;
    };
    for (Case c : {Case{20, 9, true}, Case{20, 8, false}, Case{30, 11, true}, Case{30, 10, false}}) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", combo " << c.chain);
        ResetAllClassState();
        MainmenuManager::gameMode = c.mode;
        RideWithGates(true);
        Reach(State::Wheelie);
        for (int t = 100; t < 100 + c.chain; ++t) mc->trickTree.push_back(t);
        Step(2, kFrame);  // at least one physics step
        EXPECT_EQ(mc->lastComboNo, c.chain);
        EXPECT_EQ(BodyTrigger::finish || BodyTrigger::runEnd, c.ends);
        if (c.ends) EXPECT_EQ(Motorcycle_Controller::highCombo, c.chain);
        Lean(0);
        Throttle(false);
    }
}

}  // namespace
