// Judging a finished ride: multipliers, rewards and challenge wins per mode.
#include <gtest/gtest.h>

#include "ride/FinishRules.h"

namespace {

TEST(FinishRulesTest, StoryMultiplierByRun) {
    struct Case {
        int run, score, expected;
    };
    for (Case c : {Case{0, 1000, 2000}, Case{14, 1000, 2000}, Case{15, 1001, 1501}, Case{25, 1000, 1500},
                   Case{26, 1000, 1000}}) {
        EXPECT_EQ(FinishRules::StoryScore(c.score, c.run), c.expected) << "run " << c.run;
    }
}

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
        EXPECT_EQ(r.reward, c.reward);
        EXPECT_EQ(r.seriesCompleted, c.step);
        EXPECT_EQ(r.rewardBike, c.bike);
    }
}

TEST(FinishRulesTest, ChopperSeriesRules) {
    FinishRules::ChopperInput base;
    base.score = 2000;
    base.challengerScore = 1000;
    base.highCombo = 5;
    base.beatCombo = 5;
    base.longStoppie = 300;
    base.challengingtStoppieScore = 200;
    base.eventHighScore = 250;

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
    EXPECT_TRUE(with(53, [](auto& in) { in.score = 0; in.challengerScore = 9999; }).win);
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

TEST(FinishRulesTest, SignatureTextsJoinWithoutSeparators) {
    EXPECT_EQ(FinishRules::StorySignature(1500, 400, 10, "KEY", 2), "1910KEY2");
    EXPECT_EQ(FinishRules::StoppieSignature(1000, 300, 12, "K", 0, 280, 55), "1312K028055");
    EXPECT_EQ(FinishRules::SeriesSignature(1000, 1500, 21, "K", 2), "2521K2");
    EXPECT_EQ(FinishRules::EventSignature(3, "K", 7), "3K7");
    EXPECT_EQ(FinishRules::ComboFactor(14), 11);
    EXPECT_EQ(FinishRules::ComboFactor(11), 11);
    EXPECT_EQ(FinishRules::ComboFactor(3), 3);
}

}  // namespace
