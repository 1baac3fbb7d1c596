#pragma once
// The store controller. Each completed store purchase is routed by its product id to the routine
// that records it on the game server and applies the server's reply.
//
// Paid purchases are never lost or granted twice:
//   - completions wait in one queue shared by every Purchaser and are recorded one at a time; a
//     completion that arrives while another is being recorded waits its turn;
//   - every record carries the store's transaction id, which the server remembers, and the store
//     is told the purchase is done (Confirm) only once the server recorded it; a transaction this
//     run already recorded is confirmed again without a second request;
//   - a record that fails after payment (no connection, a garbled reply) is reported and tried
//     again later; after the last try the store keeps it and delivers it at the next start.
// `sendToServer` counts the records in flight; the menu and the garage read it as "busy".
#include <deque>
#include <optional>
#include <set>
#include <string>

#include "core/Core.h"
#include "services/Store.h"

namespace engine::ui {
class Text;
class WidgetRect;
}  // namespace engine::ui
namespace engine::audio {
class AudioSource;
}
class MainmenuManager;
class GarageController;
struct BikeObject;

// The routine a product id is recorded with.
enum class PurchaseRoutine { None, InAppToServer, InAppToServerCombo, LevelUpgradeIap, BikeBuyInApp, BikePartsBuyInApp, AddRemove };

// How a record ended, for the queue.
enum class RecordOutcome {
    Recorded,  // the server recorded it (now or before): confirm it to the store
    Refused,   // the server answered and said no: told to the player, not confirmed, not retried
    Failed,    // no answer or a garbled one: retried
};

// The store listener's answer to a purchase.
enum class PurchaseProcessingResult { Complete, Pending };

class Purchaser : public engine::Component {
public:
    Purchaser();

    // --- class-level state --------------------------------------------------------------
    static inline std::optional<std::string> inAppBikeString;
    static inline int sendToServer = 0;
    static inline engine::services::Store* m_StoreController = nullptr;
    static inline engine::services::Store* m_StoreExtensionProvider = nullptr;

    static inline std::string cash_8000 = "cash_8000", cash_12000 = "cash_12000", cash_25000 = "cash_25000",
                              cash_50000 = "cash_50000", cash_100000 = "cash_100000";
    static inline std::string coupon_50 = "coupon_50", coupon_100 = "coupon_100", coupon_200 = "coupon_200",
                              coupon_400 = "coupon_400";
    static inline std::string combo_pack_1 = "combo_pack_1", combo_pack_1_offer = "combo_pack_1_offer",
                              bundle_pack_offer = "bundle_pack_offer", basic_power_upgarde = "basic_power_upgarde";
    static inline std::string subscription_1_week = "subscription_1_week",
                              subscription_1_month = "subscription_1_month",
                              subscription_1_year = "subscription_1_year";
    // "bike_ar1_" until a Purchaser starts.
    static inline std::string bike_s800 = "bike_s800", bike_ar1 = "bike_ar1_", bike_quad = "bike_quad",
                              zbr_600 = "zbr_600", bike_chopper = "bike_chopper",
                              bike_chopper_50off = "bike_chopper_50off", bike_ve1v = "bike_ve1v";
    static inline std::string super_charger = "super_charger", twin_super_charger = "twin_super_charger",
                              ram_air_kit = "ram_air_kit", remove_ads = "remove_ads";

    // A completed purchase waiting to be recorded.
    struct Completion {
        std::string productId;
        std::string transactionId;
        int attempts = 0;
        double notBefore = 0;  // real time of the next try
    };
    static inline std::deque<Completion> waiting;
    static inline std::set<std::string> recordedTransactions;  // this run's
    static inline std::optional<std::string> recording;       // the transaction being recorded
    static inline int maxRecordAttempts = 3;
    static inline float retryDelaySeconds = 10;

    static void ResetClassState();

    // The routine and the argument the routing starts for a product id; None for none.
    struct Route {
        PurchaseRoutine routine = PurchaseRoutine::None;
        std::string itemID;
    };
    static Route RouteOf(const std::string& productId);

    // --- scene fields -------------------------------------------------------------------
    engine::Handle<engine::GameObject> WaitLoading, blocker, inAppPanel;
    engine::Handle<engine::ui::Text> cashTextInPanel, couponTextInPanel;
    engine::Handle<MainmenuManager> m_object;
    engine::Handle<engine::GameObject> bundlePack, bundlePackParent, bundlePackCongrats;
    engine::Handle<engine::GameObject> levelUpgradePopup, levelUpgradeCongrats;
    engine::Handle<GarageController> garagecontroller;
    engine::Handle<engine::ui::Text> installButtonText_Inapp, priceText_Inapp, bikeSpeed;
    std::string selectedItemName;
    engine::Handle<engine::GameObject> next_arrow;
    engine::Handle<engine::ui::WidgetRect> content_iap_panel;
    engine::Handle<engine::audio::AudioSource> button_cick;

