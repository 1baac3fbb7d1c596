// "tutorial_reward/": the first wheelie lesson's 1000, signed, paid once per account.
#include <gtest/gtest.h>

#include "server/AccountTestHelpers.h"
#include "server/Crypto.h"

namespace {

using namespace testserver;

// SetUp signs in one device and keeps its cookie. Signed makes the hash for a reward, Claim sends
// it, and Cash reads the balance back from the server.
class LessonRewardTest : public ::testing::Test {
protected:
    void SetUp() override {
        cookie = CookieOf(SignIn(server, "device-lesson"));
        ASSERT_FALSE(cookie.empty());
    }
    // Signing in again with the same device returns the current profile. The balance arrives as
    // text, hence the conversion.
    int Cash() { return std::stoi(Body(SignIn(server, "device-lesson"))["Cash"].get<std::string>()); }
    httplib::Result Claim(const std::string& reward, const std::string& hashid, const std::string& withCookie) {
        return server.PostForm("tutorial_reward/",
                               {{"Content-Type", "application/json"}, {"Cookie", withCookie}, {"reward", reward}, {"hashid", hashid}});
    }
    // The signed text is the reward followed directly by the server's key, so a hash made for
    // "999" does not fit "1000".
    std::string Signed(const std::string& reward) { return gameserver::Md5Hex(reward + server.signingKey()); }

    LocalServer server;
    std::string cookie;
};

TEST_F(LessonRewardTest, PaysTheAccountOnceAndTellsLaterClaimsNothingIsOwed) {
    const int before = Cash();
    auto first = Claim("1000", Signed("1000"), cookie);
    ASSERT_EQ(ResultOf(first), "success");
    EXPECT_EQ(Body(first)["Reward"], "1000");
    EXPECT_EQ(Body(first)["Cash"], std::to_string(before + 1000));

    // The very same claim is sent again. It still succeeds and reports the balance, but with a
    // reward of "0", so a client that repeats a claim gets no error and no money.
    auto again = Claim("1000", Signed("1000"), cookie);
    ASSERT_EQ(ResultOf(again), "success");
    EXPECT_EQ(Body(again)["Reward"], "0");
    EXPECT_EQ(Body(again)["Cash"], std::to_string(before + 1000));
    EXPECT_EQ(Cash(), before + 1000);
}

TEST_F(LessonRewardTest, RefusesForgedOrUnknownClaimsAndStrangers) {
    const int before = Cash();
    // Each case breaks one thing: the hash belongs to another amount, the amount is wrong though
    // correctly signed, or the login is missing.
    struct Case {
        const char* what;
        std::string reward, hashid, cookie;
    } cases[] = {
        {"forged signature", "1000", Signed("999"), cookie},
        {"other amount", "5000", Signed("5000"), cookie},
        {"no login", "1000", Signed("1000"), ""},
    };
    for (const Case& c : cases) EXPECT_NE(ResultOf(Claim(c.reward, c.hashid, c.cookie)), "success") << c.what;
    // The balance is read from the profile because the refusals themselves may not report one.
    EXPECT_EQ(Cash(), before);
    // None of them used up the account's reward.
    EXPECT_EQ(Body(Claim("1000", Signed("1000"), cookie))["Reward"], "1000");
}

}  // namespace
