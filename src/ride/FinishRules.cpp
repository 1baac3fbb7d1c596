#include "ride/FinishRules.h"

namespace FinishRules {

int StoryScore(int score, int runNo) {
    if (runNo >= 0 && runNo <= 14) return score * 2;
    if (runNo >= 15 && runNo <= 25) return static_cast<int>(static_cast<float>(score) * 1.5f);
    return score;
}

ScoreReward StoryReward(int score, bool subscribed) {
    ScoreReward r;
    r.score = score;
    r.reward = score / 250;
    if (subscribed) {
        r.subscriBonus = static_cast<int>(0.3f * static_cast<float>(r.reward));
        r.reward += r.subscriBonus;
        r.score = static_cast<int>(1.3f * static_cast<float>(score));
    }
    return r;
}

SeriesResult FirstSeries(const SeriesInput& in) {
    SeriesResult r;
    auto stoppieWins = [&] { return in.challengingtStoppieScore < in.longStoppie && in.longStoppie < 650; };
    switch (in.mode) {
        case 20: r = {in.highCombo > 8, 1000, 1, 0}; break;
        case 21: r = {in.score > in.challengerScore, 1500, 2, 0}; break;
        case 22: r = {stoppieWins(), 2000, 3, 19}; break;
        case 30: r = {in.highCombo > 10, 2500, 4, 0}; break;
        case 31: r = {in.score > in.challengerScore, 3000, 5, 0}; break;
        case 32: r = {stoppieWins(), 3500, 6, 17}; break;
        default: return r;
    }
    return r;
}

SeriesResult ChopperSeries(const ChopperInput& in) {
    const bool scoreOk = in.score > in.challengerScore;
    const bool stoppieOk = in.longStoppie > in.challengingtStoppieScore;
    const bool comboAtLeast = in.highCombo >= in.beatCombo;
    const bool noCrash = in.crashCount == 0;
    SeriesResult r;
    switch (in.mode) {
        case 50: r = {scoreOk && comboAtLeast && noCrash, 1500, 1, 0}; break;
        case 51: r = {scoreOk && stoppieOk && noCrash, 2000, 2, 0}; break;
        case 52: r = {in.highCombo == in.beatCombo && stoppieOk && in.crashCount > 0, 2000, 3, 0}; break;
        case 53:
            r = {in.score + 10000 > in.challengerScore && stoppieOk && in.highCombo <= in.beatCombo && noCrash, 2500, 4, 0};
            break;
        case 54: r = {scoreOk && stoppieOk && in.eventHighScore >= 100 && in.crashCount > 0, 2500, 5, 0}; break;
        case 55: r = {comboAtLeast && stoppieOk && in.eventHighScore >= 200 && noCrash, 3000, 6, 0}; break;
        case 56: r = {comboAtLeast && stoppieOk && in.captianAmerica && noCrash, 3000, 7, 0}; break;
        case 57: r = {comboAtLeast && in.do_burnout && stoppieOk && noCrash, 3500, 8, 0}; break;
        case 58:
            r = {comboAtLeast && stoppieOk && in.eventHighScore >= 100 && noCrash && in.do_stoppie_variation, 4000, 9, 20};
            break;
        default: return r;
    }
    return r;
}

std::string StorySignature(int cashForSend, int score, int gameMode, const std::string& key, int rentedBikeCoupon) {
    return std::to_string(cashForSend + score + gameMode) + key + std::to_string(rentedBikeCoupon);
}

std::string StoppieSignature(int cashForSend, int longStoppie, int gameMode, const std::string& key,
                             int rentedBikeCoupon, int challengeLongestStoppie, int gyroValue) {
    return std::to_string(cashForSend + longStoppie + gameMode) + key + std::to_string(rentedBikeCoupon) +
           std::to_string(challengeLongestStoppie) + std::to_string(gyroValue);
}

std::string SeriesSignature(int cash, int reward, int gameMode, const std::string& key, int seriesStep) {
    return std::to_string(cash + reward + gameMode) + key + std::to_string(seriesStep);
}

std::string EventSignature(int rewardId, const std::string& key, int bikeNo) {
    return std::to_string(rewardId) + key + std::to_string(bikeNo);
}

}  // namespace FinishRules
