// Bike service and the helmet inventory on the server: the length and price come from the
// stored wear and the subscription, never from the request; a finish before the server's end
// time is refused; a repeated service neither restarts the timer nor charges twice; only a
// helmet the inventory holds can be worn.
#include <gtest/gtest.h>

#include "server/AccountTestHelpers.h"
#include "server/Inventory.h"
#include "server/OwnedBikes.h"

namespace {

using namespace testserver;
using std::chrono::seconds;

// Each test gets its own server with a frozen clock, one signed-in player and that player's first
// bike. The helpers set wear and balances directly in the database, then the requests go over
// HTTP, so a test controls the state and sees what the endpoint makes of it.
class ServiceEndpointsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Frozen before the sign-in, so that times taken from the server clock are exact and do
        // not depend on how fast the test runs.
        server.clock().Freeze(kStart);
        auto res = SignIn(server, "device-service");
        ASSERT_EQ(ResultOf(res), "success");
        cookie = CookieOf(res);
        Db([&](gameserver::Sql& sql) {
            auto stmt = sql.Query("SELECT account_id, id FROM bikes ORDER BY id LIMIT 1");
            ASSERT_TRUE(stmt.Step());
            account = stmt.Int(0);
            bike = stmt.Int(1);
        });
    }
    // Goes through the server's own database object, so the change is there for the next request.
    // The 0 is a dummy result for Transaction and is dropped.
    void Db(const std::function<void(gameserver::Sql&)>& f) {
        server.server().database().Transaction([&](gameserver::Sql& sql) {
            f(sql);
            return 0;
        });
    }
    void Wear(const std::string& health, const std::string& rate = "0.25") {
        Db([&](gameserver::Sql& sql) {
            // Find's result is dereferenced unchecked, so account and bike must name an existing
            // row. Both values are stored as text, like the other fields read by Stored.
            auto record = *gameserver::bikes::Find(sql, account, bike);
            record["bikeHealth"] = health;
            record["healthDecRate"] = rate;
            gameserver::bikes::Update(sql, account, bike, record);
        });
    }
    void Profile(const char* column, int value) {
        Db([&](gameserver::Sql& sql) {
            // A column name cannot be a bound parameter, so it is joined into the statement;
            // callers pass literals only. The value and the account are bound.
            sql.Run(std::string("UPDATE profiles SET ") + column + " = ?1 WHERE account_id = ?2", value, account);
        });
    }
    int ProfileValue(const char* column) {
        int out = 0;
        Db([&](gameserver::Sql& sql) {
            auto stmt = sql.Query(std::string("SELECT ") + column + " FROM profiles WHERE account_id = ?1", account);
            stmt.Step();
            out = static_cast<int>(stmt.Int(0));
        });
        return out;
    }
    std::string Stored(const std::string& key) {
        std::string out;
        // The field must hold a JSON string; a number would make get throw, so these checks also
        // pin the stored type.
        Db([&](gameserver::Sql& sql) { out = (*gameserver::bikes::Find(sql, account, bike))[key].get<std::string>(); });
        return out;
    }
    // Content type and session travel as form fields at the front of the body, not as HTTP
    // headers.
    httplib::Result Post(const char* path, const Fields& fields) {
        Fields all{{"Content-Type", "application/json"}, {"Cookie", cookie}};
        all.insert(all.end(), fields.begin(), fields.end());
        return server.PostForm(path, all);
    }
    httplib::Result Service(const std::string& elapsed = "600") {
        return Post("servicebike/", {{"bikeNo", std::to_string(bike)}, {"timeElapsed", elapsed}});
    }
    httplib::Result Finish() { return Post("bike_health_update/", {{"bikeNo", std::to_string(bike)}}); }
    // The coupon field is the price the player was shown, not an order to charge that amount.
    httplib::Result Instant(int coupons) {
        return Post("instant_service/", {{"bikeNo", std::to_string(bike)}, {"coupon", std::to_string(coupons)}});
    }
    // Counts from kStart, not from the last call: At(1799) and then At(1800) move the clock on by
    // one second.
    void At(int secondsAfterStart) { server.clock().Freeze(kStart + seconds(secondsAfterStart)); }

    // 07/04/2025 18:05:09 UTC
    const std::chrono::system_clock::time_point kStart = std::chrono::system_clock::from_time_t(1751652309);
    LocalServer server;
    std::string cookie;
    std::int64_t account = 0, bike = 0;
};

