// The service tab: a worn bike goes on a free timed service whose length the server sets by its
// wear, or is serviced at once for coupons (free for a subscriber). The countdown is recomputed
// every frame from the server clock and the stored end time, so time spent away counts; when it
// runs out the garage asks the server to finish the service.
//
// One request per press: a timed or instant service request takes no second one until its reply
// (a press while the timed one is on its way offers the instant service),
// and the service-finished request goes one at a time, waiting longer after each refusal (the
// server refuses a finish that comes early by its clock) instead of asking again every frame.
// Each request belongs to the bike it was sent for, whichever bike is shown when it returns.
#include <algorithm>
#include <fmt/format.h>

#include "Localisation/LocalisationSystem.h"
#include "ServerCommunication/Reply.h"
#include "ServerCommunication/WebServices.h"
#include "ServerCommunication/WebURL.h"
#include "core/DateTime.h"
#include "core/Log.h"
#include "garage/GarageController.h"
#include "garage/GarageInstallItems.h"
#include "garage/GarageServiceRules.h"
#include "menu/MainmenuManager.h"
#include "menu/Notices.h"
#include "menu/TimeChecker.h"
#include "menu/analytics_manager.h"
#include "store/Preferences.h"
#include "ui/EventSystem.h"

using engine::GameObject;
using engine::Handle;

