// Ride results on the server: rewards checked against the signature, progress, wear, reward bikes.
#include <gtest/gtest.h>

#include <functional>

#include "server/AccountTestHelpers.h"
#include "server/Crypto.h"

namespace {

using namespace testserver;
using gameserver::Md5Hex;

// SetUp signs in one rider and keeps the cookie and the profile. The signatures include the
// rider's balance, so a form fits only until that balance changes; the tests read Cash() before
// they sign and again after something was paid.
class RideEndpointsTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto res = SignIn(server, "device-ride");
        ASSERT_EQ(ResultOf(res), "success");
        cookie = CookieOf(res);
        profile = Body(res);
    }
    // The balance comes from a new sign-in of the same device. The cookie from SetUp stays valid
    // after it, so the tests can mix Cash() and Post freely.
    int Cash() { return std::stoi(Body(SignIn(server, "device-ride"))["Cash"].get<std::string>()); }
    // The assignment is pasted into the statement and there is no WHERE, so it changes every
    // profile. That suits a server with a single account and constant texts.
    void SetProfile(const std::string& assignment) {
        server.server().database().Transaction([&](gameserver::Sql& sql) { sql.Run("UPDATE profiles SET " + assignment); });
    }
    // A series result as the client signs it: (cash + reward + mode), the key, the step won.
    httplib::Result Series(const char* endpoint, int mode, int reward, int step) {
        // The balance is read anew on each call, so the same step can be signed again after a win
        // has paid. With 1000 in cash, reward 2000, mode 22 and step 3, the signed text is "3022",
        // the key, then "3".
        std::string sig = Md5Hex(std::to_string(Cash() + reward + mode) + server.signingKey() + std::to_string(step));
        return Post(endpoint, {{"gamemode", std::to_string(mode)}, {"hashid", sig}});
    }
    // The common fields go in front of the copy, and the caller's fields keep their order, which
    // the server checks on the score forms.
    httplib::Result Post(const std::string& ep, Fields fields) {
        fields.insert(fields.begin(), {{"Content-Type", "application/json"}, {"Cookie", cookie}});
        return server.PostForm(ep, fields);
    }
    LocalServer server;
    std::string cookie;
    nlohmann::json profile;
};

TEST_F(RideEndpointsTest, StoryResultPaysTheRewardTheSignatureProves) {
    int cash = Cash();
    // One coin is paid for each 250 points, rounded down, so 1000 points give 4. With 1000 in cash
    // the signed sum is 1000 + 4 + 1000 + 10 = 2014.
    int score = 1000, reward = score / 250;
    // The signed text is (cashForSend + score + mode), the key, then the rented-bike coupons.
    std::string sig = Md5Hex(std::to_string(cash + reward + score + 10) + server.signingKey() + "0");
    auto res = Post("scoreupdate_v2/", {{"rentedbikecoupon", "0"}, {"score", "1000"}, {"isSubscribed", "0"},
                                         {"gamemode", "10"}, {"hashid", sig}});
    auto body = Body(res);
    ASSERT_EQ(ResultOf(res), "success") << body.dump();
    EXPECT_EQ(body["Cash"], std::to_string(cash + reward));
    // A new account has no runs yet, so the first accepted result makes this 1.
    EXPECT_EQ(body["Run"], "1");
    EXPECT_TRUE(body.contains("ChallengeCompleted"));

    // A signature over a bigger reward than the score earns is refused, and nothing moves.
    std::string forged = Md5Hex(std::to_string(cash + 999 + score + 10) + server.signingKey() + "0");
    // The fields match the accepted form except for the hash. The server works out the reward from
    // the score itself, so a larger claim shows up only as a sum that does not fit.
    auto bad = Post("scoreupdate_v2/", {{"rentedbikecoupon", "0"}, {"score", "1000"}, {"isSubscribed", "0"},
                                         {"gamemode", "10"}, {"hashid", forged}});
    EXPECT_EQ(ResultOf(bad), "hash mismatch");
    EXPECT_EQ(Cash(), cash + reward);
}

