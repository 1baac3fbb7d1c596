// "check_promo_code/" pays a code once per account and names its picture; "set_reg_token" keeps
// the latest push token per account; both need the login.
#include <gtest/gtest.h>

#include "server/AccountTestHelpers.h"

namespace {

using testserver::LocalServer;

// Redeem sends a code under a given cookie, and Wallet reads the balances by device. Keeping the
// two apart lets a test act as several riders on one server.
class PromoEndpointsTest : public ::testing::Test {
protected:
    httplib::Result Redeem(const std::string& cookie, const std::string& code) {
        return server.PostForm("check_promo_code/",
                               {{"Content-Type", "application/json"}, {"Cookie", cookie}, {"promoCode", code}});
    }
    // Cash and coupons are joined into one text, such as "1000/10", so that both can be compared
    // at once.
    std::string Wallet(const std::string& device) {
        auto body = testserver::Body(testserver::SignIn(server, device));
        return body["Cash"].get<std::string>() + "/" + body["Coupon"].get<std::string>();
    }
    LocalServer server;
};

TEST_F(PromoEndpointsTest, ACodePaysOncePerAccountAndUnknownOrMalformedCodesPayNothing) {
    std::string a = testserver::CookieOf(testserver::SignIn(server, "device-a"));
    std::string b = testserver::CookieOf(testserver::SignIn(server, "device-b"));
    // The balances are noted before the first code is redeemed and serve as the base for the sum
    // at the end.
    std::string before = Wallet("device-a");

    auto first = testserver::Body(Redeem(a, "welcome"));  // codes are not case-sensitive
    EXPECT_EQ(first["result"], "success");
    EXPECT_EQ(first["hasReward"], "1");
    EXPECT_EQ(first["cash"], "500");
    EXPECT_EQ(first["coupon"], "5");
    EXPECT_EQ(first["imageUrl"], "promo/welcome.png");

    // The first entry is the code already redeemed above in lower case, so both spellings count as
    // one use. The rest are an unknown code, one with a space, one with quotes, an empty one and
    // one of 33 letters.
    struct Case {
        std::string cookie, code;
    } refused[] = {{a, "WELCOME"}, {a, "NOPE"}, {a, "WEL COME"}, {a, "x' OR '1'='1"}, {a, ""},
                   {a, std::string(33, 'A')}};
    for (const auto& c : refused) {
        auto body = testserver::Body(Redeem(c.cookie, c.code));
        EXPECT_NE(body["result"], "success") << c.code;
        // A refusal still carries "hasReward", with "0", so the client can read the member in
        // either case.
        EXPECT_EQ(body["hasReward"], "0") << c.code;
    }
    EXPECT_EQ(testserver::Body(Redeem(b, "WELCOME"))["result"], "success") << "another account may use it";
    EXPECT_EQ(testserver::ResultOf(Redeem("", "WELCOME")), "login required");

    // The text is split at the slash: "1000/10" gives 1000 and 10, so the wallet expected below is
    // "1500/15".
    auto [cash, coupons] = std::pair{std::stoi(before.substr(0, before.find('/'))),
                                     std::stoi(before.substr(before.find('/') + 1))};
    // Exactly one payment was added, so none of the refused tries paid anything.
    EXPECT_EQ(Wallet("device-a"), std::to_string(cash + 500) + "/" + std::to_string(coupons + 5));
}

TEST_F(PromoEndpointsTest, PicturesAreServedForKnownPromosOnly) {
    // The pictures lie outside the endpoints' base path, so the test uses a plain client with full
    // paths.
    auto client = server.Client();
    auto png = client.Get("/images/promo/welcome.png");
    ASSERT_TRUE(png);
    EXPECT_EQ(png->status, 200);
    EXPECT_EQ(png->get_header_value("Content-Type"), "image/png");
    // A PNG file starts with one byte that is not text, followed by the letters PNG, so the
    // comparison begins at index 1.
    EXPECT_EQ(png->body.substr(1, 3), "PNG");
    // Unlike the codes, picture names are case-sensitive. A path that climbs out of the folder
    // gets the same 404 as an unknown name.
    for (const char* path : {"/images/promo/unknown.png", "/images/promo/../welcome.png", "/images/promo/WELCOME.png"}) {
        auto res = client.Get(path);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 404) << path;
    }
}

TEST_F(PromoEndpointsTest, TheLatestTokenIsKeptPerAccount) {
    std::string a = testserver::CookieOf(testserver::SignIn(server, "device-a"));
    auto send = [&](const std::string& cookie, const std::string& token) {
        return testserver::ResultOf(server.PostForm(
            "set_reg_token", {{"Content-Type", "application/json"}, {"Cookie", cookie}, {"reg_token", token}}));
    };
    EXPECT_EQ(send(a, "tok-1"), "success");
    EXPECT_EQ(send(a, "tok-2"), "success");
    // An empty token and one of 5000 characters are refused, and neither replaces "tok-2".
    EXPECT_NE(send(a, ""), "success");
    EXPECT_NE(send(a, std::string(5000, 't')), "success");
    EXPECT_EQ(send("", "tok-3"), "login required");
    // The query has no account filter, so the single row expected below also shows that the
    // request without a login stored nothing under any account.
    auto tokens = server.server().database().Transaction([](gameserver::Sql& sql) {
        std::vector<std::string> out;
        auto row = sql.Query("SELECT token FROM push_tokens");
        while (row.Step()) out.push_back(row.Text(0));
        return out;
    });
    EXPECT_EQ(tokens, (std::vector<std::string>{"tok-2"}));
}

}  // namespace
