#pragma once
// The server's clock. Every timer that gates play reads it, so tests can stop it at a known time.
#include <chrono>
#include <mutex>
#include <optional>
#include <string>

namespace gameserver {

class ServerClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    TimePoint Now() const;
    // Holds the clock at `at` until Release(); for tests.
    void Freeze(TimePoint at);
    void Release();

    // Date-time text as the client's culture parser reads it: month/day/year with two-digit
    // month and day and a 24-hour time with seconds, in UTC ("07/04/2025 18:05:09").
    static std::string Format(TimePoint at);
    std::string NowText() const { return Format(Now()); }

private:
    mutable std::mutex mutex_;
    std::optional<TimePoint> frozen_;
};

}  // namespace gameserver
