/*
 * Sells products from a catalogue file and plays out each purchase over time. Purchase puts one
 * product in pending_, Tick counts it down, and End turns it into a result according to the chosen
 * outcome. A completed purchase also stays in unconfirmed_ and in a file until Confirm is called
 * with its transaction id, so that a later run can deliver it again. Callbacks and purchase events
 * go out from Tick, with results_ holding those still waiting for it.
 */
#include "services/LocalStore.h"

#include <nlohmann/json.hpp>

#include "core/Engine.h"
#include "core/Log.h"
#include "crypto/Hex.h"
#include "device/Folders.h"
#include "store/AtomicFile.h"

namespace engine::services {

using nlohmann::json;

const char* ToString(PurchaseFailure reason) {
    switch (reason) {
        case PurchaseFailure::None: return "none";
        case PurchaseFailure::UserCancelled: return "cancelled by the player";
        case PurchaseFailure::PaymentDeclined: return "payment declined";
        case PurchaseFailure::ProductUnavailable: return "product unavailable";
        case PurchaseFailure::ExistingPurchasePending: return "another purchase is pending";
        case PurchaseFailure::Unknown: return "unknown";
    }
    return "unknown";
}

// An unusable document gives an empty list, which later makes Initialize report failure. A bad
// entry costs only itself, and the other products are kept.
std::vector<Product> LocalStore::ParseCatalogue(std::string_view text, const std::string& origin) {
    std::vector<Product> out;
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("products") || !j["products"].is_array()) {
        log::Error("store catalogue {} is unreadable", origin);
        return out;
    }
    std::string currency = j.value("currency", std::string("USD"));
    for (const json& p : j["products"]) {
        // A missing or non-string key reads as empty text, so a product may leave out its title,
        // description or price text.
        auto text = [&](const char* key) {
            auto it = p.find(key);
            return it != p.end() && it->is_string() ? it->get<std::string>() : std::string();
        };
        Product prod;
        // An entry that is not an object gets an empty id, so the test below skips it before its
        // price is looked up.
        prod.id = p.is_object() ? text("id") : "";
        if (prod.id.empty() || !p.contains("price") || !p["price"].is_number()) {
            log::Warn("store catalogue {}: a product without id or price skipped", origin);
            continue;
        }
        std::string type = text("type");
        // A missing or unknown type counts as consumable.
        prod.type = type == "subscription"    ? ProductType::Subscription
                    : type == "nonconsumable" ? ProductType::NonConsumable
                                              : ProductType::Consumable;
        prod.localizedPrice = p["price"].get<double>();
        prod.localizedPriceString = text("price_text");
        prod.localizedTitle = text("title");
        prod.localizedDescription = text("description");
        prod.isoCurrencyCode = currency;
        // A product without the key can be bought; with the key, only a literal true allows it, so
        // 1 or "yes" does not.
        prod.availableToPurchase = !p.contains("available") || p["available"] == true;
        out.push_back(std::move(prod));
    }
    return out;
}

std::optional<PurchaseOutcome> ParsePurchaseOutcome(std::string_view text) {
    if (text == "ok") return PurchaseOutcome::Complete;
    if (text == "fail") return PurchaseOutcome::Fail;
    if (text == "cancel") return PurchaseOutcome::Cancel;
    if (text == "redeliver") return PurchaseOutcome::Redeliver;
    if (text == "pending") return PurchaseOutcome::Pending;
    return std::nullopt;
}

LocalStore::LocalStore(std::filesystem::path catalogue) {
    // Transaction ids must not repeat across runs: the game server remembers them.
    transactionPrefix_ = "local-" + crypto::RandomHex(8) + "-";
    unconfirmedFile_ = device::Folders::DataFolder() / "store_unconfirmed.json";
    LoadUnconfirmed();
    if (catalogue.empty()) catalogue = device::Folders::AssetsFolder() / "store" / "catalogue.json";
    if (auto text = store::AtomicFile::Read(catalogue)) products_ = ParseCatalogue(*text, catalogue.string());
    else log::Error("no store catalogue at {}", catalogue.string());
    // With no delay, a purchase ends at the next Tick unless the outcome is Pending.
    if (Application::isHeadless) purchaseSeconds = 0;
}

void LocalStore::Initialize(std::function<void(bool, const std::string&)> done) {
    initDone_.push_back(std::move(done));
}

void LocalStore::LoadUnconfirmed() {
    auto text = store::AtomicFile::Read(unconfirmedFile_);
    if (!text) return;
    json j = json::parse(*text, nullptr, false);
    // Text that fails to parse gives a discarded value, which is not an object, so this test
    // covers it too.
    if (!j.is_object() || !j.contains("unconfirmed") || !j["unconfirmed"].is_array()) {
        log::Error("store: {} is unreadable; set aside", unconfirmedFile_.string());
        store::AtomicFile::SetAside(unconfirmedFile_);
        return;
    }
    for (const json& e : j["unconfirmed"]) {
        // Both fields are needed: the id names the product and the transaction is what Confirm
        // matches. Entries lacking either are skipped.
        if (!e.is_object() || !e.contains("id") || !e.contains("transaction") || !e["id"].is_string() ||
            !e["transaction"].is_string())
            continue;
        PurchaseResult r;
        std::string id = e["id"].get<std::string>();
        if (const Product* p = Find(id)) r.product = *p;
        else r.product.id = id;
        r.completed = true;
        r.transactionId = e["transaction"].get<std::string>();
        unconfirmed_.push_back(std::move(r));
    }
}

