/*
 * Turns a product id into the values its record sends, by exact string match, and gathers such
 * values into one JSON body. The lookups keep no state and give default-built structs for ids they
 * do not list. The body's adders return the object itself, so calls chain until str() writes the
 * text.
 */
#include "InApp/PurchaseTables.h"

#include <fmt/format.h>

#include <charconv>

CurrencyAmounts CurrencyAmountsOf(std::string_view itemID) {
    struct Row {
        std::string_view id;
        CurrencyAmounts amounts;
    };
    // Each amounts pair is coupon first, then cash: "coupon_50" gives 50 coupons and no cash,
    // "rewardAd" gives 1 and 100.
    static constexpr Row rows[] = {
        {"cash_8000", {0, 8000}},   {"cash_12000", {0, 12000}},   {"cash_25000", {0, 25000}},
        {"cash_50000", {0, 50000}}, {"cash_100000", {0, 100000}}, {"cash_3000", {0, 3000}},
        {"coupon_50", {50, 0}},     {"coupon_100", {100, 0}},     {"coupon_200", {200, 0}},
        {"coupon_400", {400, 0}},   {"rewardAd", {1, 100}},
    };
    for (const auto& r : rows)
        if (r.id == itemID) return r.amounts;
    return {};
}

bool IsSubscriptionId(std::string_view itemID) {
    return itemID == "subscription_1_week" || itemID == "subscription_1_month" || itemID == "subscription_1_year";
}

PackValues PackValuesOf(std::string_view itemID) {
    if (itemID == "combo_pack_1" || itemID == "combo_pack_1_offer") return {1, 21, 50, 5000};
    if (itemID == "bundle_pack_offer") return {2, -1, 0, 0};
    if (IsSubscriptionId(itemID)) return {3, -1, 0, 0};
    return {};
}

StoreBike StoreBikeOf(std::string_view itemID) {
    // Both spellings are needed because Purchaser::bike_ar1 changes from "bike_ar1_" to "bike_ar1"
    // at Start. "bike_s800" is left to the defaults, 15 and "s800Bike".
    if (itemID == "bike_ar1" || itemID == "bike_ar1_") return {16, "ar1Bike"};
    if (itemID == "bike_ve1v") return {17, "ve1vBike"};
    if (itemID == "bike_quad") return {19, "quadBike"};
    if (itemID == "bike_chopper" || itemID == "bike_chopper_50off") return {20, "chopperBike"};
    if (itemID == "zbr_600") return {22, "zbr600BikeString"};
    return {};
}

StorePart StorePartOf(std::string_view itemID) {
    if (itemID == "super_charger") return {"airIntakeNo", 6};
    if (itemID == "twin_super_charger") return {"airIntakeNo", 7};
    if (itemID == "ram_air_kit") return {"aeroNo", 1};
    return {};
}

PurchaseBody& PurchaseBody::Number(const char* key, long long value) {
    body_[key] = value;
    return *this;
}

PurchaseBody& PurchaseBody::Decimal(const char* key, float value) {
    // The float's shortest text, read back as a double, so 0.25f goes out as 0.25 and not as the
    // float's long binary expansion.
    std::string text = fmt::format("{}", value);
    double d = 0;
    // from_chars ignores the locale, so the point is read as a point on every device.
    std::from_chars(text.data(), text.data() + text.size(), d);
    body_[key] = d;
    return *this;
}

PurchaseBody& PurchaseBody::Text(const char* key, const std::string& value) {
    body_[key] = value;
    return *this;
}

PurchaseBody& PurchaseBody::Purchase(const std::string& itemID, const std::string& transactionId) {
    return Text("itemId", itemID).Text("transactionId", transactionId);
}

std::string PurchaseBody::str() const {
    // -1 keeps the text on one line; replace swaps invalid UTF-8 for U+FFFD, where the default
    // handler would throw.
    return body_.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}
