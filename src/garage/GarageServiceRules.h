#pragma once
// Bike service by wear: the wear count that prices both services, the timed service's length,
// the instant service's coupon price, the countdown text and the fresh bike a finished service
// leaves. No engine in here, so the tables can be tested without a scene.
#include <string>

struct BikeObject;

class GarageServiceRules {
public:
    // int(bikeHealth * 25 / healthDecRate) in single precision, truncated; a rate of 0 or less
    // is first stored as 0.01 in the record, as every reader of the rate does.
    static int WearCount(BikeObject& bike);
    // Seconds of the free timed service: 60 for no wear to speak of, up to 1800.
    static int TimedLength(int wearCount);
    // Coupons of the instant service; 0 when it is not offered (no wear to speak of).
    static int InstantPrice(int wearCount);
    // "HH:MM:SS" of the whole seconds left; the hours are the total, so a day shows as 24.
    static std::string CountdownText(double seconds);
    // What every finished service leaves: not on service, no time left, no wear.
    static void MakeFresh(BikeObject& bike);
};
