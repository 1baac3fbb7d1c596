#pragma once
// The games-service leaderboard: the menu signs the player in to the games service unless the
// player switched the leaderboard off.
#include <cstdint>
#include <string>

class LeaderBoard {
public:
    static inline std::string leaderboardID;
    static void AuthenticateToGamesService();
    // Reports a score when signed in and the leaderboard is on; the outcome is ignored.
    static void ReportScore(long long score);
    // Opens the leaderboard's screen, unless the leaderboard is off.
    static void ShowLeaderboard();
    static void ResetClassState() { leaderboardID.clear(); }
};
