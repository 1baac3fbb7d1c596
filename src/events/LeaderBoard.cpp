/*
 * Passes sign-in, scores and the leaderboard screen on to the games service, and does nothing
 * while the menu's leaderBoardOff is set.
 */
#include "events/LeaderBoard.h"

#include "core/Log.h"
#include "menu/MainmenuManager.h"
#include "services/Services.h"

void LeaderBoard::AuthenticateToGamesService() {
    if (MainmenuManager::leaderBoardOff) return;
    // The outcome does not matter here; the menu's own sign-in callback records it.
    engine::services::Services::Get().games().Authenticate([](bool) {});
}

// Also needs a completed sign-in: a score that comes earlier is dropped, not kept for later.
void LeaderBoard::ReportScore(long long score) {
    auto& games = engine::services::Services::Get().games();
    if (MainmenuManager::leaderBoardOff || !games.authenticated()) return;
    games.ReportScore(leaderboardID, static_cast<int64_t>(score), [](bool) {});
}

void LeaderBoard::ShowLeaderboard() {
    if (MainmenuManager::leaderBoardOff) return;
    engine::services::Services::Get().games().ShowLeaderboard(leaderboardID);
}