TEST_F(RideEndpointsTest, SubscriberRewardAndChallengerWin) {
    // The subscription has to be stored in the profile, because the flag in the form does not
    // grant the bonus.
    SetProfile("subscribed = 1");
    int cash = Cash();
    // The client's subscriber sum: reward 4 + bonus 1 for a score of 1000 uploaded as 1300.
    std::string sig = Md5Hex(std::to_string(cash + 5 + 1300 + 11) + server.signingKey() + "0");
    // This form ends with a "version" field, which the story form above leaves out; both are
    // accepted.
    auto res = Post("scoreupdate_v2/", {{"rentedbikecoupon", "0"}, {"score", "1300"}, {"isSubscribed", "1"},
                                         {"gamemode", "11"}, {"hashid", sig}, {"version", "69"}});
    auto body = Body(res);
    ASSERT_EQ(ResultOf(res), "success") << body.dump();
    EXPECT_EQ(body["Cash"], std::to_string(cash + 5));
    EXPECT_EQ(body["ChallengeCompletedNew"], "1");
}

TEST_F(RideEndpointsTest, CrashTestPaysSevenPerPointInItsOwnFieldOrder) {
    int cash = Cash();
    // 12 crash points: the reward 84 is in the signed cash.
    std::string sig = Md5Hex(std::to_string(cash + 84 + 12 + 13) + server.signingKey() + "0");
    // Both forms carry the same fields and the same signature. The wrong order is sent first: its
    // refusal leaves the balance alone, so the signature still fits the second form.
    Fields crash{{"rentedbikecoupon", "0"}, {"score", "12"}, {"gamemode", "13"}, {"hashid", sig}, {"version", "69"}, {"isSubscribed", "0"}};
    Fields scoreOrder{{"rentedbikecoupon", "0"}, {"score", "12"}, {"isSubscribed", "0"}, {"gamemode", "13"}, {"hashid", sig}, {"version", "69"}};
    EXPECT_EQ(ResultOf(Post("scoreupdate_v2/", scoreOrder)), "fields wrong") << "the crash test sends isSubscribed last";
    auto res = Post("scoreupdate_v2/", crash);
    auto body = Body(res);
    ASSERT_EQ(ResultOf(res), "success") << body.dump();
    // The pay is 12 points times 7, which is 84.
    EXPECT_EQ(body["Cash"], std::to_string(cash + 84));
    EXPECT_EQ(body["ChallengeCompletedNew"], "1");
    EXPECT_TRUE(body.contains("Run") && body.contains("Coupon"));
}

TEST_F(RideEndpointsTest, SeriesWinOwesAndHandsOutTheRewardBikeOnce) {
    EXPECT_EQ(ResultOf(Post("bikebuy/", {{"shopbikeindex", "19"}})), "not for sale") << "series not reached";
    // A value of 2 means two steps are won and the third is open. The bike at index 19 belongs to
    // that third step, so it is not owed yet.
    SetProfile("challenge_series = 2");
    EXPECT_EQ(ResultOf(Post("bikebuy/", {{"shopbikeindex", "19"}})), "not for sale")
        << "standing at the step before is not winning it";
    int cash = Cash();
    auto res = Series("scoreupdate_challenge_series/", 22, 2000, 3);
    ASSERT_EQ(ResultOf(res), "success") << Body(res).dump();
    EXPECT_EQ(Body(res)["ChallengeSeriesCompleted"], "3");
    EXPECT_EQ(Body(res)["Cash"], std::to_string(cash + 2000));
    // The step is won twice before the bike is fetched, to show that two wins still owe only one
    // bike. Each win pays its 2000.
    ASSERT_EQ(ResultOf(Series("scoreupdate_challenge_series/", 22, 2000, 3)), "success") << "a won step may be ridden again";

    auto bike = Post("bikebuy/", {{"shopbikeindex", "19"}});
    auto b = Body(bike);
    ASSERT_EQ(ResultOf(bike), "success") << b.dump();
    EXPECT_EQ(b["bikeTypeNo"], "8") << "the quad";
    // The 4000 is the pay of the two wins, so the bike itself took nothing from the balance.
    EXPECT_EQ(b["Cash"], std::to_string(cash + 4000)) << "free";
    EXPECT_EQ(ResultOf(Post("bikebuy/", {{"shopbikeindex", "19"}})), "not for sale") << "only once, however often it was won";
    // This win comes after the bike was handed out, which is a different case from the double win
    // before it: the server must remember that the bike was given, not only that it was owed.
    ASSERT_EQ(ResultOf(Series("scoreupdate_challenge_series/", 22, 2000, 3)), "success");
    EXPECT_EQ(ResultOf(Post("bikebuy/", {{"shopbikeindex", "19"}})), "not for sale") << "a bike given is never owed again";
}

