// Ride results on the server: rewards checked against the signature, progress, wear, reward bikes.
#include <gtest/gtest.h>

#include "server/AccountTestHelpers.h"
#include "server/Crypto.h"

namespace {

using namespace testserver;
using gameserver::Md5Hex;

class RideEndpointsTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto res = SignIn(server, "device-ride");
        ASSERT_EQ(ResultOf(res), "success");
        cookie = CookieOf(res);
        profile = Body(res);
    }
    int Cash() { return std::stoi(Body(SignIn(server, "device-ride"))["Cash"].get<std::string>()); }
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
    int score = 1000, reward = score / 250;
    // The signed text is (cashForSend + score + mode), the key, then the rented-bike coupons.
    std::string sig = Md5Hex(std::to_string(cash + reward + score + 10) + server.signingKey() + "0");
    auto res = Post("scoreupdate_v2/", {{"rentedbikecoupon", "0"}, {"score", "1000"}, {"isSubscribed", "0"},
                                         {"gamemode", "10"}, {"hashid", sig}});
    auto body = Body(res);
    ASSERT_EQ(ResultOf(res), "success") << body.dump();
    EXPECT_EQ(body["Cash"], std::to_string(cash + reward));
    EXPECT_EQ(body["Run"], "1");
    EXPECT_TRUE(body.contains("ChallengeCompleted"));

    // A signature over a bigger reward than the score earns is refused, and nothing moves.
    std::string forged = Md5Hex(std::to_string(cash + 999 + score + 10) + server.signingKey() + "0");
    auto bad = Post("scoreupdate_v2/", {{"rentedbikecoupon", "0"}, {"score", "1000"}, {"isSubscribed", "0"},
                                         {"gamemode", "10"}, {"hashid", forged}});
    EXPECT_EQ(ResultOf(bad), "hash mismatch");
    EXPECT_EQ(Cash(), cash + reward);
}

TEST_F(RideEndpointsTest, SubscriberRewardAndChallengerWin) {
    int cash = Cash();
    // The client's subscriber sum: reward 4 + bonus 1 for a score of 1000 uploaded as 1300.
    std::string sig = Md5Hex(std::to_string(cash + 5 + 1300 + 11) + server.signingKey() + "0");
    auto res = Post("scoreupdate_v2/", {{"rentedbikecoupon", "0"}, {"score", "1300"}, {"isSubscribed", "1"},
                                         {"gamemode", "11"}, {"hashid", sig}, {"version", "69"}});
    auto body = Body(res);
    ASSERT_EQ(ResultOf(res), "success") << body.dump();
    EXPECT_EQ(body["Cash"], std::to_string(cash + 5));
    EXPECT_EQ(body["ChallengeCompletedNew"], "1");
}

TEST_F(RideEndpointsTest, SeriesWinOwesAndHandsOutTheRewardBikeOnce) {
    int cash = Cash();
    std::string sig = Md5Hex(std::to_string(cash + 2000 + 22) + server.signingKey() + "3");
    auto res = Post("scoreupdate_challenge_series/", {{"gamemode", "22"}, {"hashid", sig}});
    ASSERT_EQ(ResultOf(res), "success") << Body(res).dump();
    EXPECT_EQ(Body(res)["ChallengeSeriesCompleted"], "3");
    EXPECT_EQ(Body(res)["Cash"], std::to_string(cash + 2000));

    auto bike = Post("bikebuy/", {{"shopbikeindex", "19"}});
    auto b = Body(bike);
    ASSERT_EQ(ResultOf(bike), "success") << b.dump();
    EXPECT_EQ(b["bikeTypeNo"], "8") << "the quad";
    EXPECT_EQ(b["Cash"], std::to_string(cash + 2000)) << "free";
    EXPECT_EQ(ResultOf(Post("bikebuy/", {{"shopbikeindex", "19"}})), "not for sale") << "only once";
}

