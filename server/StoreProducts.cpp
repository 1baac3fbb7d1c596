/*
 * Answers what a store product grants and what the bikes and parts behind it look like. Find turns
 * a product id into a table row; a row's bike key leads to BikeRecord, which lays the values of a
 * JSON asset over the starter bike, and its column and value lead to BonusOf. The table, the key
 * list and the asset are each built once, on first use, and not changed afterwards.
 */
#include "server/StoreProducts.h"

#include <fstream>
#include <sstream>

#include "server/BikeRecord.h"
#include "server/ServerLog.h"

namespace gameserver::store {

// The id must match exactly, including case. The pointer leads into a static table, so it stays
// valid and callers must not free it.
const Product* Find(std::string_view id) {
    static const Product products[] = {
        {"cash_8000", Kind::Currency, 8000},
        {"cash_12000", Kind::Currency, 12000},
        {"cash_25000", Kind::Currency, 25000},
        {"cash_50000", Kind::Currency, 50000},
        {"cash_100000", Kind::Currency, 100000},
        {"cash_3000", Kind::Currency, 3000},
        {"coupon_50", Kind::Currency, 0, 50},
        {"coupon_100", Kind::Currency, 0, 100},
        {"coupon_200", Kind::Currency, 0, 200},
        {"coupon_400", Kind::Currency, 0, 400},
        {"rewardAd", Kind::AdReward, 100, 1},
        {"combo_pack_1", Kind::Combo, 5000, 50, "combo_bike_1"},
        {"combo_pack_1_offer", Kind::Combo, 5000, 50, "combo_bike_1"},
        {"bundle_pack_offer", Kind::Bundle},
        {"subscription_1_week", Kind::Subscription},
        {"subscription_1_month", Kind::Subscription},
        {"subscription_1_year", Kind::Subscription},
        {"basic_power_upgarde", Kind::PowerUpgrade},
        {"bike_s800", Kind::Bike, 0, 0, "s800Bike", 15},
        {"bike_ar1", Kind::Bike, 0, 0, "ar1Bike", 16},
        {"bike_ar1_", Kind::Bike, 0, 0, "ar1Bike", 16},
        {"bike_ve1v", Kind::Bike, 0, 0, "ve1vBike", 17},
        {"bike_quad", Kind::Bike, 0, 0, "quadBike", 19},
        {"bike_chopper", Kind::Bike, 0, 0, "chopperBike", 20},
        {"bike_chopper_50off", Kind::Bike, 0, 0, "chopperBike", 20},
        {"zbr_600", Kind::Bike, 0, 0, "zbr600BikeString", 22},
        {"super_charger", Kind::Part, 0, 0, {}, 0, "airIntakeNo", 6},
        {"twin_super_charger", Kind::Part, 0, 0, {}, 0, "airIntakeNo", 7},
        {"ram_air_kit", Kind::Part, 0, 0, {}, 0, "aeroNo", 1},
        {"remove_ads", Kind::AdRemoval},
    };
    for (const auto& p : products)
        if (p.id == id) return &p;
    return nullptr;
}

const std::vector<std::string_view>& BundleBikes() {
    static const std::vector<std::string_view> keys = {"s800Bike", "ar1Bike", "ve1vBike", "quadBike", "chopperBike",
                                                      "zbr600BikeString"};
    return keys;
}

nlohmann::ordered_json BikeRecord(std::string_view key) {
    // The same file the game reads, so both hand out the same bikes.
    static const nlohmann::json records = [] {
        // Read on the first call only, so a changed file is noticed after a restart.
        std::ifstream in(std::string(KESTRINE_ASSETS_DIR) + "/store/bikes.json");
        std::stringstream buf;
        buf << in.rdbuf();
        auto j = nlohmann::json::parse(buf.str(), nullptr, false);
        if (!j.is_object() || !j.contains("records") || !j["records"].is_object()) {
            Log()->error("store bike records missing; store bikes fall back to the starter bike");
            return nlohmann::json::object();
        }
        return j["records"];
    }();
    nlohmann::ordered_json bike = StarterBike();
    auto it = records.find(std::string(key));
    // An unknown key gives the plain starter bike, not an error.
    if (it == records.end()) return bike;
    // Keys the record leaves out keep the record defaults: 0, or no text for a colour.
    for (auto& [name, value] : bike.items()) {
        // The loop runs over the starter bike's keys, so a key found only in the file is dropped.
        if (!it->contains(name)) {
            // Text with any character besides digits, dot and minus counts as a colour: a starter
            // value "#ff0000" becomes empty, "0.25" becomes "0".
            bool colour = value.is_string() && value.get<std::string>().find_first_not_of("0123456789.-") != std::string::npos;
            if (name != "expectedTimeToEndService") value = colour ? "" : "0";
            continue;
        }
        // Numbers turn into text, 15 into "15"; a value of any other type leaves the starter's.
        const auto& v = (*it)[name];
        if (v.is_string()) value = v.get<std::string>();
        else if (v.is_number_integer()) value = std::to_string(v.get<long long>());
        else if (v.is_number()) value = nlohmann::json(v.get<double>()).dump();
    }
    return bike;
}

// Gives speed first, then astetic. A part product without a line here would still change its
// column but add nothing to the figures.
PartBonus BonusOf(std::string_view column, int value) {
    if (column == "airIntakeNo" && value == 6) return {15, 1};
    if (column == "airIntakeNo" && value == 7) return {25, 2};
    if (column == "aeroNo" && value == 1) return {10, 1};
    return {};
}

}  // namespace gameserver::store
