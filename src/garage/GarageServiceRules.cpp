/*
 * Prices a service by wear: a bike's health and rate become one wear count, and a shared band
 * table turns that count into a timed length or a coupon price. Both lookups handle a count of
 * exactly 0 before they read the table.
 */
#include "garage/GarageServiceRules.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

#include "menu/Records.h"

int GarageServiceRules::WearCount(BikeObject& bike) {
    if (bike.healthDecRate <= 0) bike.healthDecRate = 0.01f;
    const float c = bike.bikeHealth * 25.0f / bike.healthDecRate;
    // Overflow to infinity counts as 1000, which lands in the worst band; NaN fails the comparison
    // and gives 0.
    if (!std::isfinite(c)) return c > 0 ? 1000 : 0;
    return static_cast<int>(std::clamp(c, -1e6f, 1e6f));
}

namespace {
// Upper bound of the wear count, timed length, instant price.
struct Band {
    int upTo;
    int seconds;
    int coupons;
};
constexpr Band kBands[] = {{100, 600, 1}, {200, 900, 2}, {300, 1200, 5}, {400, 1500, 8}};
// Returned when no bound matches, so its upTo is never compared: 400 still costs 8 coupons, 401
// costs 10.
constexpr Band kWorst{0, 1800, 10};

const Band& BandOf(int c) {
    for (const Band& b : kBands)
        if (c <= b.upTo) return b;
    return kWorst;
}
}  // namespace

int GarageServiceRules::TimedLength(int wearCount) { return wearCount == 0 ? 60 : BandOf(wearCount).seconds; }

int GarageServiceRules::InstantPrice(int wearCount) { return wearCount == 0 ? 0 : BandOf(wearCount).coupons; }

std::string GarageServiceRules::CountdownText(double seconds) {
    const long long whole = seconds > 0 ? static_cast<long long>(seconds) : 0;
    return fmt::format("{:02}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

void GarageServiceRules::MakeFresh(BikeObject& bike) {
    bike.onService = 0;
    bike.bikeServiceTime = 0;
    bike.bikeHealth = 0;
    if (bike.healthDecRate <= 0) bike.healthDecRate = 0.01f;
}
