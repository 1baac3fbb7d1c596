// Ride results: the story, challenger, stoppie and crash-test result ("scoreupdate_v2/"), the
// two challenge series ("scoreupdate_challenge_series/", "scoreupdate_chopper_series/"), the bike
// wear report ("bike_health/") and the bike hand-out ("bikebuy/": won reward bikes for free,
// shop bikes for cash).
//
// The client signs a result with the cash it expects to have after the ride's reward, so the
// server checks the signature against the reward it computes itself from what is sent: a result
// that does not match the server's own account is refused. Beyond the signature the server
// checks what it can know itself: the subscription comes from the account (the form's flag is
// only read for its presence), each endpoint takes only its own game modes, a longest stoppie
// above what the ride accepts is refused, series steps are won in order, and a reward bike is
// handed out only once the winning step's result has made it owed.
#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <cmath>
#include <optional>

#include "server/Crypto.h"
#include "server/Endpoints.h"
#include "server/OwnedBikes.h"
#include "server/ServerLog.h"

namespace gameserver {
namespace {

std::optional<long long> IntField(const Call& call, std::string_view name) {
    const std::string* v = call.Find(name);
    if (!v || v->empty()) return std::nullopt;
    long long out = 0;
    auto [p, ec] = std::from_chars(v->data(), v->data() + v->size(), out);
    if (ec != std::errc() || p != v->data() + v->size()) return std::nullopt;
    return out;
}

// The named fields appear in this order (other fields may stand between them).
bool InOrder(const Call& call, std::initializer_list<std::string_view> names) {
    auto want = names.begin();
    for (const auto& f : call.form())
        if (want != names.end() && f.name == *want) ++want;
    return want == names.end();
}

std::int64_t Profile(Sql& sql, std::int64_t account, const char* column) {
    auto stmt = sql.Query(std::string("SELECT ") + column + " FROM profiles WHERE account_id = ?1", account);
    return stmt.Step() ? stmt.Int(0) : 0;
}

void SetProfile(Sql& sql, std::int64_t account, const char* column, std::int64_t value) {
    sql.Run(std::string("UPDATE profiles SET ") + column + " = ?1 WHERE account_id = ?2", value, account);
}

// The rewards a story or challenger score can have earned: score / 250, and for a subscriber
// the reward of the score before its 1.3 factor plus the 30 % bonus (single precision, as the
// client computes it).
std::vector<long long> ScoreRewards(long long score, bool subscribed) {
    std::vector<long long> out{score / 250};
    if (subscribed) {
        long long base = static_cast<long long>(static_cast<double>(score) / 1.3);
        for (long long o = base - 2; o <= base + 2; ++o) {
            if (o < 0 || static_cast<long long>(1.3f * static_cast<float>(o)) != score) continue;
            long long r = o / 250;
            out.push_back(r + static_cast<long long>(0.3f * static_cast<float>(r)));
        }
    }
    return out;
}

// The reward bikes: given only when a won series step owes them (see SeriesResult).
constexpr int kRewardBikes[] = {19, 17, 20};

// The game modes whose results "scoreupdate_v2/" takes: story run, challenger battle, longest
// stoppie, crash test.
constexpr int kScoreModes[] = {10, 11, 12, 13};
// The longest stoppie the ride accepts as valid; a longer one is uploaded by no honest client.
constexpr long long kLongestValidStoppie = 580;

struct SeriesStep {
    int mode, reward, step, bike;
};
constexpr SeriesStep kFirstSeries[] = {{20, 1000, 1, 0}, {21, 1500, 2, 0}, {22, 2000, 3, 19},
                                       {30, 2500, 4, 0}, {31, 3000, 5, 0}, {32, 3500, 6, 17}};
constexpr SeriesStep kChopperSeries[] = {{50, 1500, 1, 0}, {51, 2000, 2, 0}, {52, 2000, 3, 0},
                                         {53, 2500, 4, 0}, {54, 2500, 5, 0}, {55, 3000, 6, 0},
                                         {56, 3000, 7, 0}, {57, 3500, 8, 0}, {58, 4000, 9, 20}};

template <size_t N>
const SeriesStep* FindStep(const SeriesStep (&table)[N], long long mode) {
    for (const auto& s : table)
        if (s.mode == mode) return &s;
    return nullptr;
}

Reply SeriesResult(ServerContext& ctx, Call& call, Sql& sql, const SeriesStep* step, const char* column,
                   const char* member) {
    if (!step) return Reply::Result("unknown series step");
    // Steps are won in order; one already won may be ridden again.
    const std::int64_t before = Profile(sql, *call.account, column);
    if (step->step > before + 1) {
        Log()->info("account {}: series step {} refused, only {} done", *call.account, step->step, before);
        return Reply::Result("step not open");
    }
    std::int64_t cash = Profile(sql, *call.account, "cash");
    std::string text = std::to_string(cash + step->reward + step->mode) + ctx.signingKey + std::to_string(step->step);
    if (!ConstantTimeEquals(Md5Hex(text), call.Field("hashid"))) return Reply::Result("hash mismatch");
    cash += step->reward;
    SetProfile(sql, *call.account, "cash", cash);
    std::int64_t done = std::max<std::int64_t>(before, step->step);
    SetProfile(sql, *call.account, column, done);
    // The ride asks for its reward bike once this result has been accepted.
    if (step->bike && !bikes::Given(sql, *call.account, step->bike)) bikes::Owe(sql, *call.account, step->bike);
    Log()->info("account {} won series step {} (mode {})", *call.account, step->step, step->mode);
    Reply reply = Reply::Result("success");
    reply.json["Cash"] = Num(cash);
    reply.json[member] = Num(done);
    return reply;
}

}  // namespace

void RegisterRideEndpoints(Routes& routes) {
    ServerContext& ctx = routes.context();

    // The two score forms differ in their fields; the signature check needs the account's cash,
    // so both run in the handler.
    routes.Add({.path = "scoreupdate_v2/",
                .fields = {"Content-Type", "Cookie"},
                .login = Login::Required,
                .handler = [&ctx](Call& call, Sql& sql) {
                    auto mode = IntField(call, "gamemode");
                    auto score = IntField(call, "score");
                    auto coupons = IntField(call, "rentedbikecoupon");
                    auto subscribedField = IntField(call, "isSubscribed");
                    if (!mode || !score || !coupons || !subscribedField || *score < 0 || *coupons < 0)
                        return Reply::Result("fields wrong");
                    if (std::find(std::begin(kScoreModes), std::end(kScoreModes), *mode) == std::end(kScoreModes))
                        return Reply::Result("wrong game mode");
                    // The stoppie, crash-test and score results send their fields in different orders.
                    const bool ordered =
                        *mode == 12   ? InOrder(call, {"gyrovalue", "longeststoppie", "rentedbikecoupon", "score", "gamemode",
                                                       "hashid", "isSubscribed"})
                        : *mode == 13 ? InOrder(call, {"rentedbikecoupon", "score", "gamemode", "hashid", "version", "isSubscribed"})
                                      : InOrder(call, {"rentedbikecoupon", "score", "isSubscribed", "gamemode", "hashid"});
                    if (!ordered) return Reply::Result("fields wrong");
                    const std::int64_t id = *call.account;
                    std::int64_t cash = Profile(sql, id, "cash");
                    const bool subscribed = Profile(sql, id, "subscribed") != 0;
                    const std::string& hash = call.Field("hashid");
                    std::optional<long long> reward;
                    if (*mode == 12) {
                        auto longest = IntField(call, "longeststoppie");
                        auto gyro = IntField(call, "gyrovalue");
                        if (!longest || !gyro) return Reply::Result("fields wrong");
                        if (*score > kLongestValidStoppie || *longest > kLongestValidStoppie) {
                            Log()->info("account {}: a stoppie of {} (record {}) is beyond the ride's limit", id, *score, *longest);
                            return Reply::Result("stoppie too long");
                        }
                        long long cashForSend = cash + *score;
                        std::string text = std::to_string(cashForSend + *score + *mode) + ctx.signingKey +
                                           std::to_string(*coupons) + std::to_string(*longest) + std::to_string(*gyro);
                        if (ConstantTimeEquals(Md5Hex(text), hash)) reward = *score;
                        if (reward) SetProfile(sql, id, "longest_stoppie", std::max<std::int64_t>(*longest, *score));
                    } else {
                        // The crash test pays 7 per crash point; the others score / 250.
                        const std::vector<long long> rewards =
                            *mode == 13 ? std::vector<long long>{*score * 7} : ScoreRewards(*score, subscribed);
                        for (long long r : rewards) {
                            std::string text = std::to_string(cash + r + *score + *mode) + ctx.signingKey +
                                               std::to_string(*coupons);
                            if (ConstantTimeEquals(Md5Hex(text), hash)) {
                                reward = r;
                                break;
                            }
                        }
                    }
                    if (!reward) {
                        Log()->info("account {}: ride result with a signature that matches no reward", id);
                        return Reply::Result("hash mismatch");
                    }
                    cash += *reward;
                    std::int64_t couponsLeft = std::max<std::int64_t>(0, Profile(sql, id, "coupons") - *coupons);
                    std::int64_t run = Profile(sql, id, "run") + (*mode == 10 ? 1 : 0);
                    std::int64_t beaten = Profile(sql, id, "challenge_completed");
                    if (*mode == 11 || *mode == 13) beaten = std::min<std::int64_t>(19, beaten + 1);
                    SetProfile(sql, id, "cash", cash);
                    SetProfile(sql, id, "coupons", couponsLeft);
                    SetProfile(sql, id, "run", run);
                    SetProfile(sql, id, "challenge_completed", beaten);
                    Log()->info("account {}: mode {} result, reward {}", id, *mode, *reward);
                    Reply reply = Reply::Result("success");
                    reply.json["Cash"] = Num(cash);
                    reply.json["Run"] = Num(run);
                    reply.json["Coupon"] = Num(couponsLeft);
                    reply.json[(*mode == 11 || *mode == 13) ? "ChallengeCompletedNew" : "ChallengeCompleted"] = Num(beaten);
                    return reply;
                }});

    routes.Add({.path = "scoreupdate_challenge_series/",
                .fields = {"Content-Type", "Cookie", "gamemode", "hashid"},
                .login = Login::Required,
                .handler = [&ctx](Call& call, Sql& sql) {
                    auto mode = IntField(call, "gamemode");
                    return SeriesResult(ctx, call, sql, mode ? FindStep(kFirstSeries, *mode) : nullptr,
                                        "challenge_series", "ChallengeSeriesCompleted");
                }});

    routes.Add({.path = "scoreupdate_chopper_series/",
                .fields = {"Content-Type", "Cookie", "gamemode", "hashid"},
                .login = Login::Required,
                .handler = [&ctx](Call& call, Sql& sql) {
                    auto mode = IntField(call, "gamemode");
                    return SeriesResult(ctx, call, sql, mode ? FindStep(kChopperSeries, *mode) : nullptr,
                                        "chopper_series", "ChopperSeriesCompleted");
                }});

    // Signed as the bike number, the key, then the wear text: the key sits in the middle.
    routes.Add({.path = "bike_health/",
                .fields = {"Content-Type", "Cookie", "bikehealth", "bikeNo", "hashid"},
                .login = Login::Required,
                .handler = [&ctx](Call& call, Sql& sql) {
                    auto bikeNo = IntField(call, "bikeNo");
                    std::string health = call.Field("bikehealth");
                    if (!ConstantTimeEquals(Md5Hex(call.Field("bikeNo") + ctx.signingKey + health), call.Field("hashid")))
                        return Reply::Result("hash mismatch");
                    double value = 0;
                    auto [p, ec] = std::from_chars(health.data(), health.data() + health.size(), value);
                    if (!bikeNo || ec != std::errc() || p != health.data() + health.size() || !std::isfinite(value) ||
                        value < 0 || value > 1)
                        return Reply::Result("fields wrong");
                    auto record = bikes::Find(sql, *call.account, *bikeNo);
                    if (!record) return Reply::Result("no such bike");
                    (*record)["bikeHealth"] = health;
                    bikes::Update(sql, *call.account, *bikeNo, *record);
                    return Reply::Result("success");
                }});

    routes.Add({.path = "bikebuy/",
                .fields = {"Content-Type", "Cookie", "shopbikeindex"},
                .login = Login::Required,
                .handler = [](Call& call, Sql& sql) {
                    auto index = IntField(call, "shopbikeindex");
                    if (!index) return Reply::Result("fields wrong");
                    const std::int64_t id = *call.account;
                    std::int64_t cash = Profile(sql, id, "cash");
                    std::optional<nlohmann::ordered_json> record;
                    const int shopIndex = static_cast<int>(*index);
                    const bool rewardBike =
                        std::find(std::begin(kRewardBikes), std::end(kRewardBikes), shopIndex) != std::end(kRewardBikes);
                    if (rewardBike) {
                        if (bikes::Given(sql, id, shopIndex) || !bikes::TakeOwed(sql, id, shopIndex)) {
                            Log()->info("account {}: reward bike {} is not owed", id, shopIndex);
                            return Reply::Result("not for sale");
                        }
                        record = bikes::RecordOf(shopIndex);
                        bikes::MarkGiven(sql, id, shopIndex);
                    } else if (auto shop = bikes::ForCash(static_cast<int>(*index))) {
                        // The first stock bike is free for a rider who owns none.
                        int price = (*index == 1 && bikes::Count(sql, id) == 0) ? 0 : shop->price;
                        if (cash < price) return Reply::Result("low balance");
                        cash -= price;
                        SetProfile(sql, id, "cash", cash);
                        record = shop->record;
                    } else {
                        return Reply::Result("not for sale");
                    }
                    if (!record) return Reply::Result("not for sale");
                    auto stored = bikes::Add(sql, id, *record);
                    Reply reply = Reply::Result("success");
                    reply.json["Cash"] = Num(cash);
                    for (auto& [k, v] : stored.items()) reply.json[k] = v;
                    Log()->info("account {} got shop bike {}", id, *index);
                    return reply;
                }});
}

}  // namespace gameserver
