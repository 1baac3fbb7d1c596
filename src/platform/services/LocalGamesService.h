#pragma once
// The local games service: sign-in succeeds unless the device is offline; scores are kept in
// a JSON file (best score per user and leaderboard), {"<leaderboard id>": {"<user>": score}}.
// The leaderboard screen is logged and exposed through showing() until closed.
#include <filesystem>
#include <vector>

#include "services/GamesService.h"

namespace engine::services {

class LocalGamesService : public GamesService {
public:
    // "leaderboards.json" in the data folder unless given.
    explicit LocalGamesService(std::filesystem::path file = {});

    void Authenticate(std::function<void(bool)> done) override;
    bool authenticated() const override { return signedIn_; }
    std::string localUserId() const override { return signedIn_ ? userId_ : std::string(); }
    void ReportScore(const std::string& leaderboardId, int64_t score, std::function<void(bool)> done) override;
    void ShowLeaderboard(const std::string& leaderboardId) override;
    std::optional<LeaderboardView> showing() const override { return showing_; }
    void CloseLeaderboard() override { showing_.reset(); }
    void Tick(double realDt) override;

    LeaderboardView Read(const std::string& leaderboardId) const;

private:
    bool Record(const std::string& leaderboardId, int64_t score);

    std::filesystem::path file_;
    bool signedIn_ = false;
    std::string userId_;
    std::vector<std::function<void()>> due_;  // completions for the next frame
    std::optional<LeaderboardView> showing_;
};

}  // namespace engine::services
