/*
 * Counts milliseconds from 0001-01-01, converts that count to and from calendar fields, and reads
 * and writes it as text. Only the count is stored, so the accessors work out their field on
 * demand. FromCivil does no checking; Parse therefore tests the date and time ranges before
 * calling it. The current culture is a plain global that picks the form ToString writes by
 * default, while Parse takes both forms whatever the culture is.
 */
#include "core/DateTime.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace engine {

namespace {

CultureKind g_culture = CultureKind::Invariant;

// Days from 0001-01-01 for a proleptic Gregorian date (after Howard Hinnant's algorithm).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, so the leap day comes last and one formula fits the month
    // lengths. For 1970-01-01, y becomes 1969, era 4, yoe 369, doy 306 and doe 135080, which gives
    // day 719162; 0001-01-01 gives 0.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468 + 719162;  // shift epoch to 0001-01-01
}

void CivilFromDays(int64_t z, int& y, int& m, int& d) {
    // Inverse of DaysFromCivil. Day 0 becomes z 306, so yoe is 0, doy 306 and mp 10, which reads
    // back as day 1 of month 1 and, with the year moved on for January, year 1.
    z += 719468 - 719162;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t yy = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yy + (m <= 2));
}

constexpr int64_t kMsPerDay = 86400000;

bool ValidDate(int y, int m, int d) {
    static const int dim[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1) return false;
    bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return d <= dim[m - 1] + (m == 2 && leap ? 1 : 0);
}

// A tiny cursor over the text for the parser.
struct Cursor {
    std::string_view s;
    size_t i = 0;
    void skipSpaces() {
        while (i < s.size() && s[i] == ' ') ++i;
    }
    bool end() const { return i >= s.size(); }
    bool eat(char c) {
        if (i < s.size() && s[i] == c) {
            ++i;
            return true;
        }
        return false;
    }
    // Takes at most maxDigits digits and leaves further ones in the text; too few give none. The
    // callers ask for 7 at most, so v cannot overflow an int.
    std::optional<int> number(int minDigits, int maxDigits) {
        size_t start = i;
        int v = 0;
        while (i < s.size() && i - start < static_cast<size_t>(maxDigits) && s[i] >= '0' && s[i] <= '9')
            v = v * 10 + (s[i++] - '0');
        if (i - start < static_cast<size_t>(minDigits)) return std::nullopt;
        return v;
    }
};

}  // namespace

CultureKind Culture::Current() { return g_culture; }
void Culture::SetCurrent(CultureKind c) { g_culture = c; }

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    // Time fields are simply added up, so hour 24 would land on midnight of the next day.
    int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    return DateTime(days * kMsPerDay + ((hour * 60LL + minute) * 60LL + second) * 1000LL + millisecond);
}

DateTime DateTime::UtcNow() {
    using namespace std::chrono;
    int64_t unixMs = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    return DateTime(DaysFromCivil(1970, 1, 1) * kMsPerDay + unixMs);
}

DateTime DateTime::Now() {
    // std::time counts whole seconds, so the milliseconds are zero here, unlike in UtcNow.
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return FromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
}

int DateTime::Year() const {
    int y, m, d;
    CivilFromDays(ms_ / kMsPerDay, y, m, d);
    return y;
}
int DateTime::Month() const {
    int y, m, d;
    CivilFromDays(ms_ / kMsPerDay, y, m, d);
    return m;
}
int DateTime::Day() const {
    int y, m, d;
    CivilFromDays(ms_ / kMsPerDay, y, m, d);
    return d;
}
// The remainders rely on a count of zero or more, that is, no date before year 1.
int DateTime::Hour() const { return static_cast<int>((ms_ % kMsPerDay) / 3600000); }
int DateTime::Minute() const { return static_cast<int>((ms_ % 3600000) / 60000); }
int DateTime::Second() const { return static_cast<int>((ms_ % 60000) / 1000); }
int DateTime::Millisecond() const { return static_cast<int>(ms_ % 1000); }
int DateTime::DayOfYear() const {
    return static_cast<int>(ms_ / kMsPerDay - DaysFromCivil(Year(), 1, 1)) + 1;
}

DateTime DateTime::AddSeconds(double s) const { return DateTime(ms_ + static_cast<int64_t>(std::llround(s * 1000.0))); }

double DateTime::SecondsSince(const DateTime& other) const { return static_cast<double>(ms_ - other.ms_) / 1000.0; }

