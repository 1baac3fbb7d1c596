#pragma once
// The store page's offers: three tabs narrow the strip of tiles to cash packs, coupon packs or
// the special group (combo offers, the bundle with its days left, the subscription). Every
// showing works the tiles out afresh from the bundle's state, the subscriber flag and the
// games-service id. InAppPurchaseScript writes the balances when its panel shows.
#include <vector>

#include "core/Core.h"

namespace engine::ui {
class Text;
class WidgetRect;
}  // namespace engine::ui

// "DAYS LEFT:" and the whole days in the seconds left of the bundle offer.
std::string BundleDaysLeftText(int secondsLeft);

class IapEnable : public engine::Component {
public:
    std::vector<engine::Handle<engine::GameObject>> cashIaps, couponIaps, comboIaps;
    engine::Handle<engine::GameObject> bundlePack;
    engine::Handle<engine::ui::Text> daysLeftInBundle;
    engine::Handle<engine::GameObject> subscriptionPack, subscriptionBundle, UnsubscriptionPack, specialbtn;
    engine::Handle<engine::ui::WidgetRect> content;

    void OnEnable() override;
    void cashIapEnable();
    void couponIapEnable();
    void comboIapEnable();
    void SubscriptionBtnFn();
    void UnSubscription();
    void BundleShown();

    ENGINE_METHODS(IapEnable, ENGINE_METHOD(cashIapEnable), ENGINE_METHOD(couponIapEnable),
                   ENGINE_METHOD(comboIapEnable), ENGINE_METHOD(SubscriptionBtnFn), ENGINE_METHOD(UnSubscription),
                   ENGINE_METHOD(BundleShown))

private:
    void Tiles(bool cash, bool coupons, bool combos);
    void SetLeft(float x);
    void SetRight(float x);
    bool listening_ = false;
};

class InAppPurchaseScript : public engine::Component {
public:
    engine::Handle<engine::ui::Text> cashTextInPanel, couponTextInPanel;
    void OnEnable() override;
};
