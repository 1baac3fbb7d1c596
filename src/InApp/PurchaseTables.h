#pragma once
// What the store's records send for each product, as small tables the routines look up, and the
// one writer of their JSON bodies.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

// Cash and coupons of a currency pack; 0 and 0 for an id it does not know.
struct CurrencyAmounts {
    int coupon = 0;
    int cash = 0;
};
CurrencyAmounts CurrencyAmountsOf(std::string_view itemID);

// The values a pack record sends; comboId 0, bikeNo 21 and no money for an unknown id.
struct PackValues {
    int comboId = 0;
    int bikeNo = 21;
    int coupon = 0;
    int cash = 0;
};
PackValues PackValuesOf(std::string_view itemID);
bool IsSubscriptionId(std::string_view itemID);

// The server's shop index of a store bike and the Purchaser field holding its record; an
// unknown id falls back to the S 800.
struct StoreBike {
    int shopbikeindex = 15;
    const char* record = "s800Bike";
};
StoreBike StoreBikeOf(std::string_view itemID);

// The bike-record field a garage part changes and its new variant; empty and 0 for an unknown id.
struct StorePart {
    std::string column;
    int value = 0;
};
StorePart StorePartOf(std::string_view itemID);

// A record body: members in the order added, numbers as integers, texts JSON-escaped, no spaces.
class PurchaseBody {
public:
    PurchaseBody& Number(const char* key, long long value);
    // A decimal fraction written the same on every device: "0.25", never "0,25".
    PurchaseBody& Decimal(const char* key, float value);
    PurchaseBody& Text(const char* key, const std::string& value);
    // The product and the store transaction a paid record names ("itemId", "transactionId").
    PurchaseBody& Purchase(const std::string& itemID, const std::string& transactionId);
    std::string str() const;

private:
    nlohmann::ordered_json body_ = nlohmann::ordered_json::object();
};
