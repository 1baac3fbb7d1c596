// What each action button makes of the current trick, by progress gates.
#include <gtest/gtest.h>

#include "bike/TrickRules.h"

namespace {

using TrickRules::Button;
using Kind = TrickRules::Choice::Kind;

// Each row gives the inputs of Choose and then the expected outcome. The expected trick is
// compared for Set rows alone, so the number in that column of a Reset or Keep row is not checked.
struct Row {
    Button button;
    int current;
    int runNo, challengers;
    float speedFill;
    bool famingo;
    Kind kind;
    int trick;      // Set
    int addChain;   // -99 none
};

// Several gates are pinned from both sides: button two from trick 1 resets at 15 challengers and
// sets trick 17 at 16. When a gate moves, both rows of such a pair have to move with it.
TEST(TrickRulesTest, ChooserTables) {
    const Row rows[] = {
        // Action one.
        {Button::One, 0, 0, 0, 0, false, Kind::Set, 3, 3},
        {Button::One, 1, 1, 0, 0, false, Kind::Reset, 0, -99},
        {Button::One, 1, 2, 0, 0, false, Kind::Set, 3, 3},
        {Button::One, 4, 0, 1, 0, false, Kind::Set, 5, 5},
        {Button::One, 10, 0, 19, 0, false, Kind::Set, 11, -99},
        {Button::One, 10, 0, 18, 0, false, Kind::Reset, 0, -99},
        {Button::One, 14, 0, 3, 0, false, Kind::Set, 15, -99},
        {Button::One, 6, 9, 19, 1, false, Kind::Reset, 0, -99},
        // Action two.
        {Button::Two, -1, 0, 2, 0.5f, false, Kind::Set, 20, -99},
        {Button::Two, -1, 0, 2, 0.2f, false, Kind::Reset, 0, -99},
        {Button::Two, -1, 0, 1, 0.9f, false, Kind::Reset, 0, -99},
        {Button::Two, 0, 0, 0, 0, false, Kind::Set, 2, 2},
        {Button::Two, 1, 0, 15, 0, false, Kind::Reset, 0, -99},
        {Button::Two, 1, 0, 16, 0, false, Kind::Set, 17, 17},
        {Button::Two, 3, 3, 0, 0, true, Kind::Set, 4, 4},
        {Button::Two, 6, 0, 15, 0, false, Kind::Set, 10, -99},
        {Button::Two, 23, 0, 19, 0, false, Kind::Set, 2, 2},
        // Action four.
        {Button::Four, -1, 0, 4, 0.11f, false, Kind::Set, 22, -99},
        {Button::Four, 0, 0, 0, 0, false, Kind::Set, 1, 1},
        {Button::Four, 1, 0, 8, 0, false, Kind::Set, 8, 8},
        {Button::Four, 3, 0, 6, 0, true, Kind::Set, 2, 2},
        {Button::Four, 3, 0, 5, 0, true, Kind::Keep, 3, -99},
        {Button::Four, 3, 0, 7, 0, false, Kind::Set, 16, 16},
        {Button::Four, 3, 0, 6, 0, false, Kind::Keep, 3, -99},
        {Button::Four, 18, 0, 19, 0, false, Kind::Set, 23, 23},
        {Button::Four, 8, 0, 19, 0, false, Kind::Reset, 0, -99},
    };
    for (const auto& r : rows) {
        // The gates are filled by position, and runNo and challengers are both int, so swapping
        // them would still compile and only show up as wrong choices.
        auto c = TrickRules::Choose(r.button, r.current, {r.runNo, r.challengers, r.speedFill, r.famingo});
        SCOPED_TRACE(::testing::Message() << "button " << static_cast<int>(r.button) << " from " << r.current);
        EXPECT_EQ(c.kind, r.kind);
        if (r.kind == Kind::Set) {
            EXPECT_EQ(c.trick, r.trick);
        }
        // An empty addToChain becomes -99, the table's mark for none, so one comparison covers
        // both cases. That works as long as no row expects a real -99.
        EXPECT_EQ(c.addToChain.value_or(-99), r.addChain);
    }
}

TEST(TrickRulesTest, FlagsOfTheSpecialRows) {
    auto famingo = TrickRules::Choose(Button::One, 7, {0, 4, 0, false});
    EXPECT_TRUE(famingo.raiseHighChairToFamingo);
    // Same inputs as the table's row from 3 with 6 challengers and famingo set, which expects
    // trick 2. Here the flags are checked: the choice raises one and clears the other.
    auto follow = TrickRules::Choose(Button::Four, 3, {0, 6, 0, true});
    EXPECT_TRUE(follow.raiseCaptianAmerica);
    EXPECT_TRUE(follow.clearHighChairToFamingo);
    EXPECT_TRUE(TrickRules::Choose(Button::Two, 6, {0, 15, 0, false}).raiseStoppieVariation);
    EXPECT_TRUE(TrickRules::Choose(Button::Two, -1, {0, 2, 0.5f, false}).christPose);
}

TEST(TrickRulesTest, RatesAndTheirGaps) {
    EXPECT_EQ(TrickRules::Rate(0), 1.0f);
    EXPECT_EQ(TrickRules::Rate(8), 25.0f);
    EXPECT_EQ(TrickRules::Rate(23), 40.0f);
    // Rate gives an empty optional for these numbers, not a zero, so a caller has to test it
    // before use. The list has gaps inside the range (9, 15, 19, 21) as well as values beyond both
    // ends.
    for (int none : {-1, 9, 15, 19, 21, 24, 99}) EXPECT_FALSE(TrickRules::Rate(none).has_value()) << none;
    // A combo of 12 gives 11 while 3 stays 3, so large combos are limited.
    EXPECT_EQ(TrickRules::ComboMultiplier(12), 11);
    EXPECT_EQ(TrickRules::ComboMultiplier(3), 3);
}

}  // namespace