std::string DateTime::ToString(CultureKind c) const {
    char buf[48];
    if (c == CultureKind::Invariant) {
        std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", Month(), Day(), Year(), Hour(), Minute(),
                      Second());
    } else {
        // Hours 0 and 12 both leave 0 and are written as 12: 00:05:00 becomes 12:05:00 AM, and
        // 18:05:09 becomes 6:05:09 PM.
        int h = Hour() % 12;
        if (h == 0) h = 12;
        std::snprintf(buf, sizeof buf, "%d/%d/%04d %d:%02d:%02d %s", Month(), Day(), Year(), h, Minute(), Second(),
                      Hour() < 12 ? "AM" : "PM");
    }
    return buf;
}

std::string DateTime::ToIso() const {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", Year(), Month(), Day(), Hour(), Minute(),
                  Second(), Millisecond());
    return buf;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    Cursor c{text};
    c.skipSpaces();
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, se = 0, ms = 0;
    auto first = c.number(1, 4);
    if (!first) return std::nullopt;
    if (c.eat('-')) {  // ISO year-month-day
        y = *first;
        auto m1 = c.number(1, 2);
        if (!m1 || !c.eat('-')) return std::nullopt;
        auto d1 = c.number(1, 2);
        if (!d1) return std::nullopt;
        mo = *m1;
        d = *d1;
    } else if (c.eat('/')) {  // month/day/year
        auto d1 = c.number(1, 2);
        if (!d1 || !c.eat('/')) return std::nullopt;
        auto y1 = c.number(4, 4);
        if (!y1) return std::nullopt;
        mo = *first;
        d = *d1;
        y = *y1;
    } else {
        return std::nullopt;  // a bare time such as "00:00:00" names no date
    }
    // Without this check 2025-02-30 would come out as March 2, since the day arithmetic rolls
    // over.
    if (!ValidDate(y, mo, d)) return std::nullopt;
    // A date alone, even with spaces after it, keeps the time 00:00:00; anything more must give at
    // least hours and minutes.
    if (c.eat('T') || (c.skipSpaces(), !c.end())) {
        auto h1 = c.number(1, 2);
        if (!h1 || !c.eat(':')) return std::nullopt;
        auto mi1 = c.number(2, 2);
        if (!mi1) return std::nullopt;
        h = *h1;
        mi = *mi1;
        if (c.eat(':')) {
            auto s1 = c.number(2, 2);
            if (!s1) return std::nullopt;
            se = *s1;
            if (c.eat('.')) {
                // The digit count sets the scale: ".5" is 5 with one digit, so 500 ms, and
                // ".1234567" is cut to 123 ms.
                size_t start = c.i;
                auto frac = c.number(1, 7);
                if (!frac) return std::nullopt;
                size_t digits = c.i - start;
                double f = *frac / std::pow(10.0, static_cast<double>(digits));
                ms = static_cast<int>(f * 1000.0);
            }
        }
        c.skipSpaces();
        // 12 AM becomes 0, 12 PM stays 12 and 6 PM becomes 18; with a suffix, hours 0 and 13 are
        // refused.
        if (c.eat('A') || c.eat('a')) {
            if (!(c.eat('M') || c.eat('m')) || h < 1 || h > 12) return std::nullopt;
            if (h == 12) h = 0;
        } else if (c.eat('P') || c.eat('p')) {
            if (!(c.eat('M') || c.eat('m')) || h < 1 || h > 12) return std::nullopt;
            if (h != 12) h += 12;
        }
        // The Z is accepted but converts nothing.
        c.eat('Z');
        c.skipSpaces();
        if (!c.end() || h > 23 || mi > 59 || se > 59) return std::nullopt;
    }
    return FromCivil(y, mo, d, h, mi, se, ms);
}

std::string FormatNumber(double v) {
    char buf[40];
    // Without a precision, to_chars writes the shortest text that reads back as the same value.
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, p);
}

std::string FormatNumber(float v) {
    char buf[40];
    // Kept apart from the double overload, because 0.1f widened to double would print as
    // 0.10000000149011612.
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, p);
}

std::optional<int> ParseInt(std::string_view text) {
    int v = 0;
    const char* b = text.data();
    const char* e = text.data() + text.size();
    // from_chars takes no leading plus, so it is skipped here. Text left over, as in "12a", or a
    // value too large for int gives none.
    if (b != e && *b == '+') ++b;
    auto [p, ec] = std::from_chars(b, e, v);
    if (ec != std::errc() || p != e || b == e) return std::nullopt;
    return v;
}

std::optional<double> ParseDouble(std::string_view text) {
    // from_chars ignores the process locale, so a comma locale cannot change how numbers read.
    const char* b = text.data();
    const char* e = text.data() + text.size();
    if (b != e && *b == '+') ++b;
    double v = 0;
    auto [p, ec] = std::from_chars(b, e, v);
    // from_chars also reads "inf" and "nan", which isfinite turns down.
    if (ec != std::errc() || p != e || b == e || !std::isfinite(v)) return std::nullopt;
    return v;
}

}  // namespace engine
