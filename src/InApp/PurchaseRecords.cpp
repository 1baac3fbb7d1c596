// The records of currency packs, combo and bundle packs, subscriptions and the basic power
// upgrade, and the bundle bought with cash.
#include <algorithm>

#include "InApp/PurchaseRecordSteps.h"
#include "InApp/PurchaseTables.h"
#include "ServerCommunication/Reply.h"
#include "ServerCommunication/WebServices.h"
#include "ServerCommunication/WebURL.h"
#include "bike/LoderClass.h"
#include "bike/SceneLookup.h"
#include "device/Device.h"
#include "menu/ChildLookup.h"
#include "menu/MainmenuManager.h"
#include "menu/Records.h"
#include "store/Preferences.h"

namespace {

std::string Platform() { return engine::device::Device::PlatformName(); }

// The three bikes of a bundle reply, or nothing when "bikes" holds fewer than three records.
std::optional<std::vector<BikeObject>> BundleBikes(const Reply& reply) {
    // The object test matters because ComboBuyUsingCoins passes a reply that has not been through
    // ReadRecordReply. Five records give the first three, two give nothing, and a record among the
    // first three that is not an object rejects the whole set, so a caller gets three bikes or
    // none.
    const auto& j = reply.json();
    if (!j.is_object() || !j.contains("bikes") || !j["bikes"].is_array() || j["bikes"].size() < 3) return std::nullopt;
    std::vector<BikeObject> out;
    for (size_t i = 0; i < 3; ++i) {
        const auto& b = j["bikes"][i];
        if (!b.is_object()) return std::nullopt;
        out.push_back(BikeObject::FromJson(b));
    }
    return out;
}

}  // namespace

std::optional<Reply> ReadRecordReply(const engine::net::Request& request, const std::string& transactionId,
                                     int errorCode, RecordOutcome* outcome) {
    // A request without a transaction id has cost the player nothing, so its network failure is
    // logged and marked Failed without a notice.
    if (request.failed()) {
        engine::log::Info("store record: {} failed: {}", request.url(), request.error());
        SetOutcome(outcome, RecordOutcome::Failed);
        // Paid for and not recorded: the player must hear of it (it is tried again).
        if (!transactionId.empty()) ReportRecordFailure(errorCode);
        return std::nullopt;
    }
    Reply reply(request);
    // The later steps look members up by name, so a reply that parses to a list or a bare value is
    // turned away here too. This case is reported with or without a transaction id.
    if (!reply.parsed() || !reply.json().is_object()) {
        engine::log::Warn("store record: {} answered no JSON object", request.url());
        SetOutcome(outcome, RecordOutcome::Failed);
        ReportRecordFailure(errorCode);
        return std::nullopt;
    }
    return reply;
}

// Failed, unlike Refused, leaves the record to be tried again, so callers must use this before
// they have applied any part of the reply.
void GarbledRecordReply(const std::string& what, int errorCode, RecordOutcome* outcome) {
    engine::log::Warn("store record: a success reply without {}; tried again", what);
    SetOutcome(outcome, RecordOutcome::Failed);
    ReportRecordFailure(errorCode);
}

void RefuseRecord(int errorCode, RecordOutcome* outcome) {
    SetOutcome(outcome, RecordOutcome::Refused);
    ReportRecordFailure(errorCode);
}

// The product id may stand anywhere inside "purchaseid". A missing member is read as empty text,
// in which no product id is found.
bool GrantedFor(const Reply& reply, const std::string& itemID) {
    return reply.succeeded() && reply.JsonText("purchaseid").value_or("").find(itemID) != std::string::npos;
}

// Null has two causes, a failed read or a refusal, and the outcome is set in both. Callers can
// therefore simply end, and must not report again.
std::optional<Reply> ReadSucceededReply(const engine::net::Request& request, const std::string& transactionId,
                                        int errorCode, RecordOutcome* outcome) {
    auto reply = ReadRecordReply(request, transactionId, errorCode, outcome);
    if (reply && !reply->succeeded()) {
        RefuseRecord(errorCode, outcome);
        return std::nullopt;
    }
    return reply;
}

// Stricter than ReadSucceededReply: a success that does not name this product also counts as a
// refusal.
std::optional<Reply> ReadGrantedReply(const engine::net::Request& request, const std::string& itemID,
                                      const std::string& transactionId, int errorCode, RecordOutcome* outcome) {
    auto reply = ReadRecordReply(request, transactionId, errorCode, outcome);
    if (reply && !GrantedFor(*reply, itemID)) {
        RefuseRecord(errorCode, outcome);
        return std::nullopt;
    }
    return reply;
}

