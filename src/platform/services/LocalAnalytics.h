#pragma once
// The local analytics client: each event is appended to a file as one JSON line,
//   {"time":"2024-05-01T10:00:00.123Z","event":"GyroFilled","params":{"mode":"x","daysInt":3}}
// written and flushed at once so that a crash keeps every event logged before it.
#include <filesystem>

#include "services/Analytics.h"

namespace engine::services {

class LocalAnalytics : public Analytics {
public:
    // "analytics.jsonl" in the data folder unless given.
    explicit LocalAnalytics(std::filesystem::path file = {});
    void LogEvent(const std::string& name, const std::vector<AnalyticsParam>& params = {}) override;
    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path file_;
    bool warned_ = false;
};

}  // namespace engine::services
