/*
 * Takes a store purchase from the button press to a confirmed record. A completion goes into the
 * shared waiting queue; Pump, run on arrival and again from Update, takes out one due entry, picks
 * its routine through RouteOf and starts Record, which awaits that routine and then confirms,
 * drops or requeues the purchase by its outcome. The queue, the transaction ids and the store
 * pointers are static, so several Purchasers work on the same ones. Start initialises the store,
 * and the purchases signal is heard only between OnEnable and OnDisable.
 */
#include "InApp/Purchaser.h"

#include <nlohmann/json.hpp>

#include "InApp/PurchaseRecordSteps.h"
#include "audio/AudioSource.h"
#include "device/Folders.h"
#include "menu/MainmenuManager.h"
#include "menu/Records.h"
#include "services/Services.h"
#include "store/AtomicFile.h"
#include "store/Preferences.h"
#include "ui/Text.h"
#include "ui/WidgetRect.h"

using engine::services::PurchaseResult;

namespace {

// The store bikes' records by Purchaser field, read once from the assets.
const nlohmann::json& StoreBikeRecords() {
    // A failed read is kept as well: the empty object stays for the rest of the run and the file
    // is not tried again.
    static const nlohmann::json records = [] {
        auto file = engine::device::Folders::AssetsFolder() / "store" / "bikes.json";
        auto text = engine::store::AtomicFile::Read(file);
        // With exceptions off, broken JSON comes back as a discarded value, which the is_object
        // test below turns away like a missing file.
        auto j = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
        if (!j.is_object() || !j.contains("records") || !j["records"].is_object()) {
            engine::log::Error("store bike records missing at {}; store bikes grant the record defaults", file.string());
            return nlohmann::json::object();
        }
        return j["records"];
    }();
    return records;
}

// A field the file lacks gives "{}", which still parses as an object where an empty string would
// not.
std::string RecordText(const char* field) {
    const auto& all = StoreBikeRecords();
    return all.contains(field) ? all[field].dump() : std::string("{}");
}

}  // namespace