// Returns the list's own shared object, so a change made through the pointer shows in the owned
// list. An empty list or an index outside it, such as -1, gives null.
std::shared_ptr<BikeObject> SelectedBike() {
    auto& owned = MainmenuManager::bikePurchaseList;
    const int i = MainmenuManager::storyModeBike;
    if (i < 0 || i >= static_cast<int>(owned.size())) return nullptr;
    return owned[static_cast<size_t>(i)];
}

// Adds its members to the caller's body rather than to a copy, so a body should be built fresh for
// each record.
engine::net::Request SendRecord(const std::string& url, PurchaseBody& body, const std::string& platform,
                                const std::string& itemID, const std::string& transactionId) {
    return Web::Json(url, body.Text("platform", platform).Purchase(itemID, transactionId).str());
}

// Records a currency pack and takes over the balances the server answers with. InAppInitialiser
// also starts it for the rewarded ad, in that case without passing a transaction id.
engine::Routine Purchaser::InAppToServer(std::string itemID, std::string transactionId, RecordOutcome* outcome) {
    RecordBusy busy(WaitLoading);
    const auto amounts = CurrencyAmountsOf(itemID);
    const std::string platform = Platform();
    // The order of the pieces is part of the hash. A pack of 500 cash and 20 coupons hashes "500",
    // the platform, the user name, the key and then "20"; the amounts must be the same ones the
    // body sends.
    const std::string hashId = WebServices::Md5Sum(std::to_string(amounts.cash) + platform +
                                                   MainmenuManager::userName.value_or("") + WebServices::secretkey +
                                                   std::to_string(amounts.coupon));
    PurchaseBody body;
    body.Number("coupon", amounts.coupon).Number("cash", amounts.cash).Text("hashId", hashId);
    auto request = SendRecord(WebURL::priceupdate, body, platform, itemID, transactionId);
    co_await request;
    auto reply = ReadGrantedReply(request, itemID, transactionId, 2, outcome);
    if (!reply) co_return;
    auto cash = reply->Int("Cash");
    auto coupon = reply->Int("Coupon");
    // Both balances are required before either is stored, so the pair cannot end up half updated.
    if (!cash || !coupon) {
        GarbledRecordReply("Cash and Coupon", 2, outcome);
        co_return;
    }
    // These are new totals, not amounts to add: with 1000 held and a reply of 1500, the balance
    // becomes 1500. Applying the same reply twice therefore does no harm.
    MainmenuManager::cash = *cash;
    MainmenuManager::coupen = *coupon;
    ShowBalances();
    analytics_manager::InappComplete(itemID);
    SetOutcome(outcome, RecordOutcome::Recorded);
}

