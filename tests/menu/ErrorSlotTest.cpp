// The error slot: table texts, out-of-range codes and overwriting.
#include <gtest/gtest.h>

#include "menu/ErrorTable.h"
#include "menu/analytics_manager.h"

// Writes codes to the static error slot one after another without a reset between them, so each
// pass also shows that a new code replaces the last. Codes 0 and 32 have texts, while -1 and 33
// fall just outside the table. Code 40 is also the reset value, but logging it still sets
// errorNoted.
TEST(ErrorSlotTest, CodesReadTheirTextsAndOthersAreInvalid) {
    analytics_manager::ResetClassState();
    EXPECT_EQ(analytics_manager::errorCode, 40);
    EXPECT_FALSE(analytics_manager::errorNoted);
    struct Case {
        int code;
        const char* text;
    };
    for (Case c : {Case{0, "popup power up error on purchase"}, Case{15, "out of coupens"},
                   Case{29, "challnege seriess saving failed"}, Case{32, "check internet connectivity"},
                   Case{33, "INVALID ERROR CODE"}, Case{-1, "INVALID ERROR CODE"}, Case{40, "INVALID ERROR CODE"}}) {
        analytics_manager::ErrorLoger(c.code);
        EXPECT_EQ(analytics_manager::errorDetail, c.text);
        EXPECT_EQ(analytics_manager::errorCode, c.code);
        EXPECT_TRUE(analytics_manager::errorNoted);
    }
    analytics_manager::ResetClassState();
}
