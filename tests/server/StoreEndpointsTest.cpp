// The store's purchase endpoints on their own: what they grant comes from the server's product
// table, each store transaction is recorded once, and the requests they refuse.
#include <gtest/gtest.h>

#include "server/AccountTestHelpers.h"
#include "server/Crypto.h"

namespace {

using namespace testserver;
using nlohmann::json;

// Googletest builds a new fixture for each test, so every test starts with a server of its own and
// one signed-in player. The helpers sign with that server's key, so a test that expects a refusal
// can break one thing and leave the rest of the request valid.
class StoreEndpointsTest : public ::testing::Test {
protected:
    // A failed assertion here is fatal, and googletest then skips the test body, so no test runs
    // with an empty cookie.
    void SetUp() override {
        auto res = SignIn(server, kDevice);
        ASSERT_EQ(ResultOf(res), "success");
        cookie = CookieOf(res);
    }
    // An empty login stands for the fixture's own cookie, so a test that wants a bad session has
    // to pass some non-empty text. The session travels in the Authorization header here, while the
    // form requests further down send it as Cookie.
    json Post(const char* endpoint, const json& body, const std::string& login = {}) {
        auto client = server.Client();
        auto res = client.Post(LocalServer::Path(endpoint),
                               {{"Accept", "application/json"}, {"Authorization", login.empty() ? cookie : login}},
                               body.dump(), "application/json");
        return Body(res);
    }
    // A currency record as the game signs it: cash, platform, user name, key, coupon.
    json Currency(const std::string& item, int cash, int coupon, const std::string& tx, const std::string& user = kDevice) {
        // The order in which the hash text is joined matters: 8000 cash and 0 coupons for kDevice
        // gives "8000Linux", the device name, the key, then "0". The numbers in the body and in
        // the hash come from the same arguments, so they agree even when the amounts are absurd.
        return {{"coupon", coupon},
                {"cash", cash},
                {"hashId", Md5(std::to_string(cash) + "Linux" + user + server.signingKey() + std::to_string(coupon))},
                {"platform", "Linux"},
                {"itemId", item},
                {"transactionId", tx}};
    }
    static std::string Md5(const std::string& text) { return gameserver::Md5Hex(text); }
    // This hash has a different make-up from the currency one: index 16 signs "Linux", the key,
    // then "16", with no user name.
    json Bike(const std::string& item, int index, const std::string& tx) {
        return {{"shopbikeindex", index},
                {"hashId", Md5("Linux" + server.signingKey() + std::to_string(index))},
                {"platform", "Linux"},
                {"itemId", item},
                {"transactionId", tx}};
    }
    // SetUp signs in with this id and Currency signs it as the user name, so both must use the
    // same text. It has to be static to serve as a default argument.
    static constexpr const char* kDevice = "store-endpoints";
    LocalServer server;
    std::string cookie;
};

TEST_F(StoreEndpointsTest, TheGrantIsTheProductTablesAndEachTransactionCountsOnce) {
    // Read before the first purchase, so the test need not know what a new player starts with. The
    // query has no WHERE and takes the first row, so it belongs here, before a second player signs
    // in.
    const auto startingCash = server.server().database().Transaction([](gameserver::Sql& sql) {
        auto row = sql.Query("SELECT cash FROM profiles");
        row.Step();
        return row.Int(0);
    });
    // The amounts sent are signed but not believed.
    auto first = Post("priceupdate_new/", Currency("cash_8000", 999999, 5000, "t-1"));
    ASSERT_EQ(first["result"], "success") << first.dump();
    EXPECT_EQ(first["purchaseid"], "cash_8000");
    // Balances come back as text, hence the conversion before any arithmetic.
    const int cash = std::stoi(first["Cash"].get<std::string>());
    auto again = Post("priceupdate_new/", Currency("cash_8000", 999999, 5000, "t-1"));
    EXPECT_EQ(again["result"], "success") << "a transaction sent again is answered as before";
    EXPECT_EQ(again["Cash"], first["Cash"]) << "and grants nothing more";
    // A coupon product must move the coupons alone. The comparison is with the first reply, so the
    // starting number of coupons does not matter.
    auto next = Post("priceupdate_new/", Currency("coupon_50", 0, 50, "t-2"));
    EXPECT_EQ(next["Cash"], first["Cash"]);
    EXPECT_EQ(std::stoi(next["Coupon"].get<std::string>()), std::stoi(first["Coupon"].get<std::string>()) + 50);
    // The request claimed 999999 cash, yet the balance rose by the 8000 of the product.
    EXPECT_EQ(cash, startingCash + 8000);

    struct Refusal {
        const char* name;
        json body;
        std::string login;
    };
    // The second player needs a real session and a record signed with their own name. Then the
    // signature holds, and what is left to refuse is the use of t-1, which the first player
    // already spent.
    auto other = CookieOf(SignIn(server, "someone-else"));
    // These cases rely on t-1 having been granted above. The others use new ids, so none of them
    // can be answered as a repeat. The forged hash keeps the 32 characters of an MD5 in hex and is
    // wrong only in its value.
    const Refusal refusals[] = {
        {"a forged signature", [&] { auto b = Currency("cash_8000", 8000, 0, "t-3"); b["hashId"] = std::string(32, 'a'); return b; }(), {}},
        {"a product the store does not sell", Currency("cash_3500", 3500, 0, "t-4"), {}},
        {"a bike on the currency record", Currency("bike_s800", 0, 0, "t-5"), {}},
        {"no transaction", Currency("cash_8000", 8000, 0, ""), {}},
        {"another player's transaction", Currency("cash_8000", 8000, 0, "t-1", "someone-else"), other},
        {"another product on a known transaction", Currency("coupon_100", 0, 100, "t-1"), {}},
    };
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.name);
        auto reply = Post("priceupdate_new/", r.body, r.login);
        // This accepts any wording that does not contain "success". A reply without a text result
        // makes get throw, which also fails the test.
        EXPECT_EQ(reply["result"].get<std::string>().find("success"), std::string::npos) << reply.dump();
    }
    auto login = Post("priceupdate_new/", Currency("cash_8000", 8000, 0, "t-6"), "kestrine_session=stale");
    EXPECT_EQ(login["result"], "login required");
}

