#pragma once
// Date-times and their text forms. The game writes date-times kept as text (preferences, bike
// service ends) in the current culture's general form and reads them back with a tolerant
// parser that takes both cultures' forms and ISO year-month-day texts, so texts written before
// the culture switch at start-up still read.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class CultureKind {
    Invariant,  // 07/04/2025 18:05:09
    EnUS,       // 7/4/2025 6:05:09 PM
};

class Culture {
public:
    static CultureKind Current();
    static void SetCurrent(CultureKind c);
};

// Whole and fractional seconds since 0001-01-01 00:00:00, no time zone (the game compares
// server times with server times).
class DateTime {
public:
    DateTime() = default;
    static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              int millisecond = 0);
    // The device clock, local time. Only the offer timers and sale dates may use it.
    static DateTime Now();
    static DateTime UtcNow();

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    int DayOfYear() const;

    DateTime AddSeconds(double s) const;
    DateTime AddDays(double d) const { return AddSeconds(d * 86400.0); }
    // this - other, in seconds.
    double SecondsSince(const DateTime& other) const;
    int64_t ticksMs() const { return ms_; }

    auto operator<=>(const DateTime&) const = default;

    // General date-time text of the given (default: current) culture.
    std::string ToString() const { return ToString(Culture::Current()); }
    std::string ToString(CultureKind c) const;
    // ISO 8601 with milliseconds and a trailing Z, as the server writes.
    std::string ToIso() const;

    // Reads "M/d/yyyy h:mm:ss [AM|PM]", "MM/dd/yyyy HH:mm:ss", "yyyy-MM-dd[ T]HH:mm:ss[.fff][Z]" and
    // dates without a time. A text that is only a time ("00:00:00") or anything else gives none.
    static std::optional<DateTime> Parse(std::string_view text);

private:
    explicit DateTime(int64_t ms) : ms_(ms) {}
    int64_t ms_ = 0;
};

// "00:00:00" stands for "no date-time" in the texts the game keeps.
inline bool IsNoneTime(std::string_view text) { return text == "00:00:00"; }

// Numbers as text: a point for decimals, no group separators, in both cultures.
std::string FormatNumber(double v);
std::string FormatNumber(float v);
std::optional<int> ParseInt(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

}  // namespace engine
