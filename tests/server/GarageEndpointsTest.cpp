// The garage's changes on the server: it charges from its own prices, takes only the columns the
// garage sells in each shape, reads the previous value and the wear rate from the stored bike,
// and never charges twice for what is already installed.
#include <gtest/gtest.h>

#include "server/AccountTestHelpers.h"
#include "server/OwnedBikes.h"

namespace {

using namespace testserver;

// Each test gets a new server with one signed-in rider. Part sends a JSON body with the cookie in
// the Authorization header, while Paint and Rider send a list of fields with the cookie among
// them. Db goes past the endpoints to the stored rows, so a test can set a balance and check what
// was really kept.
class GarageEndpointsTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto res = SignIn(server, "device-garage");
        // A fatal failure in SetUp keeps GoogleTest from running the test body, which would be
        // useless without a login.
        ASSERT_EQ(ResultOf(res), "success");
        cookie = CookieOf(res);
        Db([&](gameserver::Sql& sql) {
            // Both ids come from the first bike row, which is this rider's as long as no other
            // account has signed in before. The ASSERT in the lambda leaves only the lambda, but
            // it still counts as a fatal failure of SetUp.
            auto stmt = sql.Query("SELECT account_id, id FROM bikes ORDER BY id LIMIT 1");
            ASSERT_TRUE(stmt.Step());
            account = stmt.Int(0);
            bike = stmt.Int(1);
        });
    }
    // Transaction passes on the value its callback returns, so the wrapper returns an unused 0 and
    // lets callers give functions that return nothing.
    void Db(const std::function<void(gameserver::Sql&)>& f) {
        server.server().database().Transaction([&](gameserver::Sql& sql) {
            f(sql);
            return 0;
        });
    }
    void SetCash(int cash) {
        Db([&](gameserver::Sql& sql) { sql.Run("UPDATE profiles SET cash = ?1 WHERE account_id = ?2", cash, account); });
    }
    // Find's result is dereferenced unchecked, so the bike must exist. The record holds its
    // numbers as text; a missing key is not a string and makes get() throw.
    std::string Stored(const std::string& key) {
        std::string out;
        Db([&](gameserver::Sql& sql) { out = (*gameserver::bikes::Find(sql, account, bike))[key].get<std::string>(); });
        return out;
    }
    // Each request carries a false previous value (77) and wear rate (9.5), so a right result
    // shows that the server used neither. The column is pasted in unescaped, so a quote in it
    // would break the JSON.
    httplib::Result Part(const std::string& column, int value, int type = 0, const std::string& extra = {}) {
        std::string body = R"({"bikeno":)" + std::to_string(bike) + R"(,"biketypeno":)" + std::to_string(type) +
                           R"(,"column":")" + column + R"(","value":)" + std::to_string(value) +
                           R"(,"prevvalue":77,"healthdecrate":9.5)" + extra + "}";
        return server.Client().Post(LocalServer::Path("bikemodification/"),
                                    {{"Accept", "application/json"}, {"Authorization", cookie}}, body, "application/json");
    }
    // This goes to the same endpoint as Part, but as fields with the value as text. The two shapes
    // accept different columns, which is why both helpers exist.
    httplib::Result Paint(const std::string& column, const std::string& value) {
        return server.PostForm("bikemodification/", {{"Content-Type", "application/json"},
                                                     {"Cookie", cookie},
                                                     {"bikeno", std::to_string(bike)},
                                                     {"biketypeno", "0"},
                                                     {"column", column},
                                                     {"value", value},
                                                     {"prevvalue", "whatever"},
                                                     {"healthdecrate", "9.5"}});
    }
    httplib::Result Rider(const std::string& column, int value) {
        return server.PostForm("ridermodification/", {{"Content-Type", "application/json"},
                                                      {"Cookie", cookie},
                                                      {"column", column},
                                                      {"value", std::to_string(value)}});
    }
    LocalServer server;
    std::string cookie;
    std::int64_t account = 0, bike = 0;
};

TEST_F(GarageEndpointsTest, APartCostsTheServersPriceAndTheStoredRecordDecidesTheRest) {
    const std::string rate = Stored("healthDecRate");
    const int speed = std::stoi(Stored("bikeSpeed"));
    // The balance equals the price, so success shows that an exact balance is enough, and the 0
    // left over shows the amount charged.
    SetCash(999);  // the second ECU stage costs 999
    auto res = Part("ecuNo", 2);
    auto body = Body(res);
    ASSERT_EQ(ResultOf(res), "success") << body.dump();
    EXPECT_EQ(body["Cash"], "0");
    // The reply carries the increment, while the stored record carries the new total. From a stock
    // speed of 160 the reply says 6 and the record 166.
    EXPECT_EQ(body["bikeSpeed"], "6");  // the increment from stock, not from the claimed 77
    EXPECT_EQ(body["bikeAstetic"], "0");
    EXPECT_EQ(body["healthDecRate"], rate);  // never the client's 9.5
    EXPECT_EQ(Stored("ecuNo"), "2");
    EXPECT_EQ(Stored("bikeSpeed"), std::to_string(speed + 6));
    // The cap follows the new speed at 20 below it, so 166 gives 146.
    EXPECT_EQ(Stored("speedCap"), std::to_string(speed + 6 - 20));

    // Again the same: success, no charge, no increments.
    auto again = Body(Part("ecuNo", 2));
    // The balance is 0 at this point, so a charge would have been refused. Success means the
    // installed part is recognised before the balance matters.
    EXPECT_EQ(again["result"], "success");
    EXPECT_EQ(again["bikeSpeed"], "0");
    EXPECT_EQ(again["Cash"], "0");

    // One short of the next stage's price (1499) is refused, and nothing moves.
    SetCash(1498);
    EXPECT_EQ(ResultOf(Part("ecuNo", 3)), "low balance");
    EXPECT_EQ(Stored("ecuNo"), "2");
}