void LocalStore::SaveUnconfirmed() const {
    json list = json::array();
    for (const auto& r : unconfirmed_) list.push_back({{"id", r.product.id}, {"transaction", r.transactionId}});
    // No file is created when there is nothing to store. An existing file is still rewritten with
    // an empty list, or purchases already confirmed would come back in the next run.
    if (unconfirmed_.empty() && !std::filesystem::exists(unconfirmedFile_)) return;
    store::AtomicFile::Write(unconfirmedFile_, json{{"unconfirmed", list}}.dump(1));
}

void LocalStore::Confirm(const std::string& transactionId) {
    auto before = unconfirmed_.size();
    std::erase_if(unconfirmed_, [&](const PurchaseResult& r) { return r.transactionId == transactionId; });
    // An unchanged size means nothing matched, so confirming the same transaction twice ends here
    // with a warning and no write.
    if (unconfirmed_.size() == before) {
        log::Warn("store: confirmation of unknown transaction {}", transactionId);
        return;
    }
    log::Info("store: transaction {} confirmed", transactionId);
    SaveUnconfirmed();
}

// Ends the waiting purchase without its countdown; listeners hear of it in the next Tick. Pending
// is turned into Complete because End gives no result for Pending, and the purchase, already taken
// out of pending_, would be lost.
void LocalStore::EndPending(PurchaseOutcome how) {
    if (!pending_) return;
    PurchaseResult r = std::move(*pending_);
    pending_.reset();
    End(std::move(r), how == PurchaseOutcome::Pending ? PurchaseOutcome::Complete : how, results_);
}

void LocalStore::RedeliverUnconfirmed() {
    // The entries are copied, so they stay unconfirmed until Confirm removes them.
    for (const auto& r : unconfirmed_) results_.push_back(r);
}

// Fills in the result for an outcome and appends it to out, which is the list being sent when Tick
// calls and results_ when EndPending does.
void LocalStore::End(PurchaseResult r, PurchaseOutcome how, std::vector<PurchaseResult>& out) {
    switch (how) {
        case PurchaseOutcome::Complete:
        case PurchaseOutcome::Redeliver:
            r.completed = true;
            // The counter makes ids unique within a run: the first purchase ends in "-1", the
            // second in "-2".
            r.transactionId = transactionPrefix_ + std::to_string(++transactions_);
            unconfirmed_.push_back(r);
            // The purchase is saved before any listener hears of it, so a crash in between does
            // not lose it.
            SaveUnconfirmed();
            if (how == PurchaseOutcome::Redeliver) results_.push_back(r);  // the frame after
            break;
        case PurchaseOutcome::Fail: r.failure = PurchaseFailure::PaymentDeclined; break;
        case PurchaseOutcome::Cancel: r.failure = PurchaseFailure::UserCancelled; break;
        case PurchaseOutcome::Pending: return;
    }
    out.push_back(std::move(r));
}

// Returns the first match when ids repeat, or null. The pointer refers into products_, so it holds
// only while that list is unchanged.
const Product* LocalStore::Find(const std::string& productId) const {
    for (const auto& p : products_)
        if (p.id == productId) return &p;
    return nullptr;
}

// False means that nothing was started and no event follows. True means the answer comes through
// purchases, even when it is a refusal because another purchase is pending.
bool LocalStore::Purchase(const std::string& productId) {
    const Product* p = Find(productId);
    if (!p || !p->availableToPurchase) {
        log::Warn("store: no product {} to buy", productId);
        return false;
    }
    if (pending_) {
        results_.push_back({*p, false, PurchaseFailure::ExistingPurchasePending, {}});
        return true;
    }
    log::Info("store: purchase of {} started", productId);
    // The product is copied in; the transaction id stays empty until End assigns one, so failed
    // purchases never carry an id.
    pending_ = PurchaseResult{*p, false, PurchaseFailure::None, {}};
    pendingLeft_ = purchaseSeconds;
    return true;
}

std::optional<Product> LocalStore::pending() const {
    if (!pending_) return std::nullopt;
    return pending_->product;
}

void LocalStore::Tick(double realDt) {
    auto inits = std::move(initDone_);
    initDone_.clear();
    for (auto& done : inits) {
        // Read before initialized_ changes, so only the first successful initialise delivers old
        // purchases again, however many callbacks are queued.
        bool first = !initialized_;
        initialized_ = !products_.empty();
        if (done) done(initialized_, initialized_ ? "" : "the catalogue has no products");
        // Purchases left unconfirmed by an earlier run reach the listeners that are now set up.
        if (first && initialized_ && !unconfirmed_.empty()) {
            log::Info("store: {} unconfirmed purchase(s) delivered again", unconfirmed_.size());
            RedeliverUnconfirmed();
        }
    }

    // Taken after the initialise callbacks, so purchases delivered again above go out in this same
    // Tick. Results added from here on wait for the next one.
    auto results = std::move(results_);
    results_.clear();
    // While the outcome is Pending the countdown stands still, and the purchase waits for
    // EndPending or a different outcome.
    if (pending_ && outcome != PurchaseOutcome::Pending) {
        pendingLeft_ -= realDt;
        if (pendingLeft_ <= 1e-9) {
            PurchaseResult r = std::move(*pending_);
            // Emptied before the event goes out, so a listener can start the next purchase without
            // being told that one is pending.
            pending_.reset();
            End(std::move(r), outcome, results);
        }
    }
    for (const auto& r : results) {
        if (r.completed) log::Info("store: {} bought ({})", r.product.id, r.transactionId);
        else log::Info("store: purchase of {} failed: {}", r.product.id, ToString(r.failure));
        purchases.Emit(r);
    }
}

}  // namespace engine::services
