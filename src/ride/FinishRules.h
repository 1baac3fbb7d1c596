#pragma once
// The rules that judge a finished ride per game mode: challenge wins, rewards, the story score
// multiplier and the texts that the result uploads sign. Numbers only; the finish step applies
// them to the scene.
#include <string>

namespace FinishRules {

// Combo multiplier of a chain: at most 11.
inline int ComboFactor(int combo) { return combo >= 12 ? 11 : combo; }

// Story runs multiply the score: runs 0-14 double it, 15-25 by 1.5 (single precision,
// truncated), later runs keep it.
int StoryScore(int score, int runNo);

// Ride reward and the subscriber's bonus for story runs and challenger battles.
struct ScoreReward {
    int reward = 0;
    int subscriBonus = 0;
    int score = 0;  // the score after the subscriber's 1.3 factor
};
ScoreReward StoryReward(int score, bool subscribed);

// The first challenge series (modes 20-22, 30-32).
struct SeriesResult {
    bool win = false;
    int reward = 0;
    int seriesCompleted = 0;  // the value challengeSeriesCompleted takes on a win
    int rewardBike = 0;       // shop bike index, 0 none
};
struct SeriesInput {
    int mode = 0;
    int highCombo = 0;
    int score = 0;
    int challengerScore = 0;
    int longStoppie = 0;
    int challengingtStoppieScore = 0;
};
SeriesResult FirstSeries(const SeriesInput& in);

// The chopper series (modes 50-58).
struct ChopperInput {
    int mode = 0;
    int score = 0;
    int challengerScore = 0;
    int highCombo = 0;
    int beatCombo = 0;
    int longStoppie = 0;
    int challengingtStoppieScore = 0;
    int crashCount = 0;
    int eventHighScore = 0;  // the best long trick
    bool captianAmerica = false;
    bool do_burnout = false;
    bool do_stoppie_variation = false;
};
SeriesResult ChopperSeries(const ChopperInput& in);

// A longest stoppie above this is not believed.
constexpr int kMaxValidStoppie = 580;

// Signature inputs (the key is the request-signing key; numbers in decimal, no separators).
std::string StorySignature(int cashForSend, int score, int gameMode, const std::string& key, int rentedBikeCoupon);
std::string StoppieSignature(int cashForSend, int longStoppie, int gameMode, const std::string& key,
                             int rentedBikeCoupon, int challengeLongestStoppie, int gyroValue);
std::string SeriesSignature(int cash, int reward, int gameMode, const std::string& key, int seriesStep);
std::string EventSignature(int rewardId, const std::string& key, int bikeNo);

}  // namespace FinishRules