TEST_F(GarageEndpointsTest, OnlyTheColumnsTheGarageSellsInEachShape) {
    // There is enough money for anything tried here, so no refusal can come from the balance.
    SetCash(100000);
    struct Case {
        std::string what;
        httplib::Result res;
        const char* result;
    };
    // The requests are sent while this array is being built, in the order written; the loop below
    // only compares the replies. They all act on the same bike and rider, so a case that wrongly
    // succeeded would also show in the stored values checked at the end.
    Case cases[] = {
        {"record field that is no part", Part("bikeSpeed", 900), "not for sale"},
        {"the record's id", Part("bikeNo", 1), "not for sale"},
        {"SQL in the column", Part("ecuNo = 5; --", 1), "not for sale"},
        {"a colour column as a number", Part("frameClr", 3), "not for sale"},
        {"a variant outside the table", Part("ecuNo", 8), "not for sale"},
        {"an intake sold for real money", Part("airIntakeNo", 6), "not for sale"},
        {"the wrong bike type", Part("ecuNo", 1, 3), "fields wrong"},
        {"a part column as a colour", Paint("ecuNo", "FF0000FF"), "not for sale"},
        {"a colour that is no colour text", Paint("frameClr", "FF00"), "fields wrong"},
        {"a rider column that is not gear", Rider("cash", 5), "fields wrong"},
        {"an inventory helmet", Rider("HelmetNo", 33), "not for sale"},
    };
    for (auto& c : cases) EXPECT_EQ(ResultOf(c.res), c.result) << c.what;
    // These are the stock values: the attempts to write the speed directly and to change the ECU
    // left no trace.
    EXPECT_EQ(Stored("bikeSpeed"), "160");
    EXPECT_EQ(Stored("ecuNo"), "0");
    EXPECT_EQ(Body(SignIn(server, "device-garage"))["Cash"], "100000");
}

TEST_F(GarageEndpointsTest, PaintIsChargedOnceForAColourItAlreadyHasInAnyLength) {
    // 1200 pays for one body colour at 1000 and leaves 200, too little for a second. Any further
    // charge would therefore end in "low balance".
    SetCash(1200);
    auto res = Paint("bodyWrapClr", "b72e00");
    ASSERT_EQ(ResultOf(res), "success");
    EXPECT_EQ(Body(res)["Cash"], "200");  // the body costs 1000
    // The colour was sent in lower case and is stored in upper case, so later comparisons do not
    // depend on how the client writes it.
    EXPECT_EQ(Stored("bodyWrapClr"), "B72E00");
    // Eight digits ending in FF count as the same colour as the six digits stored.
    auto same = Paint("bodyWrapClr", "B72E00FF");
    EXPECT_EQ(ResultOf(same), "success");
    EXPECT_EQ(Body(same)["Cash"], "200");
    // A colour that really differs is charged again, so the success above came from the match and
    // not from a check that lets everything pass.
    EXPECT_EQ(ResultOf(Paint("bodyWrapClr", "00FF00FF")), "low balance");
}

TEST_F(GarageEndpointsTest, RiderGearChangesTheProfileForItsPrice) {
    // The balance is exactly the price of helmet 5. The 0 it leaves is then used to show that the
    // outfit below is not free.
    SetCash(1000);
    auto res = Rider("HelmetNo", 5);
    ASSERT_EQ(ResultOf(res), "success");
    EXPECT_EQ(Body(res)["Cash"], "0");
    // A new sign-in reads the stored profile, so this checks what was kept and not just what the
    // reply said.
    auto profile = Body(SignIn(server, "device-garage"));
    EXPECT_EQ(profile["Cash"], "0");
    EXPECT_EQ(profile["HelmetNo"], "5");
    EXPECT_EQ(ResultOf(Rider("OutFitNum", 13)), "low balance");
    // Back to the plain helmet costs nothing.
    EXPECT_EQ(Body(Rider("HelmetNo", 0))["Cash"], "0");
    // Without a login nothing is changed.
    auto anonymous = server.PostForm("ridermodification/",
                                     {{"Content-Type", "application/json"}, {"Cookie", ""}, {"column", "HelmetNo"}, {"value", "1"}});
    EXPECT_EQ(ResultOf(anonymous), "login required");
}

}  // namespace
