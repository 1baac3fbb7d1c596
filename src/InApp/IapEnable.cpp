/*
 * Switches the store's offer tiles on and off and moves the edges of their content rectangle to
 * suit. OnEnable builds the full view from the saved BundleActive value and MainmenuManager's
 * static fields; the tab methods then narrow it through the same Tiles, SetLeft and SetRight
 * helpers. Nothing chosen on a tab is stored, so the next showing starts again from the full view.
 * Handles are tested before use, and a step whose object is unset is skipped.
 */
#include "InApp/IapEnable.h"

#include "device/Device.h"
#include "device/Settings.h"
#include "menu/MainmenuManager.h"
#include "menu/analytics_manager.h"
#include "services/Services.h"
#include "store/Preferences.h"
#include "ui/Button.h"
#include "ui/Text.h"
#include "ui/WidgetRect.h"

namespace {

void Show(const engine::Handle<engine::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

bool Active(const engine::Handle<engine::GameObject>& go) { return go && go->activeSelf(); }

}  // namespace

// Integer division drops the part day: 200000 seconds give 2, and 86399 seconds give 0.
std::string BundleDaysLeftText(int secondsLeft) { return "DAYS LEFT:" + std::to_string(secondsLeft / 86400); }

void IapEnable::SetLeft(float x) {
    if (content) content->SetOffsetMin({x, 0});
}

void IapEnable::SetRight(float x) {
    if (content) content->SetOffsetMax({x, 0});
}

void IapEnable::Tiles(bool cash, bool coupons, bool combos) {
    for (auto& t : cashIaps) Show(t, cash);
    for (auto& t : couponIaps) Show(t, coupons);
    for (auto& t : comboIaps) Show(t, combos);
}

void IapEnable::OnEnable() {
    Show(subscriptionPack, false);
    // One listener, however often the panel shows.
    if (!listening_ && subscriptionPack) {
        if (auto* button = subscriptionPack->GetComponent<engine::ui::Button>()) {
            engine::Handle<IapEnable> self(this);
            button->onClick.AddListener([self] {
                if (self) self->SubscriptionBtnFn();
            });
            listening_ = true;
        }
    }
    Tiles(true, true, true);
    // Zero, also the default when nothing was saved, means the bundle is still on offer; the
    // purchase routines write 2 once it is bought. The right edge goes further out (3940 against
    // 3355) when the bundle tile is shown.
    if (engine::store::Preferences::Main().GetInt("BundleActive", 0) != 0) {
        Show(bundlePack, false);
        SetRight(3355);
    } else {
        Show(bundlePack, true);
        SetRight(3940);
        if (daysLeftInBundle) daysLeftInBundle->text = BundleDaysLeftText(MainmenuManager::bundleTimeValue);
    }
    if (MainmenuManager::isSubscription == 1) {
        Show(subscriptionPack, false);
        Show(UnsubscriptionPack, true);
    }
    // Has to follow the bundle and subscription steps, because it reads the active states they
    // leave behind.
    if (!Active(bundlePack) && !Active(subscriptionPack)) Show(specialbtn, false);
    SetLeft(0);
    const auto& id = MainmenuManager::storeId;
    // An id that is unset, empty or has "fail" anywhere in it hides both subscription objects. The
    // test comes last so that it overrides what the subscriber flag has just shown.
    if (!id || id->empty() || id->find("fail") != std::string::npos) {
        Show(subscriptionPack, false);
        Show(UnsubscriptionPack, false);
    }
}

void IapEnable::cashIapEnable() {
    Tiles(true, false, false);
    SetRight(600);
    SetLeft(0);
}

void IapEnable::couponIapEnable() {
    Tiles(false, true, false);
    SetRight(600);
    SetLeft(0);
}

void IapEnable::comboIapEnable() {
    Tiles(false, false, true);
    // The bundle may have been bought since the panel opened, so the saved value is read again
    // here.
    Show(bundlePack, engine::store::Preferences::Main().GetInt("BundleActive", 0) == 0);
    if (MainmenuManager::isSubscription == 1) {
        Show(subscriptionPack, false);
        Show(UnsubscriptionPack, true);
    }
    SetLeft(0);
    SetRight(0);
}

void IapEnable::SubscriptionBtnFn() { Show(subscriptionBundle, true); }

void IapEnable::UnSubscription() {
    // The store's own page, where its subscriptions are managed.
    const std::string& url = engine::device::Settings::Current().storeUrl;
    if (url.empty()) {
        engine::log::Warn("store: no store_url setting; nowhere to manage the subscription");
        return;
    }
    engine::device::Device::OpenUrl(url);
}

void IapEnable::BundleShown() {
    if (analytics_manager::Instance) analytics_manager::Instance->BundleShown();
    else engine::services::Services::Get().analytics().LogEvent("BundleShown");
}

void InAppPurchaseScript::OnEnable() {
    if (cashTextInPanel) cashTextInPanel->text = std::to_string(MainmenuManager::cash);
    if (couponTextInPanel) couponTextInPanel->text = std::to_string(MainmenuManager::coupen);
}
