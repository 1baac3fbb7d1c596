#pragma once
// The store's products as the server grants them. Store records name the product; what it grants
// comes from this table, never from amounts the client sends.
#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

namespace gameserver::store {

// AdReward: the currency an ad view earns, recorded without a store transaction.
enum class Kind { Currency, AdReward, Combo, Bundle, Subscription, PowerUpgrade, Bike, Part, AdRemoval };

struct Product {
    std::string_view id;
    Kind kind;
    int cash = 0;
    int coupons = 0;
    std::string_view bike{};    // the granted bike's record (Combo, Bike): a key of assets/store/bikes.json
    int shopIndex = 0;          // Bike: the shop index the client sends
    std::string_view column{};  // Part: the bike-record field it changes
    int value = 0;              // Part: the new variant
};

// Nothing for an id the store does not sell.
const Product* Find(std::string_view id);

// The store bikes a bundle draws from, in the order it prefers them.
const std::vector<std::string_view>& BundleBikes();
// A store bike's record with every key in record order and numbers as text.
nlohmann::ordered_json BikeRecord(std::string_view key);

// What a garage part adds to the bike's figures at a variant (0 for the stock part).
struct PartBonus {
    int speed = 0;
    int astetic = 0;
};
PartBonus BonusOf(std::string_view column, int value);

// The cash price of the bundle bought with in-game cash.
inline constexpr int kBundleCashPrice = 60000;

}  // namespace gameserver::store
