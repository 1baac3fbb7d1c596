/*
 * Turns the plain numbers of a finished ride into a verdict: won or not, the cash earned, the
 * bonus and the text that signs the upload. CloseChain comes first, because Judge expects totals
 * that already contain the last chain's points. Judge then picks a rule set by game mode and
 * copies its outcome into a Judgement. Apart from CloseChain, which changes the chain passed to
 * it, results depend on the arguments alone.
 */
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
    // Whole steps of 250 points count, so 249 pays nothing. For a subscriber with 1001 points the
    // reward is 4, the bonus 1 (1.2 truncated), the total 5 and the score 1301. The raised score
    // does not feed back into the reward.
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
    // The stoppie must beat the challenger's strictly and stay below 650.
    auto stoppieWins = [&] { return in.challengingtStoppieScore < in.longStoppie && in.longStoppie < 650; };
    switch (in.mode) {
        // The four values are win, reward, series step and reward bike, in the order of
        // SeriesResult's fields. They are filled in on a loss too, so a caller has to look at win
        // first.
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
        // This step asks for the exact combo, not at least that many, and for one crash or more.
        case 52: r = {in.highCombo == in.beatCombo && stoppieOk && in.crashCount > 0, 2000, 3, 0}; break;
        case 53:
            // The score may trail the challenger by up to 9999 points, and the combo is a ceiling
            // here: against 15000, a score of 5001 passes and 5000 does not.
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
    // The three numbers are added up before the key is appended: 500, 1200 and mode 10 contribute
    // the single number 1710.
    return std::to_string(cashForSend + score + gameMode) + key + std::to_string(rentedBikeCoupon);
}

std::string StoppieSignature(int cashForSend, int longStoppie, int gameMode, const std::string& key,
                             int rentedBikeCoupon, int challengeLongestStoppie, int gyroValue) {
    return std::to_string(cashForSend + longStoppie + gameMode) + key + std::to_string(rentedBikeCoupon) +
           std::to_string(challengeLongestStoppie) + std::to_string(gyroValue);
}

std::string SeriesSignature(int cash, int reward, int gameMode, const std::string& key, int seriesStep) {
    // Takes the cash before the reward; adding the reward here gives the same sum as cashForSend
    // plus the mode.
    return std::to_string(cash + reward + gameMode) + key + std::to_string(seriesStep);
}

std::string EventSignature(int rewardId, const std::string& key, int bikeNo) {
    return std::to_string(rewardId) + key + std::to_string(bikeNo);
}

int CloseChain(Chain& c) {
    // An empty chain keeps the earlier lastComboNo, and a best combo left in temphighCombo can
    // still multiply the points below.
    if (c.size > 0) {
        c.lastComboNo = c.size;
        if (c.size > c.temphighCombo) c.temphighCombo = c.size;
    }
    const int combo = c.temphighCombo;
    // Four tricks worth 150 points return 600 and clear temphighCombo. With the clutch held,
    // points and best combo both stay unchanged. The size is never reset here, so close a chain
    // only once or its points are multiplied again.
    if (combo >= 1 && !c.clutchActive) {
        c.tempScore *= static_cast<float>(ComboFactor(combo));
        c.temphighCombo = 0;
    }
    return static_cast<int>(c.tempScore);
}

namespace {

bool SeriesMode(int m) { return (m >= 20 && m <= 22) || (m >= 30 && m <= 32); }

Judgement SeriesJudgement(const RideFacts& r, const SeriesResult& s, bool first, const std::string& key) {
    Judgement j;
    j.kind = first ? Judgement::Kind::Series : Judgement::Kind::Chopper;
    j.score = j.scoreBeforeBonus = r.score;
    j.challengeLongestStoppie = r.challengeLongestStoppie;
    j.win = s.win;
    // A lost series ride carries no reward and an empty hashString, so there is no upload to wait
    // for.
    if (!s.win) {
        j.continueNow = true;
        return j;
    }
    j.reward = s.reward;
    j.seriesStep = s.seriesCompleted;
    j.rewardBike = s.rewardBike;
    j.cashForSend = r.cash + s.reward;
    j.hashString = SeriesSignature(r.cash, s.reward, r.mode, key, s.seriesCompleted);
    return j;
}

}  // namespace

Judgement Judge(const RideFacts& r, const std::string& key) {
    const int mode = r.mode;
    if (SeriesMode(mode)) {
        SeriesInput in{mode, r.highCombo, r.score, r.challengerScore, r.longStoppie, r.challengingtStoppieScore};
        return SeriesJudgement(r, FirstSeries(in), true, key);
    }
    // Mode 59 is routed here as well but has no case in ChopperSeries, so it comes out as a loss.
    if (mode >= 50 && mode <= 59) {
        ChopperInput in{mode,          r.score,          r.challengerScore, r.highCombo,      r.beatCombo,
                        r.longStoppie, r.challengingtStoppieScore, r.crashCount, r.eventHighScore, r.captianAmerica,
                        r.do_burnout,  r.do_stoppie_variation};
        return SeriesJudgement(r, ChopperSeries(in), false, key);
    }

    Judgement j;
    j.score = j.scoreBeforeBonus = r.score;
    j.challengeLongestStoppie = r.challengeLongestStoppie;
    if (mode == 12) {
        j.kind = Judgement::Kind::Stoppie;
        // A stoppie of 580 still counts; from 581 the ride ends without win, reward or signature.
        if (r.longStoppie > kMaxValidStoppie) {
            j.continueNow = true;
            return j;
        }
        j.win = true;
        // Every accepted stoppie wins and pays its length in cash; the record moves only when
        // beaten. It has to be updated before the signature is built, which includes the new
        // value.
        if (r.longStoppie > r.challengeLongestStoppie) {
            j.stoppieRecord = true;
            j.challengeLongestStoppie = r.longStoppie;
        }
        j.reward = r.longStoppie;
        j.cashForSend = j.reward + r.cash;
        j.hashString = StoppieSignature(j.cashForSend, r.longStoppie, mode, key, r.rentedBikeCoupon,
                                        j.challengeLongestStoppie, r.gyroValue);
        return j;
    }
    if (mode == 10 || mode == 11 || mode == 15) {
        j.kind = mode == 15 ? Judgement::Kind::Tournament : Judgement::Kind::Score;
        if (mode == 10) j.score = StoryScore(r.score, r.runNo);
        // A tie with the challenger is a loss.
        if (mode == 11 && j.score <= r.challengerScore) {
            j.continueNow = true;
            return j;
        }
        if (mode == 15) {
            j.reward = j.score / 200;
            // A tournament score of 0 is reported as 1, while the reward stays 0. This path leaves
            // win false and hashString empty.
            j.myOnlineScore = j.score == 0 ? 1 : j.score;
            j.myOnlineReward = j.reward;
            return j;
        }
        j.win = true;
        // Without the score panel the reward stays 0, yet the ride is still won and signed.
        if (r.scorePanel) {
            ScoreReward sr = StoryReward(j.score, r.subscribed);
            j.reward = sr.reward;
            j.subscriBonus = sr.subscriBonus;
            j.score = sr.score;
        }
        j.cashForSend = r.cash + j.reward;
        j.hashString = StorySignature(j.cashForSend, j.score, mode, key, r.rentedBikeCoupon);
        return j;
    }
    // Modes that match nothing above keep Kind::None, with no win and no signature.
    if (mode <= 9) j.kind = Judgement::Kind::QuickRide;
    return j;
}

}  // namespace FinishRules
