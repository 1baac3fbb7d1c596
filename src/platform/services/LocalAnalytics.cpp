/*
 * Turns each event into one line of JSON and appends it to a file that is opened and closed again
 * for every event.
 */
#include "services/LocalAnalytics.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>
#include <ctime>

#include "core/Log.h"
#include "device/Folders.h"

namespace engine::services {

namespace {

std::string UtcNow() {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t t = system_clock::to_time_t(now);
    // The remainder of the epoch count gives the milliseconds: 1714557600123 % 1000 is 123. They
    // are padded to three digits below, so 7 prints as .007.
    auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[40];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%S", &tm);
    char out[48];
    std::snprintf(out, sizeof out, "%s.%03dZ", buf, static_cast<int>(ms));
    return out;
}

}  // namespace

LocalAnalytics::LocalAnalytics(std::filesystem::path file)
    : file_(file.empty() ? device::Folders::DataFolder() / "analytics.jsonl" : std::move(file)) {}

void LocalAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParam>& params) {
    // The ordered type keeps keys as inserted, where plain json would sort them. A parameter name
    // given twice keeps its first place and takes the last value.
    nlohmann::ordered_json line;
    line["time"] = UtcNow();
    line["event"] = name;
    nlohmann::ordered_json p = nlohmann::ordered_json::object();
    for (const auto& param : params) {
        if (const auto* i = std::get_if<int64_t>(&param.value)) p[param.name] = *i;
        else p[param.name] = std::get<std::string>(param.value);
    }
    line["params"] = std::move(p);
    // With the replace handler, invalid UTF-8 in a name or value becomes a replacement character;
    // the default handler would throw.
    std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
    log::Debug("analytics: {}", name);

    std::FILE* f = std::fopen(file_.c_str(), "ae");
    bool ok = f && std::fwrite(text.data(), 1, text.size(), f) == text.size();
    // Buffered text may reach the disk only at fclose, so a failure here counts as a failed write
    // too.
    if (f && std::fclose(f) != 0) ok = false;
    if (!ok && !warned_) {
        // Analytics must never disturb play; say it once.
        warned_ = true;
        log::Warn("cannot append analytics events to {}", file_.string());
    }
}

}  // namespace engine::services