TEST_F(StoreEndpointsTest, TheSmallPackIsSoldAndTheAdRewardComesWithoutATransaction) {
    auto pack = Post("priceupdate_new/", Currency("cash_3000", 3000, 0, "t-small"));
    ASSERT_EQ(pack["result"], "success") << pack.dump();
    EXPECT_EQ(pack["purchaseid"], "cash_3000");
    // These two are running totals: each expected grant is added to them below and compared with
    // the server's reply.
    int cash = std::stoi(pack["Cash"].get<std::string>()), coupons = std::stoi(pack["Coupon"].get<std::string>());
    // The signature is valid, so the empty transaction id is what gets this refused.
    EXPECT_EQ(Post("priceupdate_new/", Currency("cash_3000", 3000, 0, ""))["result"], "no transaction")
        << "a paid pack needs its store transaction";

    // Every ad view is granted as it comes, at the table's 100 cash and 1 coupon.
    for (int view = 0; view < 2; ++view) {
        // Both views send the same empty id, and both must be granted, so an empty id may not
        // count as a repeated transaction. The 100000 cash and 40 coupons claimed have no effect.
        auto reward = Post("priceupdate_new/", Currency("rewardAd", 100000, 40, ""));
        ASSERT_EQ(reward["result"], "success") << reward.dump();
        EXPECT_EQ(reward["purchaseid"], "rewardAd");
        cash += 100;
        coupons += 1;
        EXPECT_EQ(std::stoi(reward["Cash"].get<std::string>()), cash);
        EXPECT_EQ(std::stoi(reward["Coupon"].get<std::string>()), coupons);
    }
    // One that does name a transaction is still granted once for it.
    Post("priceupdate_new/", Currency("rewardAd", 100, 1, "t-ad"));
    // The total was not raised for the first t-ad request, so cash + 100 allows for exactly one
    // grant; a second one would show as cash + 200.
    auto again = Post("priceupdate_new/", Currency("rewardAd", 100, 1, "t-ad"));
    EXPECT_EQ(std::stoi(again["Cash"].get<std::string>()), cash + 100);
    auto forged = Currency("rewardAd", 100, 1, "");
    forged["hashId"] = std::string(32, '0');
    // Going without a transaction does not free the ad reward from the signature check.
    EXPECT_EQ(Post("priceupdate_new/", forged)["result"], "hash mismatch");
}