// Records combo packs, the bundle and subscriptions, which share one address. The steps run in a
// fixed order: send, check the whole reply, apply the balances, then grant the bikes that belong
// to the product.
engine::Routine Purchaser::InAppToServerCombo(std::string itemID, std::string transactionId, RecordOutcome* outcome) {
    RecordBusy busy(WaitLoading);
    const auto pack = PackValuesOf(itemID);
    const std::string platform = Platform();
    // This hash has its own order and includes the product id and bike number, but not the user
    // name that InAppToServer uses.
    const std::string hashId =
        WebServices::Md5Sum(std::to_string(pack.cash) + platform + WebServices::secretkey + std::to_string(pack.coupon) +
                            itemID + std::to_string(pack.bikeNo));
    auto request = Web::Json(WebURL::combo_pack_iap, PurchaseBody()
                                                         .Number("bikeNo", pack.bikeNo)
                                                         .Number("comboId", pack.comboId)
                                                         .Number("coupon", pack.coupon)
                                                         .Text("itemId", itemID)
                                                         .Number("cash", pack.cash)
                                                         .Text("hashId", hashId)
                                                         .Text("platform", platform)
                                                         .Text("transactionId", transactionId)
                                                         .str());
    co_await request;
    // However the record ends, the offer popup closes with it.
    HideWhenDone hide{blocker, bundlePack};
    auto reply = ReadSucceededReply(request, transactionId, 3, outcome);
    if (!reply) co_return;

    // Read everything the reply must hold before anything is applied, so a garbled reply
    // changes nothing and is simply tried again.
    const bool subscription = IsSubscriptionId(itemID);
    auto cash = reply->Int("Cash");
    auto coupon = reply->Int("Coupon");
    // A subscription changes no balance here, so its reply may lack both values. For other
    // products this test is what makes reading *cash and *coupon further down valid.
    if (!subscription && (!cash || !coupon)) {
        GarbledRecordReply("Cash and Coupon", 3, outcome);
        co_return;
    }
    std::optional<std::vector<BikeObject>> bundle;
    // The bikes are taken from the reply for this product alone; for the others bundle stays
    // empty, which also keeps them out of the bundle branch below.
    if (itemID == bundle_pack_offer) {
        bundle = BundleBikes(*reply);
        if (!bundle) {
            GarbledRecordReply("three bikes", 3, outcome);
            co_return;
        }
    }

    if (subscription) {
        // Runs on its own beside this routine. The record's outcome does not wait for it, and
        // isSubscription changes when that second request succeeds.
        StartCoroutine(subscriptionAddedDelay(itemID));
    } else {
        MainmenuManager::cash = *cash;
        MainmenuManager::coupen = *coupon;
    }
    ShowBalances();
    auto& prefs = engine::store::Preferences::Main();
    // Both versions of the pack grant the same built-in bike under the server's bikeNo. The offer
    // version also saves that it was bought and closes the menu's popup, if the menu is in the
    // scene.
    if (itemID == combo_pack_1 || itemID == combo_pack_1_offer) {
        BikeObject bike;
        BikeObject::TryParse(combo_bike_1, bike);
        bike.bikeNo = reply->Int("bikeNo").value_or(0);
        AddGrantedBike(std::move(bike));
        SelectLastBike();
        if (itemID == combo_pack_1_offer) {
            prefs.SetInt("ComboPackPurchased", 1);
            if (auto* menu = FindSceneComponent<MainmenuManager>("MainmenuManager"))
                ShowObject(menu->inappPopUpParent, false);
        }
    } else if (bundle) {
        // The bikes are moved out of the vector, so it must not be read after this loop. Selection
        // follows the loop and so falls on the third bike.
        for (auto& bike : *bundle) AddGrantedBike(std::move(bike));
        SelectLastBike();
        analytics_manager::InappComplete(itemID);
        // Any value other than 0 makes IapEnable hide the bundle tile the next time the store
        // panel shows.
        prefs.SetInt("BundleActive", 2);
        ShowObject(bundlePackCongrats, true);
        ShowObject(bundlePackParent, false);
    }
    SetOutcome(outcome, RecordOutcome::Recorded);
}

// Tells the server which pack the store id has subscribed to. It has no outcome to set: a failed
// request goes to the error handler, and any result other than exactly "success" leaves the
// subscriber flag as it was.
engine::Routine Purchaser::subscriptionAddedDelay(std::string SubScriptionItem) {
    const std::string storeId = MainmenuManager::storeId.value_or("");
    auto request = Web::Form(WebURL::subscription_buy,
                             {{"storeId", storeId},
                              {"PackName", SubScriptionItem},
                              {"hashId", WebServices::Md5Sum(storeId + WebServices::secretkey + SubScriptionItem)}});
    co_await request;
    if (request.failed()) {
        WWWErrorHandler::InternetIssue(request.error());
        co_return;
    }
    Reply reply(request);
    if (reply.resultValue() == std::optional<std::string>("success")) MainmenuManager::isSubscription = 1;
}

// Records the basic power upgrade, then raises the selected bike's parts and its visible exhaust
// to match. The bike is held by shared pointer, so it stays valid through the wait.
engine::Routine Purchaser::LevelUpgradeIap(std::string transactionId, RecordOutcome* outcome) {
    std::shared_ptr<BikeObject> bike = SelectedBike();
    if (!bike) {
        engine::log::Warn("power upgrade: no selected bike ({}); not recorded", MainmenuManager::storyModeBike);
        // Nothing has been sent yet, so this ends without the server failure notice that
        // RefuseRecord would raise.
        SetOutcome(outcome, RecordOutcome::Refused);
        co_return;
    }
    // Held like the other paid records, so the player cannot leave the store mid-record.
    RecordBusy busy(WaitLoading);
    const std::string bikeNo = std::to_string(bike->bikeNo);
    auto request = Web::Form(WebURL::level_upgrade_iap, {{"bikeNo", bikeNo},
                                                         {"hashId", WebServices::Md5Sum(bikeNo + WebServices::secretkey)},
                                                         {"transactionId", transactionId}});
    co_await request;
    auto reply = ReadSucceededReply(request, transactionId, 0, outcome);
    if (!reply) co_return;
    engine::store::Preferences::Main().SetInt("DontShowBasicUpgrade", 1);
    ShowObject(levelUpgradePopup, false);
    ShowObject(levelUpgradeCongrats, true);
    // An upgrade never takes back a better part already bought (a supercharger's air intake).
    bike->ecuNo = std::max(bike->ecuNo, 1);
    // Raises a negative number to 0 and leaves fitted intakes alone: -1 becomes 0, while 2 stays
    // 2. The other two parts are raised to at least 1 in the same way.
    bike->airIntakeNo = std::max(bike->airIntakeNo, 0);
    bike->exhaustNo = std::max(bike->exhaustNo, 1);
    if (auto* loder = FindSceneComponent<LoderClass>("Loder")) {
        const int type = bike->bikeTypeNo;
        // The type is checked against the model count before it is used as an index; a type
        // outside the range gives no model. The upgrade still counts then, as the bike's numbers
        // are already changed and only the visible exhaust is left as it was.
        engine::GameObject* model =
            type >= 0 && type < LoderClass::kModelCount ? loder->bikeList[static_cast<size_t>(type)] : nullptr;
        if (engine::GameObject* exhaust = model ? getChildObject(model, "Exhaust") : nullptr)
            switchChildObjects(exhaust, "exhaust_" + std::to_string(bike->exhaustNo));
        else
            engine::log::Info("power upgrade: no exhaust group on bike model {}", type);
    }
    SetOutcome(outcome, RecordOutcome::Recorded);
}

