/*
 * Gives the system time, or a held time while one is set, and formats times as UTC text.
 */
#include "server/ServerClock.h"

#include <ctime>
#include <spdlog/fmt/fmt.h>

namespace gameserver {

ServerClock::TimePoint ServerClock::Now() const {
    std::lock_guard lock(mutex_);
    // Test and dereference share one lock, so a concurrent Release() cannot empty the value
    // between them.
    return frozen_ ? *frozen_ : std::chrono::system_clock::now();
}

void ServerClock::Freeze(TimePoint at) {
    std::lock_guard lock(mutex_);
    frozen_ = at;
}

void ServerClock::Release() {
    std::lock_guard lock(mutex_);
    frozen_.reset();
}

std::string ServerClock::Format(TimePoint at) {
    std::time_t t = std::chrono::system_clock::to_time_t(at);
    std::tm tm{};
    gmtime_r(&t, &tm);
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", tm.tm_mon + 1, tm.tm_mday, tm.tm_year + 1900,
                       tm.tm_hour, tm.tm_min, tm.tm_sec);
}

}  // namespace gameserver
