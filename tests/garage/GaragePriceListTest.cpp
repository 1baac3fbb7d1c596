// The garage's catalogue: every key once with its price, and what a missing key gives.
#include <gtest/gtest.h>

#include <algorithm>

#include "garage/GaragePriceList.h"

namespace {

// Pins the garage's price catalogue by its size, a sample of keys with their prices and its
// dearest entry, then checks that keys close to real ones find nothing.
TEST(GaragePriceListTest, TheCatalogueHoldsEveryKeyOnceWithItsPrice) {
    const auto& list = GaragePriceList::Get();
    // The rows below are only a sample, so a key added or lost elsewhere shows up in this count.
    EXPECT_EQ(list.size(), 328u);
    struct Row {
        const char* key;
        int price;
    };
    const Row rows[] = {
        {"rc_Cage_905", 259},      {"nuke_Cage_905", 500},     {"ar_Frame_7", 30000},     {"ve1v_wraps11", 200000},
        {"rc_Cage_0", 10},         {"handBrake_0", 10},        {"disk_0", 10},            {"tail_0", 10},
        {"vudi_Frame_0", 10},      {"aeroNo_0", 10},           {"ninja_wraps0", 10},      {"tail_2", 10},
        {"swingArm_0", 500},       {"swingArm_1", 5000},       {"sub_cage_stock", 60},    {"vudi_Cage_StunterX", 360},
        {"airInTake7", 55000},     {"ecu6", 12999},            {"exhaust_8", 599},        {"sprocket_tex_14", 4000},
        {"12sbar9", 150},          {"paint_body", 1000},       {"paint_cage", 100},       {"s800_stock", 100},
        {"rc_wraps14", 100},       {"ninja_rim_wraps13", 1000}, {"ar_rim_wraps8", 5000},  {"chopper_wraps7", 100000},
        {"ff_helmet_13", 50000},   {"moto_helmet_8", 4000},    {"oufit_13", 50000},       {"motoAttach3", 2000},
        {"rz_tank_1", 50},         {"remove_fairing", 150},    {"nuke_wraps4", 1223},     {"zbr_wraps9", 120000},
    };
    // Find returns an optional, and an empty one never equals a price, so a missing key fails here
    // without being dereferenced.
    for (const Row& r : rows) EXPECT_EQ(list.Find(r.key), r.price) << r.key;
    const auto highest = std::max_element(list.entries().begin(), list.entries().end(),
                                          [](const auto& a, const auto& b) { return a.second < b.second; });
    EXPECT_EQ(highest->first, "ve1v_wraps11");
}

// Most of these are near misses: "Rc_Cage_0" differs from "rc_Cage_0" only in case, and
// "rc_wraps15" follows the existing "rc_wraps14". A missing key gives an empty optional, which
// cannot be mistaken for a price of 0.
TEST(GaragePriceListTest, KeysTheCatalogueLacksHaveNoPrice) {
    const auto& list = GaragePriceList::Get();
    for (const char* key : {"rz_tank_0", "nuke_Cage_StunterX", "Rc_Cage_0", "ecu7", "", "rc_wraps15"})
        EXPECT_FALSE(list.Find(key).has_value()) << key;
}

}  // namespace
