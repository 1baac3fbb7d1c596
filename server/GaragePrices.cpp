/*
 * Holds the garage's cash prices and works out what a part adds to speed and looks. PartPrice
 * sends columns whose price depends on the bike type to their own functions and looks up the rest
 * in one flat table; nearly all lookups end in At, which turns a number outside its list into
 * nullopt. An empty result means the item is not sold for cash, while 0 is a real price and means
 * free. The tables are constant, so calls share no changing state.
 */
#include "server/GaragePrices.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace gameserver::garage {

namespace {

using Prices = std::vector<int>;

// The variant number is the position in the list, counted from first. For ecuNo, which starts at
// 1, number 1 reads entry 0 (499), while 0 and 8 fall outside the seven entries and give nullopt.
std::optional<int> At(const Prices& p, int n, int first = 0) {
    const int k = n - first;
    if (k < 0 || k >= static_cast<int>(p.size())) return std::nullopt;
    return p[static_cast<size_t>(k)];
}

// Position is the variant number in these lists, so inserting or removing an entry shifts the
// price of every later variant.
const Prices kRcCage{10, 100, 125, 150, 160, 165, 259, 259, 210, 210};
const Prices kVudiCage{10, 210, 240, 250, 255, 260, 335, 335, 360, 360};
const Prices kNukeCage{10, 100, 125, 150, 160, 165, 500, 500};
const Prices kVudiFrame{10, 1000, 800, 1000, 1500, 1700, 2000, 18000, 3000, 3500, 3800};
const Prices kArFrame{10, 1000, 1000, 2000, 2500, 2700, 3000, 30000, 3000, 3500, 4000, 4000, 5500, 6500};

// Body wraps by family.
const Prices kRcWraps{10, 350, 350, 450, 500, 500, 600, 800, 1500, 2000, 3000, 4000, 5000, 6000, 100};
const Prices kNinjaWraps{10, 1000, 1500, 2000, 2500, 3000, 4000, 4500, 5000, 6000, 7000, 10000, 15000, 15000, 18000};
const Prices kArWraps{10, 3000, 3000, 4000, 5000, 7000, 10000, 20000, 30000, 120000};
const Prices kNukeWraps{10, 100, 500, 750, 1223, 2000, 15000, 15000, 20000};
const Prices kVe1vWraps{10, 50000, 75000, 100000, 115000, 125000, 140000, 160000, 175000, 180000, 190000, 200000};
const Prices kMotoWraps{10, 10000, 10000, 20000, 30000, 50000};
const Prices kChopperWraps{10, 5000, 10000, 50000, 50000, 50000, 100000, 100000};
const Prices kZbrWraps{10, 3000, 3000, 4000, 5000, 7000, 10000, 20000, 30000, 120000};
// Rim designs by family.
const Prices kRcRims{10, 200, 300, 400, 500, 500, 500, 300, 500, 700, 500, 1000, 2000, 3000};
const Prices kNinjaRims{10, 1000, 1500, 1000, 1000, 1500, 2000, 3000, 3000, 4000, 2000, 4000, 3000, 1000};
const Prices kArRims{10, 2000, 2500, 2500, 3000, 3000, 3000, 3000, 5000};

// Here t is the bike type and n the wrap number. Types that share a list also share its length as
// the limit, unless a case sets a lower one.
std::optional<int> BodyWrap(int t, int n) {
    switch (t) {
        case 0: return n <= 14 ? At(kRcWraps, n) : std::nullopt;
        // Wrap 14 is free for this type. Higher numbers are passed on as -1, which At refuses.
        case 1: return n == 14 ? std::optional<int>(0) : At(kNinjaWraps, n > 13 ? -1 : n);
        case 2: case 5: return At(kArWraps, n);
        case 3: return At(kNukeWraps, n);
        case 4:
            // This type joins two lists: 0 to 12 come from the first, and 13 to 21 map to entries
            // 1 to 9 of the second, leaving out its entry 0. So 13 costs 3000 and 21 costs 120000.
            if (n <= 12) return At(kNinjaWraps, n);
            if (n <= 21) return At(kArWraps, n - 12);
            return n == 22 ? std::optional<int>(100) : std::nullopt;
        case 6: return n <= 3 ? At(kVe1vWraps, n) : std::nullopt;
        case 7: return At(kMotoWraps, n);
        // The free wrap 4 is tested first, as the list would otherwise charge 115000 for it.
        case 8: return n == 4 ? std::optional<int>(0) : (n <= 11 ? At(kVe1vWraps, n) : std::nullopt);
        case 9: return At(kChopperWraps, n);
        case 10: return At(kZbrWraps, n);
        default: return std::nullopt;
    }
}

std::optional<int> RimWrap(int t, int n) {
    switch (t) {
        case 0: case 3: return At(kRcRims, n);
        case 1: case 7: return At(kNinjaRims, n);
        case 2: case 5: case 6: case 10: return At(kArRims, n);
        case 4:
            if (n <= 12) return At(kNinjaRims, n);
            // Unlike the body wraps, the second list is used from its entry 0: 13 costs 10 and 21,
            // the last, costs 5000.
            if (n <= 21) return At(kArRims, n - 13);
            return std::nullopt;
        default: return std::nullopt;
    }
}

std::optional<int> Cage(int t, int n) {
    if (t == 0) return At(kRcCage, n);
    // Type 3 has its own prices up to cage 7; cages 8 and 9 fall through to the common list and
    // cost 360 each.
    if (t == 3 && n <= 7) return At(kNukeCage, n);
    return At(kVudiCage, n);
}

std::optional<int> Tank(int t, int n) {
    switch (t) {
        // Only tank 1 is sold for these types. Tank 0 has no price, so going back to it is
        // refused.
        case 0: case 3: return n == 1 ? std::optional<int>(50) : std::nullopt;
        case 1: return At({10, 200}, n);
        case 2: case 5: case 6: case 10: return At({10, 230}, n);
        default: return std::nullopt;
    }
}

// Prices that do not depend on the bike type, by column.
const std::map<std::string, Prices, std::less<>>& Flat() {
    // Built once, on first use. The std::less<> comparator lets find take a string_view without
    // building a std::string.
    static const std::map<std::string, Prices, std::less<>> table = {
        {"handBrakeNo", {10, 560, 661, 803, 906, 1299}},
        {"visorGlassNo", {200, 20, 40, 80, 150}},
        {"handleNo", {37, 120}},
        {"twelsBarNo", {10, 100, 500, 300, 200, 250, 350, 400, 450, 150}},
        {"tailNo", {10, 25, 10}},
        {"subcageNo", {60, 90, 120, 170}},
        {"exhaustNo", {350, 350, 350, 400, 400, 420, 454, 499, 599}},
        // Intakes 6 and 7 are sold for real money only.
        {"airIntakeNo", {60, 200, 500, 599, 3499, 20000}},
        {"tireNo", {120, 300, 400, 600}},
        {"diskRoterNo", {10, 222, 290, 390, 700, 2000, 3000, 4000}},
        {"sprocketNo", {100, 200, 300, 400, 500, 600, 700, 800, 900, 1500, 2000, 2500, 3000, 3500, 4000}},
        {"sprocketsDiameterNo", {55, 59, 63}},
        {"radiatorNo", {10, 105}},
        {"swingArmNo", {500, 5000}},
        // The aero kit is sold for real money; only the stock fairing goes back for cash.
        {"aeroNo", {10}},
    };
    return table;
}

// Speed by engine part variant.
const std::map<std::string, Prices, std::less<>>& Speeds() {
    // Lists may run past the priced variants, because the part being replaced counts too: going
    // from airIntakeNo 7 to 5 gives 14 - 22 = -8, though 7 has no cash price.
    static const std::map<std::string, Prices, std::less<>> table = {
        {"ecuNo", {0, 3, 6, 9, 12, 15, 18, 21}},
        {"airIntakeNo", {0, 2, 4, 6, 10, 14, 18, 22}},
        {"exhaustNo", {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {"sprocketsDiameterNo", {0, 2, 4}},
        {"tireNo", {0, 1, 2, 3}},
    };
    return table;
}

}  // namespace

std::optional<int> PartPrice(std::string_view column, int t, int n) {
    // Negative numbers and unknown bike types stop here, so the functions below need to check only
    // the upper end.
    if (n < 0 || t < 0 || t > 11) return std::nullopt;
    if (column == "cageNo") return Cage(t, n);
    if (column == "tankNo") return Tank(t, n);
    // Type 1 has its own prices for frames 0 to 10 and takes 11 to 13 from the common list, where
    // frame 11 costs 4000. Other types use the common list throughout.
    if (column == "frameNo") return n >= 11 || t != 1 ? At(kArFrame, n) : At(kVudiFrame, n);
    if (column == "ecuNo") return At({499, 999, 1499, 2299, 3599, 5999, 12999}, n, 1);
    if (column == "bodyWrapsTexNo") return BodyWrap(t, n);
    if (column == "rimWrapsTexNo") return RimWrap(t, n);
    auto it = Flat().find(column);
    if (it == Flat().end()) return std::nullopt;
    return At(it->second, n);
}

// Paint costs the same for each bike type and colour; only the painted column sets the price.
std::optional<int> PaintPrice(std::string_view column) {
    static const std::map<std::string, int, std::less<>> table = {
        {"frameClr", 500},     {"cageClr", 100},     {"subcageClr", 500},   {"springClr", 500},
        {"handleClr", 500},    {"twelsBarClr", 500}, {"midFairingClr", 500}, {"visorGlassClr", 500},
        {"swingArmColor", 500}, {"bodyWrapClr", 1000}, {"radiatorClr", 500}, {"rimPaintColor", 500},
    };
    auto it = table.find(column);
    if (it == table.end()) return std::nullopt;
    return it->second;
}

std::optional<int> RiderPrice(std::string_view column, int n) {
    static const Prices kFullFace{250, 350, 500, 700, 1000, 2000, 3000, 4000, 5000, 7000, 20000, 40000, 50000};
    static const Prices kMoto{250, 350, 500, 700, 1000, 2000, 3000, 4000};
    if (column == "HelmetNo") {
        // The plain helmets cost nothing to go back to; the inventory's are not sold here.
        if (n == 0 || n == 20) return 0;
        // Two helmet ranges with a gap between them: 3 reads entry 2 (500) of the first list and
        // 22 reads entry 1 (350) of the second, while 14 to 19 are not sold.
        if (n >= 1 && n <= 13) return At(kFullFace, n, 1);
        if (n >= 21 && n <= 28) return At(kMoto, n, 21);
        return std::nullopt;
    }
    if (column == "OutFitNum")
        return At({150, 250, 350, 700, 1000, 1500, 1500, 2000, 3000, 3000, 3000, 5000, 5000, 50000}, n);
    if (column == "FFAttachNo" || column == "MotorAttachNo") return At({10, 500, 1000, 2000}, n);
    return std::nullopt;
}

// An unknown column or variant adds 0, so the caller can subtract old from new without checking
// either.
int SpeedOf(std::string_view column, int value) {
    auto it = Speeds().find(column);
    if (it == Speeds().end()) return 0;
    return At(it->second, value).value_or(0);
}

// A part scores on speed or on looks, never both. Any variant but 0 is worth one point, so a
// change from 0 to 3 gives 1, from 3 to 5 gives 0 and from 3 back to 0 gives -1.
int LooksOf(std::string_view column, int value) {
    if (Speeds().count(column)) return 0;
    return value != 0 ? 1 : 0;
}

}  // namespace gameserver::garage
