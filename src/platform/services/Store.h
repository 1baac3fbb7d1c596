#pragma once
// The in-app store: a catalogue of products with their localized texts and prices, purchases
// started by product id, and one stream of purchase results (completed or failed), each
// naming its product, so that every store button can pick out its own.
// A completed purchase stays unconfirmed until the game calls Confirm with its transaction id
// (once the game server recorded it); the store delivers unconfirmed purchases again, with the
// same transaction id, so the game must grant each transaction once.
#include <functional>
#include <string>
#include <vector>

#include "services/Service.h"
#include "services/Signal.h"

namespace engine::services {

enum class ProductType { Consumable, NonConsumable, Subscription };

struct Product {
    std::string id;
    ProductType type = ProductType::Consumable;
    std::string localizedPriceString;  // "$0.99"
    std::string localizedTitle;
    std::string localizedDescription;
    double localizedPrice = 0;         // 0.99
    std::string isoCurrencyCode;       // "USD"
    bool availableToPurchase = true;
};

enum class PurchaseFailure { None, UserCancelled, PaymentDeclined, ProductUnavailable, ExistingPurchasePending, Unknown };
const char* ToString(PurchaseFailure reason);

struct PurchaseResult {
    Product product;
    bool completed = false;
    PurchaseFailure failure = PurchaseFailure::None;
    std::string transactionId;  // completed purchases only
};

class Store : public Service {
public:
    // Once initialised: true, or false with the reason (for example an empty catalogue).
    virtual void Initialize(std::function<void(bool ok, const std::string& error)> done) = 0;
    virtual bool initialized() const = 0;
    virtual const std::vector<Product>& products() const = 0;
    // Nothing when the catalogue has no such id.
    virtual const Product* Find(const std::string& productId) const = 0;
    // False, and no result, when the id is unknown or not available for purchase; otherwise
    // the result arrives through `purchases` in a later frame.
    virtual bool Purchase(const std::string& productId) = 0;
    // The purchase with this transaction id has been granted; the store forgets it.
    virtual void Confirm(const std::string& transactionId) { (void)transactionId; }

    Signal<const PurchaseResult&> purchases;
};

}  // namespace engine::services
