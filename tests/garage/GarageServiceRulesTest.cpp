// The service prices by wear, the countdown text and the fresh bike, without a scene.
#include <gtest/gtest.h>

#include "garage/GarageServiceRules.h"
#include "menu/Records.h"

namespace {

TEST(GarageServiceRulesTest, WearCountSelectsLengthAndPrice) {
    struct Case {
        int c, seconds, coupons;
    };
    // A rate of 25 makes the wear count the health itself, so each band's edge is exact.
    const Case cases[] = {{0, 60, 0},     {25, 600, 1},    {100, 600, 1},   {101, 900, 2},  {200, 900, 2},
                          {201, 1200, 5}, {300, 1200, 5}, {301, 1500, 8}, {400, 1500, 8}, {401, 1800, 10}};
    for (const Case& k : cases) {
        BikeObject bike;
        bike.healthDecRate = 25;
        bike.bikeHealth = static_cast<float>(k.c);
        const int c = GarageServiceRules::WearCount(bike);
        EXPECT_EQ(c, k.c);
        EXPECT_EQ(GarageServiceRules::TimedLength(c), k.seconds) << "c = " << k.c;
        EXPECT_EQ(GarageServiceRules::InstantPrice(c), k.coupons) << "c = " << k.c;
    }
    // The garage's own example: wear 0.05 at rate 0.05 is a count of 25 (or just under).
    BikeObject example;
    example.bikeHealth = 0.05f;
    example.healthDecRate = 0.05f;
    const int c = GarageServiceRules::WearCount(example);
    EXPECT_EQ(GarageServiceRules::TimedLength(c), 600);
    EXPECT_EQ(GarageServiceRules::InstantPrice(c), 1);
}

TEST(GarageServiceRulesTest, ARateOfNothingReadsAsAHundredthAndIsStored) {
    for (float rate : {0.0f, -0.3f}) {
        BikeObject bike;
        bike.bikeHealth = 0.5f;
        bike.healthDecRate = rate;
        EXPECT_EQ(GarageServiceRules::WearCount(bike), 1250);
        EXPECT_FLOAT_EQ(bike.healthDecRate, 0.01f);
    }
    // Wear too slight to count still gets the short timed service, but no instant offer.
    BikeObject slight;
    slight.bikeHealth = 0.001f;
    slight.healthDecRate = 0.25f;
    EXPECT_EQ(GarageServiceRules::WearCount(slight), 0);
}

TEST(GarageServiceRulesTest, CountdownShowsTotalHours) {
    const std::pair<double, const char*> cases[] = {{600, "00:10:00"},     {599.7, "00:09:59"}, {59, "00:00:59"},
                                                    {3600, "01:00:00"},    {86399, "23:59:59"}, {90061, "25:01:01"},
                                                    {360000, "100:00:00"}, {0, "00:00:00"},     {-4, "00:00:00"}};
    for (auto [seconds, text] : cases) EXPECT_EQ(GarageServiceRules::CountdownText(seconds), text) << seconds;
}

TEST(GarageServiceRulesTest, AFinishedServiceLeavesTheBikeFresh) {
    BikeObject bike;
    bike.onService = 1;
    bike.bikeServiceTime = 42;
    bike.bikeHealth = 0.7f;
    bike.healthDecRate = 0;
    bike.expectedTimeToEndService = "07/04/2025 18:05:09";
    GarageServiceRules::MakeFresh(bike);
    EXPECT_EQ(bike.onService, 0);
    EXPECT_EQ(bike.bikeServiceTime, 0);
    EXPECT_EQ(bike.bikeHealth, 0);
    EXPECT_FLOAT_EQ(bike.healthDecRate, 0.01f);
}

}  // namespace
