/*
 * Drives the games service through the hub in a headless engine: a request is made, a Step lets
 * its callback run, and a trail of strings records the answers in order. Scores end up in a JSON
 * file in the fixture's temporary folder, which is read back through a second service or checked
 * for absence. Signing in or going offline is done inside each test, because the fixture resets
 * the device in between.
 */
#include "platform/services/ServicesFixture.h"
#include "services/LocalGamesService.h"

using namespace engine;
using namespace engine::services;

namespace {

using GamesServiceTest = ServicesTest;

TEST_F(GamesServiceTest, SignInThenScoresKeepTheBestPerUser) {
    GamesService& games = hub().games();
    std::vector<std::string> trail;
    games.Authenticate([&](bool ok) { trail.push_back(ok ? "signed in" : "sign-in failed"); });
    EXPECT_FALSE(games.authenticated());
    Step();
    EXPECT_EQ(trail, std::vector<std::string>{"signed in"});
    EXPECT_FALSE(games.localUserId().empty());

    // 120 and then 80 for the same user: both are answered as reported, yet the board keeps one
    // entry at 120.
    games.ReportScore("kestrine_leaderboard", 120, [&](bool ok) { trail.push_back(ok ? "reported" : "dropped"); });
    games.ReportScore("kestrine_leaderboard", 80, [&](bool ok) { trail.push_back(ok ? "reported" : "dropped"); });
    Step();
    EXPECT_EQ(trail, (std::vector<std::string>{"signed in", "reported", "reported"}));

    games.ShowLeaderboard("kestrine_leaderboard");
    auto view = games.showing();
    ASSERT_TRUE(view);
    ASSERT_EQ(view->entries.size(), 1u);
    EXPECT_EQ(view->entries[0].first, games.localUserId());
    EXPECT_EQ(view->entries[0].second, 120);
    games.CloseLeaderboard();
    EXPECT_FALSE(games.showing());

    // The file outlives the service.
    EXPECT_EQ(LocalGamesService(dir / "leaderboards.json").Read("kestrine_leaderboard").entries[0].second, 120);
}

TEST_F(GamesServiceTest, OfflineSignInFailsAndScoresAreDropped) {
    device::Device::SetInternetReachable(false);
    GamesService& games = hub().games();
    std::vector<std::string> trail;
    games.Authenticate([&](bool ok) { trail.push_back(ok ? "signed in" : "sign-in failed"); });
    // Requested before the sign-in has been answered, so the trail also pins the order of the two
    // answers.
    games.ReportScore("kestrine_leaderboard", 50, [&](bool ok) { trail.push_back(ok ? "reported" : "dropped"); });
    Step();
    EXPECT_EQ(trail, (std::vector<std::string>{"sign-in failed", "dropped"}));
    EXPECT_EQ(games.localUserId(), "");
    EXPECT_FALSE(std::filesystem::exists(dir / "leaderboards.json"));
}

}  // namespace
