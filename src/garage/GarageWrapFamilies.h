#pragma once
// Which body wraps and rim designs the garage offers each bike type, and what each costs: the
// wrap family of the type (its list of tiles under "Tank" or "Rim" of the wrap selector) and the
// price key of wrap number n. The S 800 (type 4) draws on two families; type 11 has none.
#include <optional>
#include <string>

struct GarageWrapPrice {
    std::string key;    // price list key; empty for a free wrap
    bool free = false;  // priced 0 without a key
    std::string freeText;  // how the price label reads for a free wrap ("FREE" or "0")
};

namespace GarageWrapFamilies {

// The tile list of the type's family ("RCTank", "NukeRim"...); empty when the type has none.
std::string BodyList(int bikeTypeNo);
std::string RimList(int bikeTypeNo);
// Whether the type has a family at all (a texture to show).
bool HasBody(int bikeTypeNo);
bool HasRim(int bikeTypeNo);
// The price of wrap n on the type; none when n has no price (beyond the family, or no family).
std::optional<GarageWrapPrice> BodyPrice(int bikeTypeNo, int n);
std::optional<GarageWrapPrice> RimPrice(int bikeTypeNo, int n);
// The wrap number of the plain body, on which the painted body colour shows.
inline int PlainBody(int bikeTypeNo) { return bikeTypeNo == 8 ? 4 : 0; }
// The wrap numbers the type's tiles offer, in order.
int BodyCount(int bikeTypeNo);
int RimCount(int bikeTypeNo);

}  // namespace GarageWrapFamilies
