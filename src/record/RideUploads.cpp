#include "record/RideUploads.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <set>
#include <system_error>

#include "ServerCommunication/Reply.h"
#include "ServerCommunication/WebServices.h"
#include "ServerCommunication/WebURL.h"
#include "device/Folders.h"
#include "menu/MainmenuManager.h"
#include "menu/Notices.h"
#include "menu/analytics_manager.h"
#include "store/AtomicFile.h"

namespace fs = std::filesystem;

namespace RideUploads {

fs::path PendingFolder() { return engine::device::Folders::DataFolder() / "pending_rides"; }

std::vector<fs::path> PendingFiles() {
    std::vector<fs::path> out;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(PendingFolder(), ec))
        if (e.is_regular_file() && e.path().extension() == ".json") out.push_back(e.path());
    // The names begin with the time they were kept, so their order is the rides' order.
    std::sort(out.begin(), out.end());
    return out;
}

namespace {

// The files an upload of this run is sending, so a resend of earlier runs' files leaves them be.
std::set<fs::path>& InFlight() {
    static std::set<fs::path> files;
    return files;
}

// A name that sorts by the time it was made: milliseconds since 1970, then a counter.
fs::path NewPendingFile() {
    static std::atomic<unsigned> counter{0};
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::system_clock::now().time_since_epoch())
                        .count();
    return PendingFolder() / fmt::format("{:016d}-{:04d}.json", ms, counter++ % 10000);
}

fs::path Keep(const std::string& wrapper) {
    std::error_code ec;
    fs::create_directories(PendingFolder(), ec);
    fs::path file = NewPendingFile();
    if (!engine::store::AtomicFile::Write(file, wrapper, 0600)) {
        engine::log::Warn("ride upload: the ride could not be kept in {}; it is sent from memory only", file.string());
        return {};
    }
    InFlight().insert(file);
    return file;
}

void Drop(const fs::path& file) {
    if (file.empty()) return;
    std::error_code ec;
    fs::remove(file, ec);
    InFlight().erase(file);
}

// Posts until the server has answered; true when it took the ride.
engine::Routine PostUntilAnswered(std::string wrapper, fs::path file) {
    bool reported = false;
    for (size_t attempt = 0;; ++attempt) {
        auto request = Web::Json(WebURL::saveridedata, wrapper);
        co_await request;
        // A reply of the server's own (not a gateway or a stall) is its answer; anything else
        // may go through later.
        const bool answered = !request.failed() || (request.responseCode() >= 400 && request.responseCode() < 500);
        if (answered) {
            Reply reply(request);
            if (reply.succeeded())
                engine::log::Debug("ride upload: taken by the server");
            else
                engine::log::Warn("ride upload: the server refused the ride ({}); it is not sent again",
                                  reply.JsonText("result").value_or(request.error().empty() ? "no result" : request.error()));
            Drop(file);
            if (MainmenuManager::onlineRecordData == wrapper) MainmenuManager::onlineRecordData.clear();
            co_return;
        }
        if (!reported) {
            // The player hears of it once; the resends go on quietly.
            WWWErrorHandler::InternetIssue(request.error());
            analytics_manager::ErrorLoger(7);
            reported = true;
        }
        const float delay = retryDelays.empty() ? 30.0f : retryDelays[std::min(attempt, retryDelays.size() - 1)];
        engine::log::Info("ride upload: {} failed ({}); sending again in {} s", WebURL::saveridedata, request.error(), delay);
        co_await engine::WaitForSecondsRealtime{delay};
    }
}

}  // namespace

engine::Routine SaveRideData(std::string JsonArray) {
    fs::path file = Keep(JsonArray);
    co_await PostUntilAnswered(std::move(JsonArray), std::move(file));
}

engine::Routine SendPending(fs::path file) {
    auto text = engine::store::AtomicFile::Read(file);
    if (!text) {
        engine::log::Warn("ride upload: the kept ride {} cannot be read; it stays where it is", file.string());
        co_return;
    }
    co_await PostUntilAnswered(std::move(*text), std::move(file));
}

engine::Routine ResumePending(engine::Component* owner) {
    auto files = PendingFiles();
    if (files.empty()) co_return;
    while (!WebServices::login_status) co_await engine::NextFrame{};
    std::erase_if(files, [](const fs::path& f) { return InFlight().count(f) > 0; });
    if (files.empty()) co_return;
    engine::log::Info("ride upload: sending {} ride(s) kept from an earlier run", files.size());
    for (auto& f : files) {
        InFlight().insert(f);
        owner->StartCoroutine(SendPending(f));
    }
}

engine::Routine SendToServer(std::string JsonArray, std::function<void(bool)> whenDone) {
    auto request = Web::Json(WebURL::rideSave, JsonArray);
    co_await request;
    if (request.failed()) {
        WWWErrorHandler::InternetIssue(request.error());
        if (whenDone) whenDone(false);
        co_return;
    }
    Reply reply(request);
    if (whenDone) whenDone(reply.succeeded());
}

}  // namespace RideUploads
