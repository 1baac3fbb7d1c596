// The server clock endpoint, and separate servers keeping separate state.
#include <gtest/gtest.h>

#include "server/AccountTestHelpers.h"

using namespace testserver;

namespace {

// The clock is frozen at known instants, so the text can be compared exactly. The expected texts
// are UTC: 1704164645 lies 97445 seconds into 2024, which is one day and 03:04:05. The last case
// is one second before a new year.
TEST(TimeNowTest, AnswersTheClockAsBareDateTimeText) {
    LocalServer server;
    struct Case {
        std::time_t at;
        const char* text;
    } cases[] = {
        {1751652309, "07/04/2025 18:05:09"},  // two-digit month and day, 24-hour time
        {1704164645, "01/02/2024 03:04:05"},
        {1735689599, "12/31/2024 23:59:59"},
    };
    for (const auto& c : cases) {
        server.clock().Freeze(std::chrono::system_clock::from_time_t(c.at));
        auto res = server.Get("time_now/");
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 200);
        EXPECT_EQ(res->body, c.text);
        // rfind from position 0 tests the start of the text, so a charset after the type is
        // allowed.
        EXPECT_EQ(res->get_header_value("Content-Type").rfind("text/plain", 0), 0u);
    }
}

TEST(IsolationTest, TwoServersWithTheirOwnDatabasesShareNothing) {
    LocalServer a, b;
    ASSERT_NE(a.port(), b.port());
    ASSERT_NE(a.databasePath(), b.databasePath());

    // The account is made on a alone. Server b must then find the name free, the password sign-in
    // wrong, the device new and the cookie worthless.
    std::string cookie = CookieOf(Register(a, "device-1", "Rider", "pw"));
    ASSERT_FALSE(cookie.empty());
    EXPECT_EQ(ResultOf(CheckUserName(b, "Rider")), "success");
    EXPECT_EQ(ResultOf(SignInWithPassword(b, "device-1", "Rider", "pw")), "fielderror");
    EXPECT_EQ(ResultOf(CheckDevice(b, "device-1")), "freshuser");
    EXPECT_EQ(ResultOf(b.PostForm("check_gamer_tag/", {{"gamerTag", "Tag"}}, {{"Cookie", cookie}})), "login required");
    // Each server signs with its own key: a request signed for one is refused by the other.
    EXPECT_EQ(ResultOf(b.PostForm("signin/", {{"Content-Type", "application/json"}, {"deviceid", "d"},
                                              {"platform", "Linux"}, {"checker", "0"}, {"hashId", a.Sign("d")}})),
              "hash mismatch");
    // Faults are per server as well.
    a.faults().Set("time_now/", gameserver::Fault::Http500);
    // The fault was set on a for this same path, so a shared fault table would give 500 here.
    EXPECT_EQ(b.Get("time_now/")->status, 200);
}

TEST(GameSettingsTest, TheFixtureWritesSettingsTheGameCanUse) {
    LocalServer server;
    TempDir dir;
    auto path = server.WriteGameSettings(dir.path(), {{"request_timeout_seconds", 2}});
    std::ifstream in(path);
    auto settings = nlohmann::json::parse(in);
    EXPECT_EQ(settings["server_base_url"], server.baseUrl());
    EXPECT_EQ(settings["signing_key"], server.signingKey());
    EXPECT_EQ(settings["request_timeout_seconds"], 2);
    EXPECT_EQ(settings["platform"], "Linux");
    auto perms = std::filesystem::status(path).permissions();
    // The file holds the signing key, so no permission bit may be set for the group or others.
    EXPECT_EQ(perms & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
              std::filesystem::perms::none);
    EXPECT_EQ(server.baseUrl(), "http://127.0.0.1:" + std::to_string(server.port()) + "/");
}

}  // namespace
