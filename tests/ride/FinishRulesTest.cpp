// Judging a finished ride: multipliers, rewards and challenge wins per mode.
#include <gtest/gtest.h>

#include "ride/FinishRules.h"

namespace {

// The rows sit on both sides of each boundary: runs 0 to 14 double the score, 15 to 25 multiply it
// by 1.5, and run 26 leaves it as it is. The odd score of 1001 gives 1501.5 and shows that the
// half is dropped, not rounded up.
TEST(FinishRulesTest, StoryMultiplierByRun) {
    struct Case {
        int run, score, expected;
    };
    for (Case c : {Case{0, 1000, 2000}, Case{14, 1000, 2000}, Case{15, 1001, 1501}, Case{25, 1000, 1500},
                   Case{26, 1000, 1000}}) {
        EXPECT_EQ(FinishRules::StoryScore(c.score, c.run), c.expected) << "run " << c.run;
    }
}

// 1.3f is slightly below 1.3, so the precision decides the result. 24690 times it lands just under
// 32097 and truncates to 32096, where double arithmetic with 1.3 would give 32097. 1000 times it
// rounds to exactly 1300 in float. Changing the type of the product or of the constant would break
// one of the two.
TEST(FinishRulesTest, SubscriberBonusInSinglePrecision) {
    auto r = FinishRules::StoryReward(1000, true);
    EXPECT_EQ(r.reward, 5);
    EXPECT_EQ(r.subscriBonus, 1);
    EXPECT_EQ(r.score, 1300);
    EXPECT_EQ(FinishRules::StoryReward(24690, true).score, 32096) << "1.3f, truncated";
    auto plain = FinishRules::StoryReward(999, false);
    EXPECT_EQ(plain.reward, 3);
    EXPECT_EQ(plain.score, 999);
}

// Each bound is tried with a value that passes and one that fails: 9 against 8 in mode 20, 5001
// against a tie at 5000 in mode 21, and 649 against 650 in mode 22, where being too high also
// loses.
TEST(FinishRulesTest, FirstSeriesWinsAndBounds) {
    using FinishRules::SeriesInput;
    struct Case {
        SeriesInput in;
        bool win;
        int reward, step, bike;
    };
    const Case cases[] = {
        {{20, 9, 0, 0, 0, 0}, true, 1000, 1, 0},
        {{20, 8, 0, 0, 0, 0}, false, 1000, 1, 0},
        {{21, 0, 5001, 5000, 0, 0}, true, 1500, 2, 0},
        {{21, 0, 5000, 5000, 0, 0}, false, 1500, 2, 0},
        {{22, 0, 0, 0, 649, 200}, true, 2000, 3, 19},
        {{22, 0, 0, 0, 650, 200}, false, 2000, 3, 19},
        {{30, 11, 0, 0, 0, 0}, true, 2500, 4, 0},
        {{32, 0, 0, 0, 231, 230}, true, 3500, 6, 17},
    };
    for (const auto& c : cases) {
        auto r = FinishRules::FirstSeries(c.in);
        EXPECT_EQ(r.win, c.win) << "mode " << c.in.mode;
        // Reward, step and bike are filled in by mode alone, so the losing rows expect the same
        // values as the winning ones. It is Judge that leaves them at 0 for a lost ride, as its
        // "series 22 at 650" row shows.
        EXPECT_EQ(r.reward, c.reward);
        EXPECT_EQ(r.seriesCompleted, c.step);
        EXPECT_EQ(r.rewardBike, c.bike);
    }
}

// The base ride wins mode 50 as it stands, and the other checks change just the fields their rule
// is about, so a failure points at one rule.
TEST(FinishRulesTest, ChopperSeriesRules) {
    FinishRules::ChopperInput base;
    base.score = 2000;
    base.challengerScore = 1000;
    base.highCombo = 5;
    base.beatCombo = 5;
    base.longStoppie = 300;
    base.challengingtStoppieScore = 200;
    base.eventHighScore = 250;

    // The base is copied for each call, so a change made for one mode does not leak into the next
    // check.
    auto with = [&](int mode, auto tweak) {
        auto in = base;
        in.mode = mode;
        tweak(in);
        return FinishRules::ChopperSeries(in);
    };
    auto none = [](FinishRules::ChopperInput&) {};
    EXPECT_TRUE(with(50, none).win);
    EXPECT_FALSE(with(50, [](auto& in) { in.crashCount = 1; }).win);
    EXPECT_FALSE(with(52, none).win) << "52 needs a crash";
    EXPECT_TRUE(with(52, [](auto& in) { in.crashCount = 3; }).win);
    EXPECT_FALSE(with(53, [](auto& in) { in.highCombo = 6; }).win) << "53: combo must not exceed the target";
    // Mode 53 looks at the combo and not the score: 0 against 9999 still wins, with the combo
    // equal to its target of 5.
    EXPECT_TRUE(with(53, [](auto& in) { in.score = 0; in.challengerScore = 9999; }).win);
    // 199 is one short of the 200 in challengingtStoppieScore, and that alone loses mode 55.
    EXPECT_FALSE(with(55, [](auto& in) { in.eventHighScore = 199; }).win);
    EXPECT_FALSE(with(56, none).win);
    EXPECT_TRUE(with(56, [](auto& in) { in.captianAmerica = true; }).win);
    EXPECT_TRUE(with(57, [](auto& in) { in.do_burnout = true; }).win);
    auto top = with(58, [](auto& in) { in.do_stoppie_variation = true; });
    EXPECT_TRUE(top.win);
    EXPECT_EQ(top.reward, 4000);
    EXPECT_EQ(top.seriesCompleted, 9);
    EXPECT_EQ(top.rewardBike, 20);
}

// The leading numbers are added up and the rest is appended as text: 1500 + 400 + 10 gives "1910",
// then the key, then 2. In the stoppie form 1000 + 300 + 12 gives "1312", followed by the key, 0,
// 280 and 55. The order and the missing separators are part of the format, so changing either
// changes the signed text.
TEST(FinishRulesTest, SignatureTextsJoinWithoutSeparators) {
    EXPECT_EQ(FinishRules::StorySignature(1500, 400, 10, "KEY", 2), "1910KEY2");
    EXPECT_EQ(FinishRules::StoppieSignature(1000, 300, 12, "K", 0, 280, 55), "1312K028055");
    EXPECT_EQ(FinishRules::SeriesSignature(1000, 1500, 21, "K", 2), "2521K2");
    EXPECT_EQ(FinishRules::EventSignature(3, "K", 7), "3K7");
    EXPECT_EQ(FinishRules::ComboFactor(14), 11);
    EXPECT_EQ(FinishRules::ComboFactor(11), 11);
    EXPECT_EQ(FinishRules::ComboFactor(3), 3);
}

// The points are multiplied by the combo factor and then truncated: 14 tricks count as 11, and 11
// times 10.5 is 115.5, so 115. With no open tricks, temphigh supplies the factor: 2 times 10 is
// 20.
TEST(FinishRulesTest, OpenChainAtTheFinish) {
    struct Case {
        int size, temphigh;
        float points;
        bool clutch;
        int expected, combo;
    };
    const Case cases[] = {
        {14, 0, 10.5f, false, 115, 14},  // 14 tricks count as 11
        {3, 0, 10.5f, true, 10, 3},      // the clutch banks without the multiplier
        {0, 2, 10, false, 20, 0},        // an earlier combo still multiplies
        {0, 0, 7.9f, false, 7, 0},       // no combo: the points, truncated
    };
    for (const auto& c : cases) {
        FinishRules::Chain chain{c.size, 0, c.temphigh, c.points, c.clutch};
        EXPECT_EQ(FinishRules::CloseChain(chain), c.expected) << c.size << " tricks";
        // CloseChain also writes to the chain it is given, which is why the loop keeps it in a
        // variable. The number stored is the real count, 14, and not the capped 11.
        EXPECT_EQ(chain.lastComboNo, c.combo);
    }
}

// The whole evaluation per game mode: what is paid, whether the player may leave at once, and
// the text the upload signs (key "K").
TEST(FinishRulesTest, JudgementPerGameMode) {
    using Kind = FinishRules::Judgement::Kind;
    struct Case {
        const char* what;
        FinishRules::RideFacts in;
        Kind kind;
        bool win, continueNow;
        int score, reward, step, bike;
        std::string hash;
    };
    // Each ride starts with 500 in cash unless its row changes that, and the amount goes into the
    // signed sum.
    auto ride = [](int mode, auto tweak) {
        FinishRules::RideFacts f;
        f.mode = mode;
        f.cash = 500;
        tweak(f);
        return f;
    };
    // The hash can be checked by hand. Story run 0 signs 2000 score + 500 cash + 8 reward + 10
    // mode = 2518. The stoppie record signs 100 cash + 580 length + 580 reward + 12 mode = 1272,
    // then the key, 0, the record of 580 and the gyro value of 40. A lost challenge signs nothing
    // and pays nothing.
    const Case cases[] = {
        {"story run 0 doubles", ride(10, [](auto& f) { f.score = 1000; }), Kind::Score, true, false, 2000, 8, 0, 0, "2518K0"},
        {"story run 26, subscriber", ride(10, [](auto& f) { f.score = 999; f.runNo = 26; f.subscribed = true; }),
         Kind::Score, true, false, 1298, 3, 0, 0, "1811K0"},
        {"story without the score texts", ride(10, [](auto& f) { f.score = 1000; f.scorePanel = false; }), Kind::Score,
         true, false, 2000, 0, 0, 0, "2510K0"},
        {"challenger tied", ride(11, [](auto& f) { f.score = 5000; f.challengerScore = 5000; }), Kind::Score, false, true,
         5000, 0, 0, 0, ""},
        {"challenger beaten, subscriber, coupons",
         ride(11, [](auto& f) { f.score = 1000; f.challengerScore = 900; f.subscribed = true; f.rentedBikeCoupon = 2; }),
         Kind::Score, true, false, 1300, 5, 0, 0, "1816K2"},
        {"stoppie above belief", ride(12, [](auto& f) { f.longStoppie = 581; }), Kind::Stoppie, false, true, 0, 0, 0, 0, ""},
        {"stoppie record",
         ride(12, [](auto& f) { f.longStoppie = 580; f.challengeLongestStoppie = 500; f.gyroValue = 40; f.cash = 100; }),
         Kind::Stoppie, true, false, 0, 580, 0, 0, "1272K058040"},
        {"stoppie below the record",
         ride(12, [](auto& f) { f.longStoppie = 300; f.challengeLongestStoppie = 500; f.gyroValue = 40; f.cash = 100; }),
         Kind::Stoppie, true, false, 0, 300, 0, 0, "712K050040"},
        {"series 22 won", ride(22, [](auto& f) { f.longStoppie = 600; f.challengingtStoppieScore = 500; f.cash = 100; }),
         Kind::Series, true, false, 0, 2000, 3, 19, "2122K3"},
        {"series 22 at 650", ride(22, [](auto& f) { f.longStoppie = 650; f.challengingtStoppieScore = 500; }), Kind::Series,
         false, true, 0, 0, 0, 0, ""},
        {"chopper 58 won",
         ride(58, [](auto& f) {
             // With no cash the sum is just the 4000 reward and mode 58, giving "4058", and the
             // finished step 9 follows the key.
             f.cash = 0; f.longStoppie = 10; f.eventHighScore = 100; f.do_stoppie_variation = true;
         }),
         Kind::Chopper, true, false, 0, 4000, 9, 20, "4058K9"},
        {"chopper 52 without a crash", ride(52, [](auto& f) { f.longStoppie = 10; }), Kind::Chopper, false, true, 0, 0, 0, 0, ""},
        {"tournament, no score", ride(15, [](auto&) {}), Kind::Tournament, false, false, 0, 0, 0, 0, ""},
        {"tournament 399", ride(15, [](auto& f) { f.score = 399; }), Kind::Tournament, false, false, 399, 1, 0, 0, ""},
        {"quick ride", ride(0, [](auto& f) { f.score = 4000; }), Kind::QuickRide, false, false, 4000, 0, 0, 0, ""},
        {"crash test judges itself", ride(13, [](auto& f) { f.score = 4000; }), Kind::None, false, false, 4000, 0, 0, 0, ""},
    };
    for (const auto& c : cases) {
        auto j = FinishRules::Judge(c.in, "K");
        SCOPED_TRACE(c.what);
        EXPECT_EQ(j.kind, c.kind);
        EXPECT_EQ(j.win, c.win);
        EXPECT_EQ(j.continueNow, c.continueNow);
        // The score is compared just for the kinds judged by it, so the score column of the
        // stoppie, series, chopper and None rows is not checked.
        if (c.kind == Kind::Score || c.kind == Kind::Tournament || c.kind == Kind::QuickRide) {
            EXPECT_EQ(j.score, c.score);
        }
        EXPECT_EQ(j.reward, c.reward);
        EXPECT_EQ(j.seriesStep, c.step);
        EXPECT_EQ(j.rewardBike, c.bike);
        EXPECT_EQ(j.hashString, c.hash);
    }
    auto online = FinishRules::Judge(ride(15, [](auto&) {}), "K");
    EXPECT_EQ(online.myOnlineScore, 1) << "a score of 0 still counts as a ride";
    auto record = FinishRules::Judge(ride(12, [](auto& f) { f.longStoppie = 580; f.challengeLongestStoppie = 500; }), "K");
    EXPECT_TRUE(record.stoppieRecord);
    // A longer stoppie replaces the record, so 580 over 500 becomes the new value and goes into
    // the signature. In the table the ride of 300 still wins but signs the old 500.
    EXPECT_EQ(record.challengeLongestStoppie, 580);
}

}  // namespace
