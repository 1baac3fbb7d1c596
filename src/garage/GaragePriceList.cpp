/*
 * Unrolls a compact table of price families into one sorted map from key to cash price, then
 * answers lookups from that map. A family is written either as a stem whose keys are numbered or
 * as a list of full keys, and the constructor turns both forms into plain map entries. The first
 * call of Get builds the list, and later calls return the same object. A price belongs to a
 * variant only through its position in the family, so the order within the table matters as much
 * as the amounts.
 */
#include "garage/GaragePriceList.h"

#include <initializer_list>
#include <vector>

#include "core/Log.h"

namespace {

// An empty stem is the mark of the second form: the constructor tests the stem alone to decide
// where a key comes from. The number of prices sets how many entries a family yields in either
// form.
struct Family {
    // Either a stem numbered from `first` ("rc_wraps" 0 -> "rc_wraps0"), or the keys themselves.
    std::string stem;
    // Added to the position of a price to form the number in its key; the families below all start
    // at 0.
    int first = 0;
    std::vector<std::string> keys;
    std::vector<int> prices;
};

// The braces fill Family by member order (stem, first, keys, prices), so reordering the members
// means changing both helpers.
Family Numbered(std::string stem, int first, std::vector<int> prices) { return {std::move(stem), first, {}, std::move(prices)}; }
// Needs at least as many keys as prices; a key beyond the last price never reaches the map and is
// then unknown to Find.
Family Named(std::vector<std::string> keys, std::vector<int> prices) { return {{}, 0, std::move(keys), std::move(prices)}; }

// Keys in catalogue order with their prices.
const std::vector<Family>& Catalogue() {
    // Append new variants at the end of a numbered family. A price inserted in the middle
    // renumbers those behind it: with one more amount in front of 59 in "sprocket_", the key
    // "sprocket_1" would no longer cost 59.
    static const std::vector<Family> families = {
        Named({"rc_Cage_0", "rc_Cage_1", "rc_Cage_2", "rc_Cage_3", "rc_Cage_4", "rc_Cage_5", "rc_Cage_Kevtek",
               "rc_Cage_905", "rc_Cage_Sickinnovation", "rc_Cage_StunterX"},
              {10, 100, 125, 150, 160, 165, 259, 259, 210, 210}),
        Named({"vudi_Cage_0", "vudi_Cage_1", "vudi_Cage_2", "vudi_Cage_3", "vudi_Cage_4", "vudi_Cage_5", "vudi_Cage_Kevtek",
               "vudi_Cage_905", "vudi_Cage_Sickinnovation", "vudi_Cage_StunterX"},
              {10, 210, 240, 250, 255, 260, 335, 335, 360, 360}),
        Named({"nuke_Cage_0", "nuke_Cage_1", "nuke_Cage_2", "nuke_Cage_3", "nuke_Cage_4", "nuke_Cage_5", "nuke_Cage_Kevtek",
               "nuke_Cage_905"},
              {10, 100, 125, 150, 160, 165, 500, 500}),
        Named({"sub_cage_stock", "stunt_sub_cage", "stunt_sub_cage_1", "sub_cage_sic"}, {60, 90, 120, 170}),
        Numbered("airInTake", 0, {60, 200, 500, 599, 3499, 20000, 35000, 55000}),
        Numbered("ecu", 0, {499, 999, 1499, 2299, 3599, 5999, 12999}),
        Numbered("exhaust_", 0, {350, 350, 350, 400, 400, 420, 454, 499, 599}),
        Numbered("tireNo_", 0, {120, 300, 400, 600}),
        Numbered("sprocket_tex_", 0, {100, 200, 300, 400, 500, 600, 700, 800, 900, 1500, 2000, 2500, 3000, 3500, 4000}),
        Numbered("sprocket_", 0, {55, 59, 63}),
        Numbered("handBrake_", 0, {10, 560, 661, 803, 906, 1299}),
        Numbered("handel_", 0, {37, 120}),
        Numbered("tail_", 0, {10, 25, 10}),
        Named({"rz_tank_1", "vudi_tank_0", "vudi_tank_1", "ar_tank_0", "ar_tank_1"}, {50, 10, 200, 10, 230}),
        Named({"reset_fairing", "visor_cut", "headlight_cut", "half_cut", "remove_fairing"}, {200, 20, 40, 80, 150}),
        Numbered("disk_", 0, {10, 222, 290, 390, 700, 2000, 3000, 4000}),
        Numbered("radiator_", 0, {10, 105}),
        Numbered("12sbar", 0, {10, 100, 500, 300, 200, 250, 350, 400, 450, 150}),
        Numbered("vudi_Frame_", 0, {10, 1000, 800, 1000, 1500, 1700, 2000, 18000, 3000, 3500, 3800}),
        Numbered("ar_Frame_", 0, {10, 1000, 1000, 2000, 2500, 2700, 3000, 30000, 3000, 3500, 4000, 4000, 5500, 6500}),
        Numbered("swingArm_", 0, {500, 5000}),
        Numbered("aeroNo_", 0, {10, 5000}),
        Numbered("oufit_", 0, {150, 250, 350, 700, 1000, 1500, 1500, 2000, 3000, 3000, 3000, 5000, 5000, 50000}),
        Numbered("ff_helmet_", 0, {150, 250, 350, 500, 700, 1000, 2000, 3000, 4000, 5000, 7000, 20000, 40000, 50000}),
        Numbered("moto_helmet_", 0, {150, 250, 350, 500, 700, 1000, 2000, 3000, 4000}),
        Numbered("ffAttach", 0, {10, 500, 1000, 2000}),
        Numbered("motoAttach", 0, {10, 500, 1000, 2000}),
        Named({"paint_frame", "paint_cage", "paint_subcage", "paint_spring", "paint_handle", "paint_twelsbar",
               "paint_mid_frame", "paint_visor", "paint_swingarm", "paint_body", "paint_radiator", "paint_rim"},
              {500, 100, 500, 500, 500, 500, 500, 500, 500, 1000, 500, 500}),
        Numbered("rc_wraps", 0, {10, 350, 350, 450, 500, 500, 600, 800, 1500, 2000, 3000, 4000, 5000, 6000, 100}),
        Numbered("rc_rim_wraps", 0, {10, 200, 300, 400, 500, 500, 500, 300, 500, 700, 500, 1000, 2000, 3000}),
        Numbered("ninja_wraps", 0, {10, 1000, 1500, 2000, 2500, 3000, 4000, 4500, 5000, 6000, 7000, 10000, 15000, 15000, 18000}),
        Numbered("ninja_rim_wraps", 0, {10, 1000, 1500, 1000, 1000, 1500, 2000, 3000, 3000, 4000, 2000, 4000, 3000, 1000}),
        Numbered("chopper_wraps", 0, {10, 5000, 10000, 50000, 50000, 50000, 100000, 100000}),
        Numbered("ar_wraps", 0, {10, 3000, 3000, 4000, 5000, 7000, 10000, 20000, 30000, 120000}),
        Named({"s800_stock"}, {100}),
        Numbered("ar_rim_wraps", 0, {10, 2000, 2500, 2500, 3000, 3000, 3000, 3000, 5000}),
        Numbered("ve1v_wraps", 0, {10, 50000, 75000, 100000, 115000, 125000, 140000, 160000, 175000, 180000, 190000, 200000}),
        Numbered("moto_wraps", 0, {10, 10000, 10000, 20000, 30000, 50000}),
        Numbered("nuke_wraps", 0, {10, 100, 500, 750, 1223, 2000, 15000, 15000, 20000}),
        Numbered("zbr_wraps", 0, {10, 3000, 3000, 4000, 5000, 7000, 10000, 20000, 30000, 120000}),
    };
    return families;
}

}  // namespace

GaragePriceList::GaragePriceList() {
    for (const Family& f : Catalogue())
        for (size_t i = 0; i < f.prices.size(); ++i) {
            // For the stem "ecu" and i = 2 this gives "ecu2" at 1499. A separator has to be part
            // of the stem, as in "tail_". In a named family, at() throws std::out_of_range if
            // there are more prices than keys.
            std::string key = f.stem.empty() ? f.keys.at(i) : f.stem + std::to_string(f.first + static_cast<int>(i));
            // emplace does not overwrite, so when a key is repeated the earlier family's price
            // stays and the later one is only logged.
            if (!prices_.emplace(std::move(key), f.prices[i]).second) engine::log::Error("garage prices: a key stands twice");
        }
}

const GaragePriceList& GaragePriceList::Get() {
    // A local static is initialised on first use, and the language guarantees this happens once
    // even if threads race to it.
    static const GaragePriceList list;
    return list;
}

// The map's std::less<> comparator lets a string_view be looked up directly, without building a
// temporary std::string. The match is exact, including case.
std::optional<int> GaragePriceList::Find(std::string_view key) const {
    auto it = prices_.find(key);
    if (it == prices_.end()) return std::nullopt;
    return it->second;
}
