#pragma once
// The garage's prices as the server charges them, and what an installed change adds to a bike's
// statistics. The client shows the same prices, but the server never takes a price from a
// request: it finds the item from the column, the bike's type and the new value.
#include <optional>
#include <string_view>

namespace gameserver::garage {

// The cash price of a part or wrap variant on a bike type; none when it is not sold for cash
// (unknown column, value outside the range, items sold for real money).
std::optional<int> PartPrice(std::string_view column, int bikeType, int value);
// The price of a paint job on a colour column; none for another column.
std::optional<int> PaintPrice(std::string_view column);
// The price of rider gear by the rider column's value; none when not sold here.
std::optional<int> RiderPrice(std::string_view column, int value);

// The speed a part variant gives (engine parts only; 0 for everything else), and its looks
// value (1 for a non-stock variant of a part that is not an engine part).
int SpeedOf(std::string_view column, int value);
int LooksOf(std::string_view column, int value);

}  // namespace gameserver::garage
