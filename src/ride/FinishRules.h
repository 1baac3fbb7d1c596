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

// The crash test pays this much cash per crash point; its upload is signed as a story result
// with the crash points for the score.
constexpr int kCashPerCrashPoint = 7;
inline int CrashTestReward(int crashPoints) { return crashPoints * kCashPerCrashPoint; }

// Signature inputs (the key is the request-signing key; numbers in decimal, no separators).
std::string StorySignature(int cashForSend, int score, int gameMode, const std::string& key, int rentedBikeCoupon);
std::string StoppieSignature(int cashForSend, int longStoppie, int gameMode, const std::string& key,
                             int rentedBikeCoupon, int challengeLongestStoppie, int gyroValue);
std::string SeriesSignature(int cash, int reward, int gameMode, const std::string& key, int seriesStep);
std::string EventSignature(int rewardId, const std::string& key, int bikeNo);

// Closes the trick chain still open at the finish: the chain's size becomes its combo (and the
// best combo when larger), and its points are multiplied by the combo (at most 11) unless the
// clutch is held. Returns the points, truncated.
struct Chain {
    int size = 0;          // distinct tricks in the chain
    int lastComboNo = 0;
    int temphighCombo = 0;
    float tempScore = 0;
    bool clutchActive = false;
};
int CloseChain(Chain& chain);

// What the finish evaluation needs to know of a ride, after the open chain was closed.
struct RideFacts {
    int mode = 0;
    int runNo = 0;
    int score = 0;
    int highCombo = 0;
    int longStoppie = 0;
    int eventHighScore = 0;
    int crashCount = 0;
    int cash = 0;
    int challengerScore = 0;
    int challengingtStoppieScore = 0;
    int beatCombo = 0;
    int challengeLongestStoppie = 0;
    int rentedBikeCoupon = 0;
    int gyroValue = 0;
    bool subscribed = false;
    bool captianAmerica = false;
    bool do_burnout = false;
    bool do_stoppie_variation = false;
    bool scorePanel = true;  // the finish panel has the score texts the reward depends on
};

// The judgement of a finished ride per game mode.
struct Judgement {
    enum class Kind { None, Series, Chopper, Stoppie, Score, Tournament, QuickRide };
    Kind kind = Kind::None;
    bool win = false;            // the ride earned its reward (challenges: the challenge was won)
    bool continueNow = false;    // nothing to wait for: the player may leave at once
    int score = 0;               // the ride's score after the story and subscriber factors
    int scoreBeforeBonus = 0;
    int reward = 0;
    int subscriBonus = 0;
    int cashForSend = 0;
    std::string hashString;      // signature input of the result upload; empty: nothing to upload
    int seriesStep = 0;          // the series step won (first series: the new challengeSeriesCompleted)
    int rewardBike = 0;          // shop bike index to request, 0 none
    bool stoppieRecord = false;  // a new longest stoppie
    int challengeLongestStoppie = 0;  // the record after the ride
    int myOnlineScore = 0, myOnlineReward = 0;
};
Judgement Judge(const RideFacts& ride, const std::string& key);

}  // namespace FinishRules