TEST_F(RideEndpointsTest, WhatTheServerKnowsItselfIsCheckedBeyondTheSignature) {
    // Each form is signed correctly for what it claims; the server still refuses it.
    struct Case {
        const char* what;
        std::string endpoint;
        // The form is built by a function because its signature needs the balance, which is known
        // only once the test has read it.
        std::function<Fields(int cash)> fields;
        std::string refusal;
    };
    // The inner lambda copies the arguments, since it runs long after this call has returned and
    // references to them would be dangling.
    auto score = [this](int mode, int score, int reward, const char* subscribed) {
        return [=, this](int cash) {
            std::string sig = Md5Hex(std::to_string(cash + reward + score + mode) + server.signingKey() + "0");
            return Fields{{"rentedbikecoupon", "0"}, {"score", std::to_string(score)}, {"isSubscribed", subscribed},
                          {"gamemode", std::to_string(mode)}, {"hashid", sig}};
        };
    };
    // The length enters the sum twice, once as the pay and once as the score. After the key come
    // the coupons, the record and the gyro value. Length and record are separate so that each can
    // be put above the limit alone: 581 is refused, while 580 is accepted further down.
    auto stoppie = [this](int length, int record) {
        return [=, this](int cash) {
            std::string sig = Md5Hex(std::to_string(cash + length + length + 12) + server.signingKey() + "0" +
                                     std::to_string(record) + "40");
            return Fields{{"gyrovalue", "40"}, {"longeststoppie", std::to_string(record)}, {"rentedbikecoupon", "0"},
                          {"score", std::to_string(length)}, {"gamemode", "12"}, {"hashid", sig}, {"isSubscribed", "0"}};
        };
    };
    // Unlike the Series helper, this signs for the balance it is given, so it fits the same table
    // as the other forms.
    auto series = [this](int mode, int reward, int step) {
        return [=, this](int cash) {
            return Fields{{"gamemode", std::to_string(mode)},
                          {"hashid", Md5Hex(std::to_string(cash + reward + mode) + server.signingKey() + std::to_string(step))}};
        };
    };
    // 1623 is a subscriber's upload of 1249 (reward 4 + 1); for anyone else 1623 pays 6.
    const Case cases[] = {
        {"a subscriber's reward for an account without one", "scoreupdate_v2/", score(11, 1623, 5, "1"), "hash mismatch"},
        {"a series mode on the score form", "scoreupdate_v2/", score(20, 1000, 4, "0"), "wrong game mode"},
        {"a tournament ride on the score form", "scoreupdate_v2/", score(15, 1000, 4, "0"), "wrong game mode"},
        {"a stoppie above the ride's limit", "scoreupdate_v2/", stoppie(581, 300), "stoppie too long"},
        {"a stoppie record above the ride's limit", "scoreupdate_v2/", stoppie(300, 900), "stoppie too long"},
        {"a series step skipped", "scoreupdate_challenge_series/", series(21, 1500, 2), "step not open"},
        {"a chopper step skipped", "scoreupdate_chopper_series/", series(52, 2000, 3), "step not open"},
        {"a chopper mode on the first series", "scoreupdate_challenge_series/", series(50, 1500, 1), "unknown series step"},
        {"a first-series mode on the chopper series", "scoreupdate_chopper_series/", series(20, 1000, 1), "unknown series step"},
    };
    // One reading serves all cases because a refusal must not change the balance. If a case did
    // pay, the later signatures would no longer fit and would fail too.
    const int cash = Cash();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ResultOf(Post(c.endpoint, c.fields(cash))), c.refusal);
    }
    EXPECT_EQ(Cash(), cash) << "nothing was paid";

    // The same forms where the account allows them.
    EXPECT_EQ(ResultOf(Post("scoreupdate_v2/", stoppie(580, 300)(cash))), "success");
    // The stoppie before this has just paid, and Series reads the balance again, so the signature
    // fits. Step 1 must be won before mode 21, which was refused above as a skipped step, is
    // accepted.
    EXPECT_EQ(ResultOf(Series("scoreupdate_challenge_series/", 20, 1000, 1)), "success");
    EXPECT_EQ(ResultOf(Series("scoreupdate_challenge_series/", 21, 1500, 2)), "success") << "the next step in order";
    // The form says "0" for the subscription but is signed for the subscriber's 5 coins. A score
    // of 1623 counts as 1249 for a subscriber: 1249 / 250 gives 4, plus 1.
    SetProfile("subscribed = 1");
    EXPECT_EQ(ResultOf(Post("scoreupdate_v2/", score(11, 1623, 5, "0")(Cash()))), "success")
        << "the account's subscription counts, not the form's flag";
}