    // The built-in records of the bikes the store grants (assets/store/bikes.json).
    std::string s800Bike, ar1Bike, ve1vBike, quadBike, chopperBike, zbr600BikeString, combo_bike_1;
    const std::string& BuiltInRecord(std::string_view field) const;

    // --- store events -------------------------------------------------------------------
    void OnPurchaseComplete(const engine::services::PurchaseResult& purchase);
    void BuyProductFailed(const engine::services::Product& product, const std::string& reason);
    void BuyProductFetched(const engine::services::Product&) {}
    void PurchaseButtonPressed();

    // --- store listener -----------------------------------------------------------------
    void OnInitializeFailed(const std::string&) {}
    PurchaseProcessingResult ProcessPurchase(const engine::services::PurchaseResult& purchase);
    void OnPurchaseFailed(const engine::services::Product& product, engine::services::PurchaseFailure reason);
    void OnInitialized(engine::services::Store* controller, engine::services::Store* extensions);
    void OnInitializeFailed(const std::string& error, const std::string& message);

    // --- buy operations -----------------------------------------------------------------
    bool IsInitialized() const { return m_StoreController && m_StoreExtensionProvider; }
    void InitializePurchasing();
    void BuyProductID(const std::string& productId);
    void BuyConsumable(std::string productid);
    void BuyRewardedBikeEarly(std::string id);
    void BuyNonConsumable();
    void BuyBikeConsumable();
    void BikePartSelect(std::string partName);
    void BuyBikeParts();
    void ShowLocalizePrice(bool) {}

    // --- record routines (transactionId: the store's, empty for a start outside the store) ---
    engine::Routine InAppToServer(std::string itemID, std::string transactionId = {}, RecordOutcome* outcome = nullptr);
    engine::Routine InAppToServerCombo(std::string itemID, std::string transactionId = {},
                                       RecordOutcome* outcome = nullptr);
    engine::Routine subscriptionAddedDelay(std::string SubScriptionItem);
    engine::Routine LevelUpgradeIap(std::string transactionId = {}, RecordOutcome* outcome = nullptr);
    engine::Routine ComboBuyUsingCoins(std::string itemid);
    void ConfirmBuyCombo();
    engine::Routine BikeBuyInApp(std::string itemID, std::string transactionId = {}, RecordOutcome* outcome = nullptr);
    engine::Routine BikePartsBuyInApp(std::string itemID, std::string transactionId = {},
                                      RecordOutcome* outcome = nullptr);
    engine::Routine AddRemove(std::string itemID, std::string transactionId = {}, RecordOutcome* outcome = nullptr);
    engine::Routine AddRemoveToServer(std::string itemID, std::string transactionId = {},
                                      RecordOutcome* outcome = nullptr);
    engine::Routine InAppInitialiser(std::string productid);

    // --- store panel paging -------------------------------------------------------------
    void Next_btn_pressed();
    void Prev_btn_pressed();
    void Next_arrow_turned_off();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    ENGINE_METHODS(Purchaser, ENGINE_METHOD(PurchaseButtonPressed), ENGINE_METHOD(BuyConsumable),
                   ENGINE_METHOD(BuyRewardedBikeEarly), ENGINE_METHOD(BuyNonConsumable),
                   ENGINE_METHOD(BuyBikeConsumable), ENGINE_METHOD(BikePartSelect), ENGINE_METHOD(BuyBikeParts),
                   ENGINE_METHOD(ConfirmBuyCombo), ENGINE_METHOD(Next_btn_pressed), ENGINE_METHOD(Prev_btn_pressed),
                   ENGINE_METHOD(Next_arrow_turned_off))

private:
    engine::services::Connection purchases_;

    // Starts the next due completion when nothing is being recorded.
    void Pump();
    engine::Routine Record(Completion c, Route route);
    void Click();
    // Adds a granted bike record; keeps the server's bike number when the record carries one.
    void AddGrantedBike(BikeObject bike);
    static void SelectLastBike();
    void ShowBalances();
    void SetStrip(float left, float right);

    friend class PurchaseRecordsAccess;
};

// Holds `sendToServer` and the waiting indicator for one record; released however the record
// ends, a stopped routine included.
class RecordBusy {
public:
    explicit RecordBusy(engine::Handle<engine::GameObject> waitLoading);
    ~RecordBusy();
    RecordBusy(const RecordBusy&) = delete;
    RecordBusy& operator=(const RecordBusy&) = delete;

private:
    engine::Handle<engine::GameObject> waitLoading_;
};
