#pragma once
// The local store. Its catalogue is assets/store/catalogue.json:
//   {"currency": "USD", "products": [{"id": "cash_8000", "type": "consumable",
//     "price": 0.99, "price_text": "$0.99", "title": "...", "description": "..."}, ...]}
// A purchase ends after a moment (at once when headless) as `outcome` says; local play sets it
// with --purchase ok|fail|cancel. One purchase at a time, as in a real store: a second one
// while the first is pending fails with ExistingPurchasePending.
#include <filesystem>
#include <optional>
#include <vector>

#include "services/Store.h"

namespace engine::services {

enum class PurchaseOutcome { Complete, Fail, Cancel };

class LocalStore : public Store {
public:
    // The assets folder's catalogue unless given.
    explicit LocalStore(std::filesystem::path catalogue = {});

    void Initialize(std::function<void(bool, const std::string&)> done) override;
    bool initialized() const override { return initialized_; }
    const std::vector<Product>& products() const override { return products_; }
    const Product* Find(const std::string& productId) const override;
    bool Purchase(const std::string& productId) override;
    void Tick(double realDt) override;

    PurchaseOutcome outcome = PurchaseOutcome::Complete;
    double purchaseSeconds = 1.0;

    // The purchase in progress, for the window to draw a confirmation card.
    std::optional<Product> pending() const;

    // Reads a catalogue text; products that lack an id or a price are skipped with a log line.
    static std::vector<Product> ParseCatalogue(std::string_view text, const std::string& origin);

private:
    std::vector<Product> products_;
    std::vector<std::function<void(bool, const std::string&)>> initDone_;
    bool initialized_ = false;
    std::optional<PurchaseResult> pending_;
    std::vector<PurchaseResult> results_;  // for the next frame
    double pendingLeft_ = 0;
    int transactions_ = 0;
};

}  // namespace engine::services