TEST_F(RideEndpointsTest, ScoreFormsKeepTheirFieldOrder) {
    // With 1000 in cash the stoppie's signed sum is 1000 + 300 + 300 + 12 = 1612.
    int cash = Cash();
    std::string stoppieSig = Md5Hex(std::to_string(cash + 300 + 300 + 12) + server.signingKey() + "0" + "300" + "40");
    // The stoppie result: gyro and record first, the subscription flag last.
    auto ok = Post("scoreupdate_v2/", {{"gyrovalue", "40"}, {"longeststoppie", "300"}, {"rentedbikecoupon", "0"},
                                       {"score", "300"}, {"gamemode", "12"}, {"hashid", stoppieSig}, {"isSubscribed", "0"}});
    ASSERT_EQ(ResultOf(ok), "success") << Body(ok).dump();
    EXPECT_EQ(Body(ok)["Cash"], std::to_string(cash + 300));
    // The story form's fields out of order are refused before anything is paid.
    std::string sig = Md5Hex(std::to_string(cash + 300 + 4 + 1000 + 10) + server.signingKey() + "0");
    // The signature is right for the new balance, which includes the 300 just paid, so the order
    // of the first two fields is the only reason left for the refusal.
    auto bad = Post("scoreupdate_v2/", {{"score", "1000"}, {"rentedbikecoupon", "0"}, {"isSubscribed", "0"},
                                        {"gamemode", "10"}, {"hashid", sig}});
    EXPECT_EQ(ResultOf(bad), "fields wrong");
}

TEST_F(RideEndpointsTest, CashPurchaseChecksTheBalance) {
    // A new account's starting balance does not cover this bike.
    auto res = Post("bikebuy/", {{"shopbikeindex", "13"}});
    EXPECT_EQ(ResultOf(res), "low balance");
    server.server().database().Transaction(
        [](gameserver::Sql& sql) { sql.Run("UPDATE profiles SET cash = 50000"); });
    int cash = Cash();
    auto ok = Post("bikebuy/", {{"shopbikeindex", "14"}});
    ASSERT_EQ(ResultOf(ok), "success");
    // From 50000 the price of 4000 leaves 46000.
    EXPECT_EQ(Body(ok)["Cash"], std::to_string(cash - 4000)) << "a rider who owns a bike pays for the stock bike";
}

TEST_F(RideEndpointsTest, WearReportUpdatesTheOwnedBike) {
    // The bike number is kept as text because it goes into the signature and the form exactly as
    // the server wrote it.
    std::string bikeNo = profile["BikeDetails"][0]["bikeNo"].get<std::string>();
    // This hash covers only the bike number. Without the wear text in it, any wear value could be
    // sent with the same hash, so it is refused.
    EXPECT_EQ(ResultOf(Post("bike_health/", {{"bikehealth", "0.25"}, {"bikeNo", bikeNo}, {"hashid", server.Sign(bikeNo)}})),
              "hash mismatch");
    // The wear form signs bikeNo, the key, then the wear text.
    auto res = Post("bike_health/", {{"bikehealth", "0.25"}, {"bikeNo", bikeNo},
                                 {"hashid", Md5Hex(bikeNo + server.signingKey() + "0.25")}});
    ASSERT_EQ(ResultOf(res), "success") << Body(res).dump();
    // The profile from SetUp is older than the report, so a new sign-in is needed to see the
    // stored wear.
    auto after = Body(SignIn(server, "device-ride"));
    EXPECT_EQ(after["BikeDetails"][0]["bikeHealth"], "0.25");
    // The hash is right for "7", so the refusal comes from the value itself, which is out of
    // range.
    EXPECT_EQ(ResultOf(Post("bike_health/", {{"bikehealth", "7"}, {"bikeNo", bikeNo},
                                              {"hashid", Md5Hex(bikeNo + server.signingKey() + "7")}})),
              "fields wrong");
}

TEST_F(RideEndpointsTest, ResultsNeedTheLogin) {
    // PostForm is called directly because Post would add the fixture's valid cookie. The hash is
    // nonsense too, yet the answer is "login required", so the login is checked before the
    // signature.
    auto res = server.PostForm("scoreupdate_challenge_series/",
                               {{"Content-Type", "application/json"}, {"Cookie", ""}, {"gamemode", "20"}, {"hashid", "x"}});
    EXPECT_EQ(ResultOf(res), "login required");
}

}  // namespace
