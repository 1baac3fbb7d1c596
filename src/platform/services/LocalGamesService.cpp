/*
 * Signs in a local user and keeps best scores by reading and rewriting a JSON file. A score is
 * recorded inside the ReportScore call, while its answer, like that of sign-in, waits in due_
 * until Tick. The file is loaded afresh for every report and view, so no copy of the boards stays
 * in memory. Sign-in has to finish before a score is reported, since it sets the user id that
 * scores are stored under.
 */
#include "services/LocalGamesService.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "core/Log.h"
#include "device/Device.h"
#include "device/Folders.h"
#include "store/AtomicFile.h"

namespace engine::services {

using nlohmann::json;

namespace {

json LoadBoards(const std::filesystem::path& file) {
    auto text = store::AtomicFile::Read(file);
    if (!text) return json::object();
    json j = json::parse(*text, nullptr, false);
    // A damaged file is moved aside before an empty set is returned, because the next Record
    // writes to the same path and would replace its content.
    if (j.is_discarded() || !j.is_object()) {
        auto aside = store::AtomicFile::SetAside(file);
        log::Error("leaderboard file {} is unreadable; set aside as {}", file.string(), aside.string());
        return json::object();
    }
    return j;
}

}  // namespace

LocalGamesService::LocalGamesService(std::filesystem::path file)
    : file_(file.empty() ? device::Folders::DataFolder() / "leaderboards.json" : std::move(file)) {}

void LocalGamesService::Authenticate(std::function<void(bool)> done) {
    // The connection is tested when Tick runs this, so authenticated() stays unchanged until then.
    due_.push_back([this, done = std::move(done)] {
        bool ok = device::Device::InternetReachable();
        if (ok) {
            signedIn_ = true;
            userId_ = "local-" + device::Device::InstallId().substr(0, 12);
            log::Info("games service: signed in as {}", userId_);
        } else {
            log::Info("games service: sign-in failed, no internet");
        }
        if (done) done(ok);
    });
}

void LocalGamesService::ReportScore(const std::string& leaderboardId, int64_t score, std::function<void(bool)> done) {
    // The test order keeps Record from running without a user id. The result is fixed here, so a
    // sign-in that completes before the next Tick does not rescue the score.
    bool ok = signedIn_ && Record(leaderboardId, score);
    if (!signedIn_) log::Info("games service: score {} for {} dropped, not signed in", score, leaderboardId);
    due_.push_back([done = std::move(done), ok] {
        if (done) done(ok);
    });
}

bool LocalGamesService::Record(const std::string& leaderboardId, int64_t score) {
    json boards = LoadBoards(file_);
    json& board = boards[leaderboardId];
    if (!board.is_object()) board = json::object();
    json& best = board[userId_];
    // Only a higher score replaces the stored one: with 120 stored, 90 leaves it and 150 replaces
    // it. The answer reports whether the file was written, not whether the score was a new best.
    if (!best.is_number_integer() || best.get<int64_t>() < score) best = score;
    return store::AtomicFile::Write(file_, boards.dump(1, ' ', false, json::error_handler_t::replace));
}

LeaderboardView LocalGamesService::Read(const std::string& leaderboardId) const {
    LeaderboardView view{leaderboardId, {}};
    json boards = LoadBoards(file_);
    if (auto it = boards.find(leaderboardId); it != boards.end() && it->is_object())
        for (auto& [user, score] : it->items())
            if (score.is_number_integer()) view.entries.emplace_back(user, score.get<int64_t>());
    // Equal scores stay in user id order, since nlohmann::json keeps object keys sorted and the
    // sort is stable.
    std::stable_sort(view.entries.begin(), view.entries.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    return view;
}

void LocalGamesService::ShowLeaderboard(const std::string& leaderboardId) {
    showing_ = Read(leaderboardId);
    log::Info("games service: leaderboard {} ({} entries{})", leaderboardId, showing_->entries.size(),
              showing_->entries.empty() ? "" : fmt::format(", best {}", showing_->entries.front().second));
}

void LocalGamesService::Tick(double) {
    auto due = std::move(due_);
    due_.clear();
    for (auto& f : due) f();
}

}  // namespace engine::services
