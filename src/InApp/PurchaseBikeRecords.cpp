// The records of bought bikes, garage parts and the ad removal.
#include <charconv>

#include "InApp/PurchaseRecordSteps.h"
#include "InApp/PurchaseTables.h"
#include "Localisation/LocalisationSystem.h"
#include "ServerCommunication/Reply.h"
#include "ServerCommunication/WebServices.h"
#include "ServerCommunication/WebURL.h"
#include "device/Device.h"
#include "garage/GarageController.h"
#include "menu/MainmenuManager.h"
#include "menu/Records.h"
#include "ui/Text.h"

namespace {

// A decimal member sent as a number or as text; text is read the same on every device.
std::optional<float> DecimalOf(const Reply& reply, const char* key) {
    const auto& j = reply.json();
    if (!j.contains(key)) return std::nullopt;
    const auto& v = j[key];
    if (v.is_number()) return v.get<float>();
    if (!v.is_string()) return std::nullopt;
    const std::string text = v.get<std::string>();
    float value = 0;
    // The whole text has to be consumed: "0.25" gives 0.25, while "0.25x" stops early and an empty
    // text fails, so both give nothing.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

// Records a bike bought through the store and adds it to the owned list once the server agrees.
// The reply is read with ReadRecordReply rather than ReadSucceededReply, because one kind of
// refusal gets its own notice and must still reach the branches below. A null reply means the
// outcome has already been set.
engine::Routine Purchaser::BikeBuyInApp(std::string itemID, std::string transactionId, RecordOutcome* outcome) {
    RecordBusy busy(WaitLoading);
    const StoreBike bike = StoreBikeOf(itemID);
    const std::string platform = engine::device::Device::PlatformName();
    const std::string index = std::to_string(bike.shopbikeindex);
    PurchaseBody body;
    body.Number("shopbikeindex", bike.shopbikeindex)
        .Text("hashId", WebServices::Md5Sum(platform + WebServices::secretkey + index));
    auto request = SendRecord(WebURL::bikebuy_inapp, body, platform, itemID, transactionId);
    co_await request;
    auto reply = ReadRecordReply(request, transactionId, 1, outcome);
    if (!reply) co_return;
    if (reply->succeeded()) {
        // The bike's values come from the client's built-in record for the product, and the server
        // supplies its bikeNo. The bike must be in the list before SelectLastBike runs, or the
        // selection would land on an earlier bike.
        BikeObject granted;
        BikeObject::TryParse(BuiltInRecord(bike.record), granted);
        granted.bikeNo = reply->Int("bikeNo").value_or(0);
        AddGrantedBike(std::move(granted));
        SelectLastBike();
        if (m_object) ShowObject(m_object->congratsMsg, true);
        analytics_manager::InappComplete(itemID);
        SetOutcome(outcome, RecordOutcome::Recorded);
    } else if (reply->resultContains("already have bike")) {
        // Told, and left with the store: the player keeps the money for a bike already owned.
        CheckNotification::notiMsg = LocalisationSystem::GetLocalisedString("already_have_bike");
        // RefuseRecord is not used here, since it would also raise the general failure notice and
        // error code 1.
        SetOutcome(outcome, RecordOutcome::Refused);
    } else {
        RefuseRecord(1, outcome);
    }
}

// Records a garage part for the selected bike and applies the server's figures to it. The shared
// pointer keeps the bike alive across the wait, and the changes are made on the object the owned
// list shares, not on a copy. Without a selected bike it ends as Refused before any request is
// sent.
engine::Routine Purchaser::BikePartsBuyInApp(std::string itemID, std::string transactionId, RecordOutcome* outcome) {
    std::shared_ptr<BikeObject> bike = SelectedBike();
    if (!bike) {
        engine::log::Warn("part purchase {}: no selected bike; not recorded", itemID);
        SetOutcome(outcome, RecordOutcome::Refused);
        co_return;
    }
    if (garagecontroller) garagecontroller->bikeObj = bike;
    RecordBusy busy(WaitLoading);
    const StorePart part = StorePartOf(itemID);
    // The number the bike holds now in the column the part replaces: a bike with airIntakeNo 2
    // sends 2 for an air intake. Parts of other columns send 0.
    const int prevvalue = part.column == "airIntakeNo" ? bike->airIntakeNo : part.column == "aeroNo" ? bike->aeroNo : 0;
    // The server takes the part from the product, never from a column the client names.
    auto request = Web::Json(WebURL::bikemodification_inapp, PurchaseBody()
                                                                 .Number("bikeno", bike->bikeNo)
                                                                 .Number("biketypeno", bike->bikeTypeNo)
                                                                 .Purchase(itemID, transactionId)
                                                                 .Number("prevvalue", prevvalue)
                                                                 .Decimal("healthdecrate", bike->healthDecRate)
                                                                 .Text("platform", engine::device::Device::PlatformName())
                                                                 .str());
    co_await request;
    auto reply = ReadSucceededReply(request, transactionId, 0, outcome);
    if (!reply) co_return;
    auto astetic = reply->Int("bikeAstetic");
    auto speed = reply->Int("bikeSpeed");
    auto wear = DecimalOf(*reply, "healthDecRate");
    // All three values are checked before the first is applied. The speed and looks are added to
    // the bike, so a half-applied reply that is then tried again would count twice.
    if (!astetic || !speed || !wear) {
        GarbledRecordReply("bikeAstetic, bikeSpeed and healthDecRate", 0, outcome);
        co_return;
    }
    // The reply mixes two kinds of value: bikeAstetic and bikeSpeed are increases, while
    // healthDecRate is the new rate and replaces the old one.
    bike->bikeAstetic += *astetic;
    bike->bikeSpeed += *speed;
    // Follows the new speed, so it must come after the addition: 180 plus 10 gives a speed of 190
    // and a cap of 170.
    bike->speedCap = bike->bikeSpeed - 20;
    bike->healthDecRate = *wear;
    if (part.column == "airIntakeNo" || part.column == "aeroNo") {
        if (installButtonText_Inapp) installButtonText_Inapp->text = "INSTALLED";
        (part.column == "airIntakeNo" ? bike->airIntakeNo : bike->aeroNo) = part.value;
        selectedItemName.clear();
    }
    // The garage shows the very record of the owned list, so storing it back is pointing the
    // list's entry at it.
    const int i = MainmenuManager::storyModeBike;
    // The range test covers a negative index and one past the end of the list; the bike object
    // keeps its changes either way.
    if (i >= 0 && i < static_cast<int>(MainmenuManager::bikePurchaseList.size()))
        MainmenuManager::bikePurchaseList[static_cast<size_t>(i)] = bike;
    if (bikeSpeed) bikeSpeed->text = std::to_string(bike->bikeSpeed);
    if (priceText_Inapp) priceText_Inapp->text = "INSTALLED";
    analytics_manager::InappComplete(itemID);
    SetOutcome(outcome, RecordOutcome::Recorded);
}

namespace {

// Shared body of the two ad removal records, which differ in the address they send to. The strings
// are taken by value because the routine outlives the call that starts it, and references could
// dangle after the wait.
engine::Routine AdRemovalRecord(Purchaser* self, std::string url, std::string itemID, std::string transactionId,
                                RecordOutcome* outcome) {
    RecordBusy busy(self->WaitLoading);
    const std::string platform = engine::device::Device::PlatformName();
    PurchaseBody body;
    // The leading "1" of the hashed text is the same value as the adremove member, so the two have
    // to change together. An unset user name is hashed as empty text.
    body.Number("adremove", 1)
        .Text("hashId",
              WebServices::Md5Sum("1" + platform + MainmenuManager::userName.value_or("") + WebServices::secretkey));
    auto request = SendRecord(url, body, platform, itemID, transactionId);
    co_await request;
    auto reply = ReadGrantedReply(request, itemID, transactionId, 5, outcome);
    if (!reply) co_return;
    // The server's number is stored as it stands; a granted reply without it leaves adRemoved
    // unchanged and ends as Failed, to be tried again.
    auto removed = reply->Int("AdsRemove");
    if (!removed) {
        GarbledRecordReply("AdsRemove", 5, outcome);
        co_return;
    }
    MainmenuManager::adRemoved = *removed;
    analytics_manager::InappComplete(itemID);
    SetOutcome(outcome, RecordOutcome::Recorded);
}

}  // namespace

// Not a coroutine itself: it hands back the routine AdRemovalRecord creates, moving the strings
// into it.
engine::Routine Purchaser::AddRemove(std::string itemID, std::string transactionId, RecordOutcome* outcome) {
    return AdRemovalRecord(this, WebURL::adremove_new, std::move(itemID), std::move(transactionId), outcome);
}

engine::Routine Purchaser::AddRemoveToServer(std::string itemID, std::string transactionId, RecordOutcome* outcome) {
    return AdRemovalRecord(this, WebURL::adremove, std::move(itemID), std::move(transactionId), outcome);
}