void Purchaser::ConfirmBuyCombo() {
    StartCoroutine(ComboBuyUsingCoins(bundle_pack_offer));
    PurchaseButtonPressed();
}

// Buys the bundle with the cash balance instead of a store payment, which is why there is no
// transaction id or outcome. A failure is shown to the player and not tried again from here.
engine::Routine Purchaser::ComboBuyUsingCoins(std::string itemid) {
    // Both combo pack ids give 1, the bundle gives 2 and anything else 0. ConfirmBuyCombo passes
    // the bundle, so the text after the key in the hash is "2CASH".
    const int comboId = itemid == combo_pack_1 || itemid == combo_pack_1_offer ? 1 : itemid == bundle_pack_offer ? 2 : 0;
    auto request = Web::FormWithLogin(
        WebURL::buy_combo_using_coins,
        {{"comboId", std::to_string(comboId)},
         {"type", "CASH"},
         {"hashId", WebServices::Md5Sum(WebServices::secretkey + std::to_string(comboId) + "CASH")}});
    co_await request;
    // Created after the wait, so the popup and blocker stay up while the request runs. From here
    // on, each way out hides them, including the early returns.
    HideWhenDone hide{blocker, bundlePack};
    if (request.failed()) {
        CheckNotification::notiMsg = kCantConnect;
        co_return;
    }
    Reply reply(request);
    if (reply.succeeded()) {
        auto cash = reply.Int("Cash");
        auto bikes = BundleBikes(reply);
        // Checked together, so that cash is not taken from the balance without the three bikes
        // being granted.
        if (!cash || !bikes) {
            engine::log::Warn("bundle for cash: a success reply without Cash or three bikes");
            ReportRecordFailure(3);
            co_return;
        }
        MainmenuManager::cash = *cash;
        if (cashTextInPanel) cashTextInPanel->text = std::to_string(MainmenuManager::cash);
        for (auto& bike : *bikes) AddGrantedBike(std::move(bike));
        SelectLastBike();
        // Takes the blocker away before the congratulations appear; hide would do so only at the
        // end of the routine.
        ShowObject(blocker, false);
        engine::store::Preferences::Main().SetInt("BundleActive", 2);
        ShowObject(bundlePackParent, false);
        analytics_manager::BundlePackUsingCoins();
        ShowObject(bundlePackCongrats, true);
    } else if (reply.resultContains("low balance")) {
        // A shortage of cash opens the store panel so the player can get more, and is logged as 6
        // to keep it apart from the general failure, 3.
        CheckNotification::notiMsg = "No enough cash. Get Cash from store";
        ShowObject(inAppPanel, true);
        ShowObject(blocker, false);
        analytics_manager::ErrorLoger(6);
    } else {
        CheckNotification::notiMsg = kCantConnect;
        ShowObject(blocker, false);
        analytics_manager::ErrorLoger(3);
    }
}

// Asks the server before a purchase starts. If the request fails or the answer is not a success,
// the routine ends quietly and the store is not opened.
engine::Routine Purchaser::InAppInitialiser(std::string productid) {
    auto request = Web::Get(WebURL::inappinitiate);
    co_await request;
    if (request.failed()) co_return;
    Reply reply(request);
    if (!reply.succeeded()) co_return;
    // A product id containing "rewardAd" skips the store and goes straight to the currency record;
    // other ids start a store purchase.
    if (productid.find("rewardAd") != std::string::npos) StartCoroutine(InAppToServer("rewardAd"));
    else BuyProductID(productid);
}