void ShowObject(const engine::Handle<engine::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

// The record routines take the outcome as an optional pointer, null by default, so a start outside
// the queue passes through here without effect.
void SetOutcome(RecordOutcome* outcome, RecordOutcome value) {
    if (outcome) *outcome = value;
}

void ReportRecordFailure(int errorCode) {
    CheckNotification::notiMsg = kCantConnect;
    analytics_manager::ErrorLoger(errorCode);
}

// The count goes up for as long as this object lives, and Pump starts nothing while it is above 0.
RecordBusy::RecordBusy(engine::Handle<engine::GameObject> waitLoading) : waitLoading_(std::move(waitLoading)) {
    ShowObject(waitLoading_, true);
    ++Purchaser::sendToServer;
}

RecordBusy::~RecordBusy() {
    ShowObject(waitLoading_, false);
    // ResetClassState may have zeroed the count while a record was in flight; the test keeps it
    // from going to -1.
    if (Purchaser::sendToServer > 0) --Purchaser::sendToServer;
}

Purchaser::Purchaser()
    : s800Bike(RecordText("s800Bike")),
      ar1Bike(RecordText("ar1Bike")),
      ve1vBike(RecordText("ve1vBike")),
      quadBike(RecordText("quadBike")),
      chopperBike(RecordText("chopperBike")),
      zbr600BikeString(RecordText("zbr600BikeString")),
      combo_bike_1(RecordText("combo_bike_1")) {}

// Static fields outlive any one Purchaser, so they are put back by hand. Of the product ids only
// bike_ar1 is restored, as it is the one Start changes.
void Purchaser::ResetClassState() {
    inAppBikeString.reset();
    sendToServer = 0;
    m_StoreController = m_StoreExtensionProvider = nullptr;
    bike_ar1 = "bike_ar1_";
    waiting.clear();
    recordedTransactions.clear();
    recording.reset();
    maxRecordAttempts = 3;
    retryDelaySeconds = 10;
}

// The names are those StoreBikeOf gives, plus "combo_bike_1"; "s800Bike" and unknown names end at
// the last line. The reference points into this component and must not outlive it.
const std::string& Purchaser::BuiltInRecord(std::string_view field) const {
    if (field == "ar1Bike") return ar1Bike;
    if (field == "ve1vBike") return ve1vBike;
    if (field == "quadBike") return quadBike;
    if (field == "chopperBike") return chopperBike;
    if (field == "zbr600BikeString") return zbr600BikeString;
    if (field == "combo_bike_1") return combo_bike_1;
    return s800Bike;
}

// The table is built on each call from the current values of the static ids. Before Start,
// bike_ar1 holds "bike_ar1_", so the product "bike_ar1" matches no row and gets None.
Purchaser::Route Purchaser::RouteOf(const std::string& productId) {
    // First equal field wins, in the store's own order.
    const std::pair<const std::string*, PurchaseRoutine> table[] = {
        {&cash_8000, PurchaseRoutine::InAppToServer},
        {&cash_12000, PurchaseRoutine::InAppToServer},
        {&cash_25000, PurchaseRoutine::InAppToServer},
        {&cash_50000, PurchaseRoutine::InAppToServer},
        {&cash_100000, PurchaseRoutine::InAppToServer},
        {&coupon_50, PurchaseRoutine::InAppToServer},
        {&coupon_100, PurchaseRoutine::InAppToServer},
        {&coupon_200, PurchaseRoutine::InAppToServer},
        {&coupon_400, PurchaseRoutine::InAppToServer},
        {&combo_pack_1, PurchaseRoutine::InAppToServerCombo},
        {&combo_pack_1_offer, PurchaseRoutine::InAppToServerCombo},
        {&bundle_pack_offer, PurchaseRoutine::InAppToServerCombo},
        {&basic_power_upgarde, PurchaseRoutine::LevelUpgradeIap},
        {&subscription_1_week, PurchaseRoutine::InAppToServerCombo},
        {&subscription_1_month, PurchaseRoutine::InAppToServerCombo},
        {&subscription_1_year, PurchaseRoutine::InAppToServerCombo},
        {&bike_s800, PurchaseRoutine::BikeBuyInApp},
        {&bike_ar1, PurchaseRoutine::BikeBuyInApp},
        {&bike_quad, PurchaseRoutine::BikeBuyInApp},
        {&zbr_600, PurchaseRoutine::BikeBuyInApp},
        {&bike_chopper, PurchaseRoutine::BikeBuyInApp},
        {&bike_chopper_50off, PurchaseRoutine::BikeBuyInApp},
        {&bike_ve1v, PurchaseRoutine::BikeBuyInApp},
        {&super_charger, PurchaseRoutine::BikePartsBuyInApp},
        {&twin_super_charger, PurchaseRoutine::BikePartsBuyInApp},
        {&ram_air_kit, PurchaseRoutine::BikePartsBuyInApp},
        {&remove_ads, PurchaseRoutine::AddRemove},
    };
    for (const auto& [field, routine] : table)
        if (*field == productId) return {routine, *field};
    return {};
}

// --- lifecycle --------------------------------------------------------------------------

void Purchaser::OnEnable() {
    // The lambda holds a bare this, so the connection must not outlast the component's enabled
    // time; OnDisable cuts it.
    purchases_ = engine::services::Services::Get().store().purchases.Connect([this](const PurchaseResult& r) {
        if (r.completed) OnPurchaseComplete(r);
        else OnPurchaseFailed(r.product, r.failure);
    });
}

void Purchaser::OnDisable() { purchases_.Disconnect(); }

void Purchaser::Start() {
    // Set before the store is initialised, so that a purchase of this bike delivered from then on
    // finds its route.
    bike_ar1 = "bike_ar1";
    InitializePurchasing();
}

// Polling each frame is what starts a retry once its delay has passed, and the next entry once the
// current record ends.
void Purchaser::Update() { Pump(); }

// --- routing ----------------------------------------------------------------------------

namespace {

bool Known(const std::string& transactionId) {
    // An empty id identifies nothing: two purchases without one are both queued, not taken for
    // repeats of each other.
    if (transactionId.empty()) return false;
    if (Purchaser::recording == transactionId) return true;
    for (const auto& c : Purchaser::waiting)
        if (c.transactionId == transactionId) return true;
    return false;
}

}  // namespace

// The order of the tests matters: a recorded transaction needs only a new Confirm, a queued or
// running one needs nothing, and only a new one with a route joins the queue. The blocker goes in
// every case, without waiting for the server.
void Purchaser::OnPurchaseComplete(const PurchaseResult& purchase) {
    const std::string& id = purchase.product.id;
    const std::string& tx = purchase.transactionId;
    if (!tx.empty() && recordedTransactions.contains(tx)) {
        // Delivered again after the server recorded it: only the store has yet to hear.
        engine::log::Info("store: {} ({}) already recorded; confirmed again", id, tx);
        engine::services::Services::Get().store().Confirm(tx);
    } else if (Known(tx)) {
        engine::log::Info("store: {} ({}) is already waiting to be recorded", id, tx);
    } else if (RouteOf(id).routine == PurchaseRoutine::None) {
        engine::log::Warn("store: no record for product {}; nothing granted", id);
    } else {
        waiting.push_back({id, tx, 0, 0});
        Pump();
    }
    ShowObject(blocker, false);
}

// Applies the same tests as OnPurchaseComplete, so a purchase that reaches both is queued once as
// long as it has a transaction id. The answer is Pending even for a recorded one, since this file
// tells the store of completion through Confirm alone.
PurchaseProcessingResult Purchaser::ProcessPurchase(const PurchaseResult& purchase) {
    const std::string& tx = purchase.transactionId;
    if (RouteOf(purchase.product.id).routine != PurchaseRoutine::None && !Known(tx) &&
        !(tx.size() && recordedTransactions.contains(tx))) {
        waiting.push_back({purchase.product.id, tx, 0, 0});
        Pump();
        if (purchase.product.id == cash_8000) engine::log::Info("CALLED SECOND");
    }
    return PurchaseProcessingResult::Pending;
}

void Purchaser::Pump() {
    // Two tests, because the count also covers records started outside the queue, while
    // `recording` covers the whole of Record, including the time before its routine raises the
    // count.
    if (sendToServer > 0 || recording) return;
    // Unscaled time runs on while the game is held at time scale 0, so retries still come due.
    const double now = engine::Time::unscaledTimeAsDouble();
    for (auto it = waiting.begin(); it != waiting.end(); ++it) {
        // An entry waiting for its retry is passed over and does not hold up those behind it.
        if (it->notBefore > now) continue;
        // The entry is moved out before erase, which destroys the element and invalidates the
        // iterator. Both paths below return, so the loop never steps on from it.
        Completion c = std::move(*it);
        waiting.erase(it);
        Route route = RouteOf(c.productId);
        // A product the routing stopped knowing ("bike_ar1_" once a Purchaser started) is left
        // with the store.
        if (route.routine == PurchaseRoutine::None) {
            engine::log::Warn("store: no record for product {}; left unconfirmed", c.productId);
            return;
        }
        // Both arguments are taken by value, so the coroutine owns them after this frame's locals
        // are gone.
        StartCoroutine(Record(std::move(c), std::move(route)));
        return;
    }
}

engine::Routine Purchaser::Record(Completion c, Route route) {
    struct Recording {
        // Tied to the coroutine's frame, so `recording` is cleared also when the routine is
        // stopped midway; left set, it would block the queue for good. An empty transaction id
        // still makes the optional hold a value and so still blocks Pump.
        explicit Recording(const std::string& tx) { Purchaser::recording = tx; }
        ~Recording() { Purchaser::recording.reset(); }
    } mark(c.transactionId);
    // Failed is the starting value, so a routine that ends without reporting an outcome is retried
    // and never confirmed.
    RecordOutcome outcome = RecordOutcome::Failed;
    const std::string& tx = c.transactionId;
    switch (route.routine) {
        case PurchaseRoutine::InAppToServer: co_await InAppToServer(route.itemID, tx, &outcome); break;
        case PurchaseRoutine::InAppToServerCombo: co_await InAppToServerCombo(route.itemID, tx, &outcome); break;
        case PurchaseRoutine::LevelUpgradeIap: co_await LevelUpgradeIap(tx, &outcome); break;
        case PurchaseRoutine::BikeBuyInApp: co_await BikeBuyInApp(route.itemID, tx, &outcome); break;
        case PurchaseRoutine::BikePartsBuyInApp: co_await BikePartsBuyInApp(route.itemID, tx, &outcome); break;
        case PurchaseRoutine::AddRemove: co_await AddRemove(route.itemID, tx, &outcome); break;
        case PurchaseRoutine::None: break;
    }
    switch (outcome) {
        case RecordOutcome::Recorded:
            if (!tx.empty()) {
                // Remembered before the store is told, so a repeat delivery from that moment on is
                // recognised and not recorded again.
                recordedTransactions.insert(tx);
                engine::services::Services::Get().store().Confirm(tx);
            }
            break;
        case RecordOutcome::Refused:
            engine::log::Warn("store: the server refused {} ({}); left unconfirmed", c.productId, tx);
            break;
        case RecordOutcome::Failed:
            // With a limit of 3 and a delay of 10, the first and second failures make attempts 1
            // and 2 and requeue the purchase for 10 s later. The third makes it 3, and the entry
            // is dropped from the queue unconfirmed.
            if (++c.attempts < maxRecordAttempts) {
                c.notBefore = engine::Time::unscaledTimeAsDouble() + retryDelaySeconds;
                engine::log::Info("store: recording {} ({}) failed; trying again in {} s", c.productId, tx,
                                  retryDelaySeconds);
                // This moves c, and tx refers into c, so neither may be read afterwards. The entry
                // goes to the back, behind purchases that came in meanwhile.
                waiting.push_back(std::move(c));
            } else {
                engine::log::Warn("store: recording {} ({}) failed {} times; the store keeps it for the next start",
                                  c.productId, tx, c.attempts);
            }
            break;
    }
}

// --- store events -----------------------------------------------------------------------

void Purchaser::BuyProductFailed(const engine::services::Product& product, const std::string& reason) {
    engine::log::Info("store: purchase of {} failed: {}", product.id, reason);
    ShowObject(blocker, false);
}

void Purchaser::OnPurchaseFailed(const engine::services::Product& product, engine::services::PurchaseFailure reason) {
    BuyProductFailed(product, engine::services::ToString(reason));
}

// The blocker raised here stays until OnPurchaseComplete or BuyProductFailed lowers it, so each
// press has to end in one of them.
void Purchaser::PurchaseButtonPressed() {
    Click();
    ShowObject(blocker, true);
}

void Purchaser::OnInitialized(engine::services::Store* controller, engine::services::Store* extensions) {
    m_StoreController = controller;
    m_StoreExtensionProvider = extensions;
}

void Purchaser::OnInitializeFailed(const std::string& error, const std::string& message) {
    engine::log::Warn("store: not available: {} {}", error, message);
}

// --- buy operations ---------------------------------------------------------------------

void Purchaser::InitializePurchasing() {
    // The store pointers are shared, so once one Purchaser has initialised the store the others
    // stop here.
    if (IsInitialized()) return;
    auto& store = engine::services::Services::Get().store();
    // The answer may come after this component is gone. Success touches only static fields and
    // needs no component; failure is reported through the handle only if it still points to one.
    engine::Handle<Purchaser> self(this);
    store.Initialize([self, &store](bool ok, const std::string& error) {
        if (ok) {
            m_StoreController = m_StoreExtensionProvider = &store;
        } else if (self) {
            self->OnInitializeFailed(error, "");
        }
    });
}

void Purchaser::BuyProductID(const std::string& productId) {
    // Before the store is ready, or for a product it does not offer, the call ends silently and no
    // purchase event follows.
    if (!IsInitialized()) return;
    const auto* product = m_StoreController->Find(productId);
    if (!product || !product->availableToPurchase) return;
    m_StoreController->Purchase(productId);
}

void Purchaser::Click() {
    if (button_cick) button_cick->Play();
}

void Purchaser::BuyConsumable(std::string productid) {
    Click();
    BuyProductID(productid);
}

void Purchaser::BuyRewardedBikeEarly(std::string id) { BuyConsumable(std::move(id)); }

void Purchaser::BuyNonConsumable() { BuyConsumable(remove_ads); }

void Purchaser::BuyBikeConsumable() {
    Click();
    // The click sounds either way; without a chosen bike nothing is bought.
    if (inAppBikeString) BuyProductID(*inAppBikeString);
}

void Purchaser::BikePartSelect(std::string partName) { selectedItemName = std::move(partName); }

void Purchaser::BuyBikeParts() {
    engine::log::Info("here?");
    // The button's own label is the test: when it reads exactly "INSTALLED", the press ends
    // without a click sound or a purchase.
    if (installButtonText_Inapp && installButtonText_Inapp->text == "INSTALLED") return;
    BuyConsumable(selectedItemName);
}

// --- shared steps of the records --------------------------------------------------------

void Purchaser::AddGrantedBike(BikeObject bike) {
    auto& owned = MainmenuManager::bikePurchaseList;
    if (bike.bikeNo > 0) {
        // The server's number: a bike it sent again (a reply repeated for a re-delivered
        // purchase) that this run already holds is not added twice.
        for (const auto& b : owned)
            if (b && b->bikeNo == bike.bikeNo) return;
    } else {
        // A record without a number gets the next place in the list: with 4 bikes owned it becomes
        // 5.
        bike.bikeNo = static_cast<int>(owned.size()) + 1;
    }
    owned.push_back(std::make_shared<BikeObject>(std::move(bike)));
}

void Purchaser::SelectLastBike() {
    // The index counts from 0, so with 5 bikes it is 4. Call it after AddGrantedBike, or it
    // selects the bike before the new one.
    MainmenuManager::storyModeBike = static_cast<int>(MainmenuManager::bikePurchaseList.size()) - 1;
    engine::store::Preferences::Main().SetInt("storyModeBike", MainmenuManager::storyModeBike);
}

void Purchaser::ShowBalances() {
    if (cashTextInPanel) cashTextInPanel->text = std::to_string(MainmenuManager::cash);
    if (couponTextInPanel) couponTextInPanel->text = std::to_string(MainmenuManager::coupen);
}

// --- paging of the store strip ----------------------------------------------------------

void Purchaser::SetStrip(float left, float right) {
    if (!content_iap_panel) return;
    content_iap_panel->SetOffsetMin({left, 0});
    content_iap_panel->SetOffsetMax({right, 0});
}

void Purchaser::Next_btn_pressed() {
    if (!content_iap_panel) return;
    // The strip has three stops, by left offset: 0, -1689 and -3017. From 0 this goes to the
    // middle; from exactly -1689 the test fails and it goes to the end, where further presses keep
    // it. Each pair of offsets lies about 3017 apart, so the width hardly changes.
    if (content_iap_panel->offsetMin().x > -1689) SetStrip(-1689, 1327);
    else SetStrip(-3017, 0);
}

void Purchaser::Prev_btn_pressed() {
    if (!content_iap_panel) return;
    // The mirror of Next: from -3017 back to the middle, and from the middle or anywhere right of
    // it to the start.
    if (content_iap_panel->offsetMin().x < -1689) SetStrip(-1689, 1327);
    else SetStrip(0, 3017);
}

void Purchaser::Next_arrow_turned_off() {
    if (content_iap_panel && content_iap_panel->offsetMin().x < -125) ShowObject(next_arrow, false);
}
