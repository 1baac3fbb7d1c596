// "dailybonus/": the count of days in a row a signed-in player came back, by the server's clock.
#include <gtest/gtest.h>

#include "server/AccountTestHelpers.h"

namespace {

using namespace std::chrono_literals;
using testserver::LocalServer;

class DailyBonusTest : public ::testing::Test {
protected:
    std::string Count(const std::string& cookie) {
        auto res = server.PostForm("dailybonus/", {{"Content-Type", "application/json"}, {"Cookie", cookie}});
        auto body = testserver::Body(res);
        if (testserver::ResultOf(res) != "success" || !body.contains("count")) return "refused: " + testserver::ResultOf(res);
        return body["count"].get<std::string>();
    }
    void At(std::chrono::hours sinceStart) { server.clock().Freeze(start + sinceStart); }

    LocalServer server;
    std::chrono::system_clock::time_point start =
        std::chrono::sys_days{std::chrono::year{2025} / 7 / 4} + std::chrono::hours{9};
};

TEST_F(DailyBonusTest, CountsDaysInARowAndStartsOverAfterAMissedDay) {
    At(0h);
    std::string cookie = testserver::CookieOf(testserver::SignIn(server, "device-bonus"));
    ASSERT_FALSE(cookie.empty());
    struct Visit {
        std::chrono::hours at;
        const char* count;
    } visits[] = {
        {0h, "1"},    // first visit
        {5h, "1"},    // the same day again
        {20h, "2"},   // the next day (past midnight)
        {44h, "3"},
        {92h, "1"},   // a day missed
        {100h, "1"},  // still that day
    };
    for (const auto& v : visits) {
        At(v.at);
        EXPECT_EQ(Count(cookie), v.count) << "at +" << v.at.count() << " h";
    }
}

TEST_F(DailyBonusTest, NeedsTheLogin) {
    EXPECT_NE(Count("kestrine_session=forged").rfind("refused", 0), std::string::npos);
    EXPECT_NE(Count("").rfind("refused", 0), std::string::npos);
}

}  // namespace