TEST_F(ServiceEndpointsTest, TheStoredWearSetsTheLengthAndTheServerClockTheEnd) {
    EXPECT_EQ(ResultOf(Service()), "not worn") << "a fresh bike needs no service";
    Wear("0.5");  // a wear count of 50: ten minutes
    // The request says 60 seconds, but the end comes out 600 seconds after 18:05:09, at 18:15:09,
    // so the stored wear decided.
    auto body = Body(Service("60"));  // whatever length the request names
    ASSERT_EQ(body["result"], "success") << body.dump();
    EXPECT_EQ(body["timeNow"], "07/04/2025 18:05:09");
    EXPECT_EQ(body["claimTime"], "07/04/2025 18:15:09");
    EXPECT_EQ(Stored("onService"), "1");
    EXPECT_EQ(Stored("expectedTimeToEndService"), "07/04/2025 18:15:09");

    // Asked again later: the same end, no new timer.
    At(120);
    auto again = Body(Service());
    EXPECT_EQ(again["claimTime"], "07/04/2025 18:15:09");
    EXPECT_EQ(again["timeNow"], "07/04/2025 18:07:09");

    // Someone else's bike number is not this player's bike.
    auto other = SignIn(server, "device-other");
    EXPECT_EQ(ResultOf(server.PostForm("servicebike/", {{"Content-Type", "application/json"},
                                                        {"Cookie", CookieOf(other)},
                                                        {"bikeNo", std::to_string(bike)},
                                                        {"timeElapsed", "600"}})),
              "no such bike");
}

TEST_F(ServiceEndpointsTest, AFinishBeforeTheEndIsRefusedAndOnceOverItLeavesTheBikeFresh) {
    EXPECT_EQ(ResultOf(Finish()), "success") << "nothing to finish on a fresh bike";
    Wear("0.5", "0");  // read as a rate of 0.01: the longest service, half an hour
    EXPECT_EQ(ResultOf(Finish()), "not on service");
    ASSERT_EQ(Body(Service())["claimTime"], "07/04/2025 18:35:09");
    // The service runs 1800 seconds, from 18:05:09 to 18:35:09. One second short is refused and
    // leaves the bike on service; the end time itself already counts as over.
    At(1799);
    EXPECT_EQ(ResultOf(Finish()), "service not over");
    EXPECT_EQ(Stored("onService"), "1");
    At(1800);
    EXPECT_EQ(ResultOf(Finish()), "success");
    EXPECT_EQ(Stored("onService"), "0");
    EXPECT_EQ(Stored("bikeHealth"), "0");
    EXPECT_EQ(Stored("bikeServiceTime"), "0");
    // The rate was stored as "0" above, so finishing writes a usable rate back and does not just
    // clear the wear.
    EXPECT_EQ(Stored("healthDecRate"), "0.01");
    EXPECT_EQ(ResultOf(Finish()), "success") << "a finish whose reply was lost is asked again";
    EXPECT_EQ(ResultOf(server.PostForm("bike_health_update/", {{"Content-Type", "application/json"},
                                                               {"Cookie", ""},
                                                               {"bikeNo", std::to_string(bike)}})),
              "login required");
}