TEST_F(RideEndpointsTest, RewardBikeClaimedAtTheFinishBeforeTheResult) {
    // The ride asks for the bike when it finishes, before its result is uploaded: only a rider at
    // the step before the winning one may claim it, and only once.
    EXPECT_EQ(ResultOf(Post("bikebuy/", {{"shopbikeindex", "19"}})), "not for sale") << "series not reached";
    server.server().database().Transaction([](gameserver::Sql& sql) { sql.Run("UPDATE profiles SET challenge_series = 2"); });
    auto bike = Post("bikebuy/", {{"shopbikeindex", "19"}});
    ASSERT_EQ(ResultOf(bike), "success") << Body(bike).dump();
    EXPECT_EQ(Body(bike)["bikeTypeNo"], "8");

    int cash = Cash();
    std::string sig = Md5Hex(std::to_string(cash + 2000 + 22) + server.signingKey() + "3");
    ASSERT_EQ(ResultOf(Post("scoreupdate_challenge_series/", {{"gamemode", "22"}, {"hashid", sig}})), "success");
    EXPECT_EQ(ResultOf(Post("bikebuy/", {{"shopbikeindex", "19"}})), "not for sale") << "the win owes no second bike";
}

TEST_F(RideEndpointsTest, ScoreFormsKeepTheirFieldOrder) {
    int cash = Cash();
    std::string stoppieSig = Md5Hex(std::to_string(cash + 300 + 300 + 12) + server.signingKey() + "0" + "300" + "40");
    // The stoppie result: gyro and record first, the subscription flag last.
    auto ok = Post("scoreupdate_v2/", {{"gyrovalue", "40"}, {"longeststoppie", "300"}, {"rentedbikecoupon", "0"},
                                       {"score", "300"}, {"gamemode", "12"}, {"hashid", stoppieSig}, {"isSubscribed", "0"}});
    ASSERT_EQ(ResultOf(ok), "success") << Body(ok).dump();
    EXPECT_EQ(Body(ok)["Cash"], std::to_string(cash + 300));
    // The story form's fields out of order are refused before anything is paid.
    std::string sig = Md5Hex(std::to_string(cash + 300 + 4 + 1000 + 10) + server.signingKey() + "0");
    auto bad = Post("scoreupdate_v2/", {{"score", "1000"}, {"rentedbikecoupon", "0"}, {"isSubscribed", "0"},
                                        {"gamemode", "10"}, {"hashid", sig}});
    EXPECT_EQ(ResultOf(bad), "fields wrong");
}

TEST_F(RideEndpointsTest, CashPurchaseChecksTheBalance) {
    auto res = Post("bikebuy/", {{"shopbikeindex", "13"}});
    EXPECT_EQ(ResultOf(res), "low balance");
    server.server().database().Transaction(
        [](gameserver::Sql& sql) { sql.Run("UPDATE profiles SET cash = 50000"); });
    int cash = Cash();
    auto ok = Post("bikebuy/", {{"shopbikeindex", "14"}});
    ASSERT_EQ(ResultOf(ok), "success");
    EXPECT_EQ(Body(ok)["Cash"], std::to_string(cash - 4000)) << "a rider who owns a bike pays for the stock bike";
}

TEST_F(RideEndpointsTest, WearReportUpdatesTheOwnedBike) {
    std::string bikeNo = profile["BikeDetails"][0]["bikeNo"].get<std::string>();
    EXPECT_EQ(ResultOf(Post("bike_health/", {{"bikehealth", "0.25"}, {"bikeNo", bikeNo}, {"hashid", server.Sign(bikeNo)}})),
              "hash mismatch");
    // The wear form signs bikeNo, the key, then the wear text.
    auto res = Post("bike_health/", {{"bikehealth", "0.25"}, {"bikeNo", bikeNo},
                                 {"hashid", Md5Hex(bikeNo + server.signingKey() + "0.25")}});
    ASSERT_EQ(ResultOf(res), "success") << Body(res).dump();
    auto after = Body(SignIn(server, "device-ride"));
    EXPECT_EQ(after["BikeDetails"][0]["bikeHealth"], "0.25");
    EXPECT_EQ(ResultOf(Post("bike_health/", {{"bikehealth", "7"}, {"bikeNo", bikeNo},
                                              {"hashid", Md5Hex(bikeNo + server.signingKey() + "7")}})),
              "fields wrong");
}

TEST_F(RideEndpointsTest, ResultsNeedTheLogin) {
    auto res = server.PostForm("scoreupdate_challenge_series/",
                               {{"Content-Type", "application/json"}, {"Cookie", ""}, {"gamemode", "20"}, {"hashid", "x"}});
    EXPECT_EQ(ResultOf(res), "login required");
}

}  // namespace
