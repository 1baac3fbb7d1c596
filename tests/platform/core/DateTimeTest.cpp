// Date-time texts in both cultures and the tolerant parser.
#include <gtest/gtest.h>

#include "core/DateTime.h"

using namespace engine;

// The US form leaves month, day and hour unpadded but keeps two digits for minutes and seconds.
TEST(DateTimeTest, GeneralFormOfEachCulture) {
    DateTime t = DateTime::FromCivil(2025, 7, 4, 18, 5, 9);
    EXPECT_EQ(t.ToString(CultureKind::Invariant), "07/04/2025 18:05:09");
    EXPECT_EQ(t.ToString(CultureKind::EnUS), "7/4/2025 6:05:09 PM");
    // Both twelves of the 12-hour clock are covered: hour 0 is written as 12 AM here, and hour 12
    // as 12 PM below.
    DateTime midnight = DateTime::FromCivil(2024, 12, 31, 0, 0, 1);
    EXPECT_EQ(midnight.ToString(CultureKind::EnUS), "12/31/2024 12:00:01 AM");
    EXPECT_EQ(DateTime::FromCivil(2024, 1, 2, 12, 30, 0).ToString(CultureKind::EnUS), "1/2/2024 12:30:00 PM");
}

TEST(DateTimeTest, ParserReadsEveryFormBothCulturesWrite) {
    struct Case {
        const char* text;
        DateTime expected;
    };
    const Case cases[] = {
        {"07/04/2025 18:05:09", DateTime::FromCivil(2025, 7, 4, 18, 5, 9)},
        {"7/4/2025 6:05:09 PM", DateTime::FromCivil(2025, 7, 4, 18, 5, 9)},
        {"12/31/2024 12:00:01 AM", DateTime::FromCivil(2024, 12, 31, 0, 0, 1)},
        {"2016-10-22T22:59:35.000Z", DateTime::FromCivil(2016, 10, 22, 22, 59, 35)},
        {"2016-10-22 22:59:35", DateTime::FromCivil(2016, 10, 22, 22, 59, 35)},
        {"2026-12-26", DateTime::FromCivil(2026, 12, 26)},
        {"2/29/2024 1:02:03 AM", DateTime::FromCivil(2024, 2, 29, 1, 2, 3)},
    };
    for (const auto& c : cases) {
        auto got = DateTime::Parse(c.text);
        ASSERT_TRUE(got.has_value()) << c.text;
        EXPECT_EQ(*got, c.expected) << c.text;
    }
    // Round trip: whatever ToString writes in either culture must be read back as the same moment.
    // A failed parse gives an empty optional, which also compares unequal to `t`.
    for (CultureKind k : {CultureKind::Invariant, CultureKind::EnUS}) {
        DateTime t = DateTime::FromCivil(2030, 11, 3, 23, 59, 58);
        EXPECT_EQ(DateTime::Parse(t.ToString(k)), t);
    }
}

TEST(DateTimeTest, NonesAndGarbageDoNotParse) {
    // Among these are a month 13, a 30 February, an hour 25, an unknown AM/PM mark and trailing
    // text after a valid time. Out-of-range parts are refused, not carried over into the next
    // unit.
    for (const char* bad : {"00:00:00", "", "null", "13/01/2025 10:00:00", "2/30/2023", "1/1/2025 25:00:00",
                            "1/1/2025 10:00:00 XM", "2025-01-01T10:00:00+junk"}) {
        EXPECT_FALSE(DateTime::Parse(bad).has_value()) << bad;
    }
    EXPECT_TRUE(IsNoneTime("00:00:00"));
}

TEST(DateTimeTest, ArithmeticAcrossDaysAndYears) {
    DateTime t = DateTime::FromCivil(2024, 12, 31, 23, 59, 30);
    // 45 s from 23:59:30 crosses minute, hour, day, month and year at once, ending at 00:00:15.
    DateTime u = t.AddSeconds(45);
    EXPECT_EQ(u, DateTime::FromCivil(2025, 1, 1, 0, 0, 15));
    EXPECT_DOUBLE_EQ(u.SecondsSince(t), 45.0);
    // 2024 is a leap year: 31 + 29 + 1 = 61.
    EXPECT_EQ(DateTime::FromCivil(2024, 3, 1).DayOfYear(), 61);
}

TEST(DateTimeTest, NumbersUsePointAndNoGroups) {
    EXPECT_EQ(FormatNumber(0.05f), "0.05");
    EXPECT_EQ(FormatNumber(1234567.0), "1234567");
    EXPECT_EQ(ParseInt("42"), 42);
    EXPECT_EQ(ParseInt("+7"), 7);
    // 2147483648 is one more than a 32-bit int can hold. It is refused instead of wrapping, and a
    // leading space is refused though a leading plus is fine.
    for (const char* bad : {"4.2", "", "12a", "2147483648", " 1"}) EXPECT_FALSE(ParseInt(bad).has_value()) << bad;
    EXPECT_DOUBLE_EQ(*ParseDouble("0.476191"), 0.476191);
    EXPECT_FALSE(ParseDouble("1,5").has_value());
}