TEST_F(StoreEndpointsTest, BikesPartsAndTheUpgrade) {
    auto bike = Post("bikebuy_inapp/", Bike("bike_ar1", 16, "b-1"));
    ASSERT_EQ(bike["result"], "success") << bike.dump();
    const std::string bikeNo = bike["bikeNo"];
    EXPECT_EQ(Post("bikebuy_inapp/", Bike("bike_ar1", 16, "b-1"))["bikeNo"], bikeNo) << "the first reply again";
    // A different item id with the same index 16, under a new transaction. The repeat of b-1 got
    // its old answer, but a new purchase of a bike already owned is turned down.
    EXPECT_EQ(Post("bikebuy_inapp/", Bike("bike_ar1_", 16, "b-2"))["result"], "already have bike");

    // The bike number is sent as a number here although the purchase reply gave it as text.
    auto part = [&](const char* item, const std::string& tx) {
        return Post("bikemodification_inapp/", {{"bikeno", std::stoi(bikeNo)},
                                                 {"biketypeno", 5},
                                                 {"itemId", item},
                                                 {"transactionId", tx},
                                                 {"prevvalue", 0},
                                                 {"healthdecrate", 0.25},
                                                 {"platform", "Linux"}});
    };
    auto charger = part("super_charger", "p-1");
    ASSERT_EQ(charger["result"], "success") << charger.dump();
    EXPECT_EQ(charger["bikeSpeed"], "15");
    EXPECT_EQ(charger["healthDecRate"], "0.25");
    // The reply holds the increase and not the total: 15 from the first charger and 10 more make
    // the 25 counted at the end. The order of p-1 and p-2 therefore matters.
    EXPECT_EQ(part("twin_super_charger", "p-2")["bikeSpeed"], "10") << "what the better charger adds on the first";
    EXPECT_EQ(part("remove_ads", "p-3")["result"], "unknown product");

    // The upgrade leaves the twin charger's air intake and a better exhaust alone.
    auto upgrade = server.PostForm("level_upgrade_iap/", {{"bikeNo", bikeNo}, {"hashId", server.Sign(bikeNo)}, {"transactionId", "u-1"}},
                                   {{"Cookie", cookie}});
    ASSERT_EQ(ResultOf(upgrade), "success");
    // The stored record is read straight from the database, to check what the upgrade saved and
    // not just what it answered.
    auto record = server.server().database().Transaction([&](gameserver::Sql& sql) {
        auto row = sql.Query("SELECT record FROM bikes WHERE id = ?1", static_cast<std::int64_t>(std::stoll(bikeNo)));
        row.Step();
        return json::parse(row.Text(0));
    });
    EXPECT_EQ(record["airIntakeNo"], "7");
    EXPECT_EQ(record["ecuNo"], "1");
    EXPECT_EQ(record["exhaustNo"], "1");
    EXPECT_EQ(record["bikeSpeed"], "315") << "290 and the twin charger's 25";
}

TEST_F(StoreEndpointsTest, SubscriptionAndTheBundleForCash) {
    const std::string storeId = "player-7";
    // The same request is sent before and after the pack is bought, so the purchase alone accounts
    // for the change of answer.
    auto subscribe = [&] {
        return ResultOf(server.PostForm("subscription_buy/", {{"storeId", storeId},
                                                               {"PackName", "subscription_1_week"},
                                                               {"hashId", Md5(storeId + server.signingKey() + "subscription_1_week")}},
                                        {{"Cookie", cookie}}));
    };
    EXPECT_EQ(subscribe(), "no subscription bought");
    // The hash literals hold several body fields: a 0 and the platform before the key, then a 0,
    // the item id and the bikeNo of -1. Change one of those fields and the literal has to follow.
    auto pack = Post("combo_pack_iap/", {{"bikeNo", -1},
                                         {"comboId", 3},
                                         {"coupon", 0},
                                         {"itemId", "subscription_1_week"},
                                         {"cash", 0},
                                         {"hashId", Md5("0Linux" + server.signingKey() + "0subscription_1_week-1")},
                                         {"platform", "Linux"},
                                         {"transactionId", "s-1"}});
    ASSERT_EQ(pack["result"], "success") << pack.dump();
    EXPECT_EQ(subscribe(), "success");

    auto cashBundle = [&] {
        return Body(server.PostForm("combo_pack_buy", {{"Content-Type", "application/json"},
                                                       {"Cookie", cookie},
                                                       {"comboId", "2"},
                                                       {"type", "CASH"},
                                                       {"hashId", Md5(server.signingKey() + "2CASH")}}));
    };
    EXPECT_EQ(cashBundle()["result"], "low balance");
    server.server().database().Transaction([](gameserver::Sql& sql) {
        // No WHERE is needed, as this test signs in one player. 70000 is enough for one bundle:
        // the 10000 left afterwards puts its price at 60000.
        sql.Run("UPDATE profiles SET cash = 70000");
        return 0;
    });
    auto bought = cashBundle();
    ASSERT_EQ(bought["result"], "success");
    EXPECT_EQ(bought["Cash"], "10000");
    ASSERT_EQ(bought["bikes"].size(), 3u);
    for (const auto& b : bought["bikes"]) EXPECT_NE(b["bikeNo"], "0") << "the server's own numbers";
}

}  // namespace