namespace {

constexpr const char* kServiceNow = "SERVICE NOW";
constexpr const char* kQuickService = "QUICK SERVICE";
constexpr const char* kNoConnection = "Can't connect to server please try again later";
// Seconds before a refused service-finished request goes again: doubling from 2, at most a minute.
constexpr double kFirstRetry = 2, kLongestRetry = 60;

void Show(const Handle<GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

void Set(const Handle<engine::ui::Text>& t, const std::string& s) {
    if (t) t->text = s;
}

// A timed or instant service request that got no answer.
void NotHeard(const engine::net::Request& request, int errorCode) {
    CheckNotification::notiMsg = kNoConnection;
    WWWErrorHandler::InternetIssue(request.error());
    analytics_manager::ErrorLoger(errorCode);
}

// The text at child path (i, j, ...) of an object, as the scene lays its popups out.
engine::ui::Text* TextAt(GameObject* go, std::initializer_list<int> path) {
    for (int i : path) {
        if (!go || go->transform()->childCount() <= i) return nullptr;
        go = go->transform()->GetChild(i)->gameObject();
    }
    return go ? go->GetComponent<engine::ui::Text>() : nullptr;
}

}  // namespace

// --- the tab and the service-now button --------------------------------------------------------

void GarageController::ServiceSelect() {
    TabLook look{false, false, false, serviceSlide.get(), serviceMenu.get()};
    if (OpenTab(look)) {
        Show(serviceNowButton, true);
        ShowPartsTab(nullptr, nullptr, kCameraHeight, false);
        // No option panel shows, but the strip points at the engine's.
        if (optionPanel && enginePanel) optionPanel->content = enginePanel->GetComponent<engine::ui::WidgetRect>();
    }
    SetServiceCaption(ServiceCaption());
}

std::string GarageController::ServiceCaption() {
    return bikeObj && (bikeObj->onService == 1 || timedServiceBusy_) ? kQuickService : kServiceNow;
}

void GarageController::SetServiceCaption(const std::string& caption) {
    if (!serviceNowButton) return;
    if (auto* label = TextAt(serviceNowButton.get(), {0, 0})) label->text = caption;
}

void GarageController::ServiceAttention(bool on) {
    if (!servicenow) return;
    servicenow->SetEnabled(on);
    if (!on) servicenow->transform()->SetLocalScale(engine::Vector3::one());
}

void GarageController::ServiceButton() {
    Click();
    if (!bikeObj) return;
    if (bikeObj->bikeHealth == 0) {
        Show(unwanted_service, true);
        return;
    }
    if (MainmenuManager::isSubscription == 1) {
        Show(instantSubPopup, true);
        return;
    }
    const std::string caption = ServiceCaption();
    SetServiceCaption(caption);
    if (caption != kServiceNow) {
        InstantServiceDialogBox();
        return;
    }
    if (bikeObj->bikeServiceTime == 0) {
        StartCoroutine(CallBikeService(GarageServiceRules::TimedLength(GarageServiceRules::WearCount(*bikeObj))));
        ServiceAttention(false);
    }
    SetServiceCaption(kQuickService);
}

void GarageController::Service(double TotalTime) { StartCoroutine(CallBikeService(TotalTime)); }

void GarageController::InstantServiceDialogBox() {
    if (!bikeObj) return;
    const int c = GarageServiceRules::WearCount(*bikeObj);
    if (c == 0) return;
    couponForService = GarageServiceRules::InstantPrice(c);
    ServiceAttention(false);
    Set(couponPriceText, std::to_string(couponForService));
    if (MainmenuManager::is_call_to_service || serviceHandOver_) {
        // Sent from the menu's service prompt: the waiting panel offers the quick service.
        Show(instant_fix, true);
        if (auto* price = TextAt(instant_fix.get(), {0, 1, 0})) price->text = std::to_string(couponForService);
        MainmenuManager::is_call_to_service = false;
        serviceHandOver_ = false;
        if (serviceTimertext) serviceTimertext->SetEnabled(false);
    } else {
        Show(InstantDialog, true);
        Set(instant_service_warning, std::to_string(couponForService) + " coupon charge for instant service of this bike");
    }
}

void GarageController::IWillWaitPressed() {
    if (serviceTimertext) serviceTimertext->SetEnabled(true);
}

// --- the timed service -----------------------------------------------------------------------

engine::Routine GarageController::CallBikeService(double timeElapsed) {
    const std::shared_ptr<BikeObject> bike = bikeObj;
    if (!bike || timedServiceBusy_) co_return;
    timedServiceBusy_ = true;
    auto request = Web::FormWithLogin(WebURL::servicebike, {{"bikeNo", std::to_string(bike->bikeNo)},
                                                            {"timeElapsed", engine::FormatNumber(timeElapsed)}});
    co_await request;
    timedServiceBusy_ = false;
    if (request.failed()) {
        NotHeard(request, 26);
        co_return;
    }
    Reply reply(request);
    if (!reply.succeeded()) {
        Show(network_issue_popup, true);
        co_return;
    }
    const auto claimText = reply.Text("claimTime"), nowText = reply.Text("timeNow");
    const auto claim = claimText ? engine::DateTime::Parse(*claimText) : std::nullopt;
    const auto now = nowText ? engine::DateTime::Parse(*nowText) : std::nullopt;
    if (!claim || !now) {
        // Without both times the countdown could not run: the bike stays as it was.
        engine::log::Warn("bike service: the success reply lacks a readable claimTime or timeNow; nothing changed");
        Show(network_issue_popup, true);
        co_return;
    }
    bike->onService = 1;
    bike->expectedTimeToEndService = *claimText;
    TimeChecker::timeNow = *now;
    bike->bikeServiceTime = claim->SecondsSince(*now);
    if (bike == bikeObj && serviceTimertext) serviceTimertext->gameObject()->SetActive(true);
    engine::store::Preferences::Main().SetInt("is_start_service", 1);
}

// --- the instant service ---------------------------------------------------------------------

void GarageController::InstantBikeService() {
    auto* adButton = PlayAdBtn[0].get();
    if (MainmenuManager::coupen < couponForService) {
        if (adButton) adButton->gameObject()->SetActive(true);
        return;
    }
    if (adButton) adButton->gameObject()->SetActive(false);
    StartCoroutine(InstantServiceCall(couponForService));
}

void GarageController::InstantServiceUsingSubscription() { StartCoroutine(InstantServiceCall(0)); }

engine::Routine GarageController::InstantServiceCall(int coupons) {
    const std::shared_ptr<BikeObject> bike = bikeObj;
    if (!bike || instantServiceBusy_) co_return;
    instantServiceBusy_ = true;
    auto request = Web::FormWithLogin(WebURL::instant_service,
                                      {{"bikeNo", std::to_string(bike->bikeNo)}, {"coupon", std::to_string(coupons)}});
    co_await request;
    instantServiceBusy_ = false;
    if (request.failed()) {
        NotHeard(request, 25);
        co_return;
    }
    Reply reply(request);
    if (!reply.succeeded()) co_return;
    const auto balance = reply.Int("Coupon");
    if (!balance) {
        engine::log::Warn("instant service: the success reply lacks the coupon balance; nothing changed");
        co_return;
    }
    MainmenuManager::coupen = *balance;
    RefreshWallet();
    ServiceCompleted(bike);
}

// --- the end of a service --------------------------------------------------------------------

void GarageController::ServiceCompleted(const std::shared_ptr<BikeObject>& bike) {
    if (!bike) return;
    GarageServiceRules::MakeFresh(*bike);
    if (bike != bikeObj) return;
    ShowStats();
    SetServiceCaption(kServiceNow);
    if (serviceTimertext) serviceTimertext->gameObject()->SetActive(false);
    Show(instant_fix, false);
}

engine::Routine GarageController::BikeHealthUpdated() {
    const std::shared_ptr<BikeObject> bike = bikeObj;
    if (!bike) co_return;
    bikeHealthUpdateStart = true;
    completingBikeNo = bike->bikeNo;
    auto request = Web::FormWithLogin(WebURL::bike_health_update, {{"bikeNo", std::to_string(bike->bikeNo)}});
    co_await request;
    bikeHealthUpdateStart = false;
    completingBikeNo = -1;
    bool done = false;
    if (request.failed()) {
        CheckNotification::notiMsg = LocalisationSystem::GetLocalisedString("cant_connect");
        WWWErrorHandler::InternetIssue(request.error());
        analytics_manager::ErrorLoger(26);
    } else if (Reply(request).succeeded()) {
        done = true;
    }
    if (done) {
        completionRetryBike_ = -1;
        completionRefusals_ = 0;
        ServiceCompleted(bike);
        co_return;
    }
    // Asked too early by the server's clock, or not heard: ask again later, not every frame.
    if (completionRetryBike_ != bike->bikeNo) completionRefusals_ = 0;
    completionRetryBike_ = bike->bikeNo;
    const double wait = std::min(kLongestRetry, kFirstRetry * static_cast<double>(1 << std::min(completionRefusals_, 6)));
    ++completionRefusals_;
    completionRetryAt_ = engine::Time::timeAsDouble() + wait;
}

// --- each frame ------------------------------------------------------------------------------

void GarageController::ServiceFrame() {
    auto label = [&](bool shown) {
        if (serviceTimertext && serviceTimertext->gameObject()->activeSelf() != shown)
            serviceTimertext->gameObject()->SetActive(shown);
    };
    if (!bikeObj || bikeObj->onService != 1) {
        label(false);
        return;
    }
    if (bikeObj->bikeServiceTime <= 0) {
        label(false);
        const bool waiting = completionRetryBike_ == bikeObj->bikeNo && engine::Time::timeAsDouble() < completionRetryAt_;
        if (!bikeHealthUpdateStart && !waiting) StartCoroutine(BikeHealthUpdated());
        return;
    }
    label(true);
    if (TimeChecker::timeNow == engine::DateTime{}) return;  // the server clock has not come yet
    const auto end = engine::DateTime::Parse(bikeObj->expectedTimeToEndService);
    if (!end && !warnedEndTime_) {
        engine::log::Warn("bike {}: service end '{}' is unreadable; asking the server to finish it", bikeObj->bikeNo,
                          bikeObj->expectedTimeToEndService);
        warnedEndTime_ = true;
    }
    bikeObj->bikeServiceTime = end ? end->SecondsSince(TimeChecker::timeNow) : 0;
    if (bikeObj->bikeServiceTime > 0) {
        const std::string left = GarageServiceRules::CountdownText(bikeObj->bikeServiceTime);
        Set(serviceTimertext, left);
        if (auto* message = TextAt(instant_fix.get(), {0, 0}))
            message->text = "The service will take " + left + " you can wait or use your coupons to quick service";
    } else {
        Show(instant_fix, false);
    }
}

void GarageController::LockMessageFrame() {
    GameObject* pressed = engine::ui::EventSystem::currentSelectedGameObject();
    if (!pressed) return;
    if (lockMsg) lockMsg->gameObject()->SetActive(false);
    for (int i = 0; i < pressed->transform()->childCount(); ++i) {
        GameObject* child = pressed->transform()->GetChild(i)->gameObject();
        if (child->name() == "Locked" && child->activeSelf()) {
            Show(purchaseBar, false);
            if (lockMsg) lockMsg->gameObject()->SetActive(true);
            return;
        }
    }
}
