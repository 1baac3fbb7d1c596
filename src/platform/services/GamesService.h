#pragma once
// The games service: sign-in of the local user, score reports to a leaderboard by id, and the
// service's own leaderboard screen. Completions arrive in a later frame.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "services/Service.h"

namespace engine::services {

struct LeaderboardView {
    std::string leaderboardId;
    std::vector<std::pair<std::string, int64_t>> entries;  // user id, best score; best first
};

class GamesService : public Service {
public:
    virtual void Authenticate(std::function<void(bool success)> done) = 0;
    virtual bool authenticated() const = 0;
    // Empty until signed in.
    virtual std::string localUserId() const = 0;
    // Dropped (done(false)) while not signed in.
    virtual void ReportScore(const std::string& leaderboardId, int64_t score, std::function<void(bool)> done) = 0;
    virtual void ShowLeaderboard(const std::string& leaderboardId) = 0;
    // The leaderboard screen on show, for the window to draw; nothing when none.
    virtual std::optional<LeaderboardView> showing() const = 0;
    virtual void CloseLeaderboard() = 0;
};

}  // namespace engine::services