TEST_F(ServiceEndpointsTest, TheInstantServiceChargesTheWearPriceOnce) {
    // Twelve coupons cover the price of five, so the refusal of 4 is about the quoted price. With
    // a balance of 4 and the right quote, the refusal is about the balance, and nothing is taken.
    Profile("coupons", 12);
    Wear("3.0");  // a wear count of 300: five coupons
    EXPECT_EQ(ResultOf(Instant(4)), "price changed") << "never more than the player was shown";
    Profile("coupons", 4);
    EXPECT_EQ(ResultOf(Instant(5)), "low balance");
    EXPECT_EQ(ProfileValue("coupons"), 4);
    Profile("coupons", 12);
    // Starts a timed service first, so the instant one has to end a running timer as well as
    // charge: 12 - 5 leaves 7.
    ASSERT_EQ(ResultOf(Service()), "success");
    auto body = Body(Instant(5));
    ASSERT_EQ(body["result"], "success");
    EXPECT_EQ(body["Coupon"], "7");
    EXPECT_EQ(Stored("onService"), "0");
    EXPECT_EQ(Stored("bikeHealth"), "0");
    // The second press of the same service: success, no charge.
    EXPECT_EQ(Body(Instant(5))["Coupon"], "7");
    EXPECT_EQ(ProfileValue("coupons"), 7);
    EXPECT_EQ(ResultOf(Finish()), "success") << "the timer of the service it ended is gone";

    // A subscriber's instant service is free; a wear too slight to count offers none to others.
    Wear("0.001");
    // The balance of 7 would cover one coupon, so this refusal comes from the wear and not from
    // the money. After subscribing, the same wear is serviced and the balance stays at 7.
    EXPECT_EQ(ResultOf(Instant(1)), "not offered");
    Profile("subscribed", 1);
    EXPECT_EQ(Body(Instant(0))["Coupon"], "7");
    EXPECT_EQ(Stored("bikeHealth"), "0");
}

TEST_F(ServiceEndpointsTest, TheInventoryListsTheHelmetsAndOnlyTheyCanBeWorn) {
    EXPECT_EQ(ResultOf(server.Get("inventory_v3/")), "loginfailed");
    // Here the session goes in a real Cookie header, because a GET has no form body to carry it.
    EXPECT_EQ(ResultOf(server.Get("inventory_v3/", {{"Cookie", cookie}})), "inventory_empty");
    Db([&](gameserver::Sql& sql) {
        // LS3 is granted before LS1 and must be listed first, so the order is that of granting,
        // not of names. The count of 2 comes back as the text "2".
        gameserver::inventory::Grant(sql, account, "helmet", "LS3-helmet", 2);
        gameserver::inventory::Grant(sql, account, "helmet", "LS1-helmet");
    });
    auto body = Body(server.Get("inventory_v3/", {{"Cookie", cookie}}));
    ASSERT_EQ(body["result"], "success");
    ASSERT_EQ(body["inventory"].size(), 2u);
    EXPECT_EQ(body["inventory"][0], (nlohmann::json{{"item", "helmet"}, {"itemName", "LS3-helmet"}, {"stock", "2"}}));
    EXPECT_EQ(body["inventory"][1]["itemName"], "LS1-helmet");

    // A known balance lets the reply show that wearing an owned helmet costs nothing.
    Profile("cash", 50);
    auto wear = [&](int helmet) {
        return server.PostForm("ridermodification/", {{"Content-Type", "application/json"},
                                                      {"Cookie", cookie},
                                                      {"column", "HelmetNo"},
                                                      {"value", std::to_string(helmet)}});
    };
    EXPECT_EQ(ResultOf(wear(30)), "not owned");  // LS2 is not in the inventory
    // A refused request must leave the profile as it was, not only answer with an error.
    EXPECT_EQ(ProfileValue("helmet"), 0);
    auto worn = Body(wear(31));
    EXPECT_EQ(worn["result"], "success");
    EXPECT_EQ(worn["Cash"], "50") << "worn for nothing";
    EXPECT_EQ(ProfileValue("helmet"), 31);
    // A different refusal from the one for 30: this number is turned down as not for sale rather
    // than as missing from the inventory.
    EXPECT_EQ(ResultOf(wear(39)), "not for sale");
}

}  // namespace
