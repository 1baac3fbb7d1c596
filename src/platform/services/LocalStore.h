#pragma once
// The local store. Its catalogue is assets/store/catalogue.json:
//   {"currency": "USD", "products": [{"id": "cash_8000", "type": "consumable",
//     "price": 0.99, "price_text": "$0.99", "title": "...", "description": "..."}, ...]}
// A purchase ends after a moment (at once when headless) as `outcome` says; local play sets it
// with --purchase ok|fail|cancel|redeliver|pending. One purchase at a time, as in a real store: a
// second one while the first is pending fails with ExistingPurchasePending.
// Completed purchases that the game has not confirmed are kept in the data folder
// ("store_unconfirmed.json") and delivered again after the next Initialize, as a real store
// does after a crash or a lost connection.
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "services/Store.h"

namespace engine::services {

// Redeliver: completes, and delivers the same transaction once more a frame later.
// Pending: the purchase never ends by itself (EndPending ends it).
enum class PurchaseOutcome { Complete, Fail, Cancel, Redeliver, Pending };
// "ok", "fail", "cancel", "redeliver", "pending"; nothing for another text.
std::optional<PurchaseOutcome> ParsePurchaseOutcome(std::string_view text);

class LocalStore : public Store {
public:
    // The assets folder's catalogue unless given.
    explicit LocalStore(std::filesystem::path catalogue = {});

    void Initialize(std::function<void(bool, const std::string&)> done) override;
    bool initialized() const override { return initialized_; }
    const std::vector<Product>& products() const override { return products_; }
    const Product* Find(const std::string& productId) const override;
    bool Purchase(const std::string& productId) override;
    void Confirm(const std::string& transactionId) override;
    void Tick(double realDt) override;

    // Ends a purchase held by the Pending outcome, as `how` says (in the next frame).
    void EndPending(PurchaseOutcome how);
    // Delivers every unconfirmed purchase again in the next frame.
    void RedeliverUnconfirmed();
    const std::vector<PurchaseResult>& unconfirmed() const { return unconfirmed_; }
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
    std::vector<PurchaseResult> unconfirmed_;
    std::filesystem::path unconfirmedFile_;
    std::string transactionPrefix_;
    int transactions_ = 0;

    void End(PurchaseResult r, PurchaseOutcome how, std::vector<PurchaseResult>& out);
    void LoadUnconfirmed();
    void SaveUnconfirmed() const;
};

}  // namespace engine::services
