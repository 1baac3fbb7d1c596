/*
 * Switches on the bike type to pick tile lists, tile counts and price keys. The tables depend on
 * each other: for a type with a family, the count is one more than the highest wrap number that
 * its price function accepts, so a new wrap means changing both. Types that share a tile list can
 * still differ in price keys.
 */
#include "garage/GarageWrapFamilies.h"

namespace GarageWrapFamilies {

namespace {

// The number is appended without padding, so stem "rc_wraps" with 3 gives "rc_wraps3".
std::optional<GarageWrapPrice> Key(std::string stem, int n) { return GarageWrapPrice{stem + std::to_string(n), false, {}}; }

}  // namespace

std::string BodyList(int t) {
    switch (t) {
        case 0: return "RCTank";
        case 1: return "NinjaTank";
        case 2: case 5: return "R6Tank";
        case 3: return "NukeTank";
        case 4: return "S800Tank";
        case 6: return "R1MTank";
        case 7: return "MotoTank";
        case 8: return "QuadTank";
        case 9: return "ChoperTank";
        case 10: return "ZbrTank";
        default: return {};
    }
}

std::string RimList(int t) {
    switch (t) {
        case 0: return "RcRim";
        case 1: case 7: return "NinjaRim";
        case 2: case 5: case 6: case 10: return "R6Rim";
        case 3: return "NukeRim";
        case 4: return "S800Rim";
        default: return {};
    }
}

// A fixed range that must match the cases of BodyList, whereas HasRim follows RimList by itself.
bool HasBody(int t) { return t >= 0 && t <= 10; }
bool HasRim(int t) { return !RimList(t).empty(); }

int BodyCount(int t) {
    switch (t) {
        case 0: case 1: return 15;
        case 2: case 5: case 10: return 10;
        case 3: return 9;
        case 4: return 23;
        case 6: return 4;
        case 7: return 6;
        case 8: return 12;
        case 9: return 8;
        default: return 0;
    }
}

int RimCount(int t) {
    switch (t) {
        case 0: case 1: case 3: case 7: return 14;
        case 2: case 5: case 6: case 10: return 9;
        case 4: return 22;
        default: return 0;
    }
}

std::optional<GarageWrapPrice> BodyPrice(int t, int n) {
    // The cases test upper bounds only, so a negative number would otherwise build a key such as
    // "rc_wraps-1".
    if (n < 0) return std::nullopt;
    switch (t) {
        case 0: if (n <= 14) return Key("rc_wraps", n); break;
        case 1:
            if (n <= 13) return Key("ninja_wraps", n);
            if (n == 14) return GarageWrapPrice{{}, true, "FREE"};
            break;
        case 2: case 5: if (n <= 9) return Key("ar_wraps", n); break;
        case 3: if (n <= 8) return Key("nuke_wraps", n); break;
        case 4:
            if (n <= 12) return Key("ninja_wraps", n);
            // The second family starts at its number 1: wrap 13 gives "ar_wraps1" and 21 gives
            // "ar_wraps9".
            if (n <= 21) return Key("ar_wraps", n - 12);
            if (n == 22) return GarageWrapPrice{"s800_stock", false, {}};
            break;
        case 6: if (n <= 3) return Key("ve1v_wraps", n); break;
        case 7: if (n <= 5) return Key("moto_wraps", n); break;
        case 8:
            // Must come before the range test, which would also accept 4 and give this plain body
            // a paid key.
            if (n == 4) return GarageWrapPrice{{}, true, "0"};
            if (n <= 11) return Key("ve1v_wraps", n);
            break;
        case 9: if (n <= 7) return Key("chopper_wraps", n); break;
        case 10: if (n <= 9) return Key("zbr_wraps", n); break;
        default: break;
    }
    return std::nullopt;
}

std::optional<GarageWrapPrice> RimPrice(int t, int n) {
    if (n < 0) return std::nullopt;
    switch (t) {
        case 0: case 3: if (n <= 13) return Key("rc_rim_wraps", n); break;
        case 1: case 7: if (n <= 13) return Key("ninja_rim_wraps", n); break;
        case 2: case 5: case 6: case 10: if (n <= 8) return Key("ar_rim_wraps", n); break;
        case 4:
            if (n <= 12) return Key("ninja_rim_wraps", n);
            // Unlike the body wraps, the second rim family starts at 0: 13 gives "ar_rim_wraps0"
            // and 21 gives "ar_rim_wraps8".
            if (n <= 21) return Key("ar_rim_wraps", n - 13);
            break;
        default: break;
    }
    return std::nullopt;
}

}  // namespace GarageWrapFamilies
