#pragma once
// The games-service leaderboard: the menu signs the player in to the games service unless the
// player switched the leaderboard off.
#include <string>

class LeaderBoard {
public:
    static inline std::string leaderboardID;
    static void AuthenticateToGamesService();
    static void ResetClassState() { leaderboardID.clear(); }
};
