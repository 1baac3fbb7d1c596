// The store page of the menu: which tiles each showing and each tab leaves, the bundle's days
// left, the subscriber's tile, and the strip's paging.
#include "InApp/IapEnable.h"
#include "InApp/Purchaser.h"
#include "menu/MenuSceneFixture.h"
#include "services/fakes/FakeServices.h"
#include "store/Preferences.h"
#include "menu/ChildLookup.h"
#include "ui/Button.h"
#include "ui/Toggle.h"
#include "ui/WidgetRect.h"

namespace {

using MM = MainmenuManager;

// Every test calls OpenStore first: it fills iap and strip, which stay null until then and which
// Reshow's checks and Offsets rely on.
class StorePanelTest : public MenuSceneTest {
protected:
    void OpenStore() {
        LoadMenu();
        ASSERT_TRUE(Click("StoreButton"));
        iap = Object("inAppPage")->GetComponent<IapEnable>();
        ASSERT_TRUE(iap);
        strip = Object("content_iap_panel")->GetComponent<engine::ui::WidgetRect>();
    }
    // The page is already active after OpenStore, so it is hidden first to make the second call a
    // real showing.
    void Reshow() {
        menu->inAppPage->SetActive(false);
        menu->inAppPage->SetActive(true);
    }
    // Adds up each tile's own flag as 0 or 1. A hidden parent does not lower the count.
    int ShownOf(const std::vector<engine::Handle<engine::GameObject>>& tiles) {
        int n = 0;
        for (auto& t : tiles) n += t->activeSelf();
        return n;
    }
    // Left offset first, right offset second. The vertical offsets are not looked at.
    std::pair<float, float> Offsets() const { return {strip->offsetMin().x, strip->offsetMax().x}; }
    IapEnable* iap = nullptr;
    engine::ui::WidgetRect* strip = nullptr;
};

TEST_F(StorePanelTest, EachShowingWorksTheTilesOutAfresh) {
    OpenStore();
    // One row is the state before a showing and what the page must make of it. The right offset
    // follows the bundle tile: 3940 with it and 3355 without, so the tile accounts for 585 of the
    // strip's length. A null days means the label must stay untouched.
    struct Case {
        const char* name;
        int bundleActive, secondsLeft, subscriber;
        std::optional<std::string> storeId;
        bool bundle, unsubscribe, special;
        float right;
        const char* days;
    };
    // Days are whole days rounded down: 14 * 86400 seconds give 14, while 86399 give 0 and still
    // leave the bundle on offer. The last three rows all have the subscriber flag set, yet only
    // the one with a usable store id gets the unsubscribe tile.
    const Case cases[] = {
        {"the bundle on offer, 14 days", 0, 14 * 86400, 0, "p-1", true, false, true, 3940, "DAYS LEFT:14"},
        {"a second short of a day", 0, 86399, 0, "p-1", true, false, true, 3940, "DAYS LEFT:0"},
        {"the bundle bought", 2, 86400, 0, "p-1", false, false, false, 3355, nullptr},
        {"the offer run out", 1, 0, 0, "p-1", false, false, false, 3355, nullptr},
        {"a subscriber", 2, 0, 1, "p-1", false, true, false, 3355, nullptr},
        {"a subscriber whose games sign-in failed", 0, 86400, 1, "fail", true, false, true, 3940, "DAYS LEFT:1"},
        {"no games-service id yet", 2, 0, 1, std::nullopt, false, false, false, 3355, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The button starts on and the label empty, the opposite of what a showing should leave in
        // some rows, so a pass cannot come from values left by the row before.
        iap->specialbtn->SetActive(true);
        iap->daysLeftInBundle->text.clear();
        prefs().SetInt("BundleActive", c.bundleActive);
        MM::bundleTimeValue = c.secondsLeft;
        MM::isSubscription = c.subscriber;
        MM::storeId = c.storeId;
        Reshow();
        EXPECT_EQ(ShownOf(iap->cashIaps), 5);
        EXPECT_EQ(ShownOf(iap->couponIaps), 4);
        EXPECT_EQ(ShownOf(iap->comboIaps), 1);
        EXPECT_EQ(iap->bundlePack->activeSelf(), c.bundle);
        EXPECT_FALSE(iap->subscriptionPack->activeSelf()) << "never offered by the page itself";
        EXPECT_EQ(iap->UnsubscriptionPack->activeSelf(), c.unsubscribe);
        EXPECT_EQ(iap->specialbtn->activeSelf(), c.special);
        EXPECT_EQ(Offsets(), std::make_pair(0.0f, c.right));
        if (c.days) EXPECT_EQ(iap->daysLeftInBundle->text, c.days);
        else EXPECT_EQ(iap->daysLeftInBundle->text, "") << "written only while the offer runs";
        // The subscriber's row turns this tile on and the rows after it expect it off, so it is
        // cleared by hand and each row starts without it.
        iap->UnsubscriptionPack->SetActive(false);
    }
}

TEST_F(StorePanelTest, TabsNarrowTheStrip) {
    // Set before the store opens, because the tiles are worked out when the page is shown. Five
    // days left and a value of 0 put the bundle on offer.
    prefs().SetInt("BundleActive", 0);
    MM::bundleTimeValue = 5 * 86400;
    OpenStore();
    ASSERT_TRUE(Click("CouponTab"));
    EXPECT_EQ(ShownOf(iap->cashIaps) + ShownOf(iap->comboIaps), 0);
    EXPECT_EQ(ShownOf(iap->couponIaps), 4);
    // The right offset shrinks with the number of tiles: 600 for the four coupon tiles here, 0 for
    // the special group below.
    EXPECT_EQ(Offsets(), std::make_pair(0.0f, 600.0f));
    ASSERT_TRUE(Click("SpecialTab"));
    EXPECT_EQ(ShownOf(iap->cashIaps) + ShownOf(iap->couponIaps), 0);
    EXPECT_EQ(ShownOf(iap->comboIaps), 1);
    EXPECT_TRUE(iap->bundlePack->activeSelf());
    EXPECT_EQ(Offsets(), std::make_pair(0.0f, 0.0f));
    ASSERT_TRUE(Click("CashTab"));
    EXPECT_EQ(ShownOf(iap->cashIaps), 5);
    // Asks about the hierarchy and not the tile's own flag, since the tile goes out of sight
    // through its parent.
    EXPECT_FALSE(iap->bundlePack->activeInHierarchy()) << "it goes with the special group";
    // The state changes while the page stays open, and comboIapEnable alone must bring the special
    // tiles up to date. The five days are still on the clock, so time running out is not what
    // removes the bundle here.
    prefs().SetInt("BundleActive", 2);
    MM::isSubscription = 1;
    iap->comboIapEnable();
    EXPECT_FALSE(iap->bundlePack->activeSelf());
    EXPECT_TRUE(iap->UnsubscriptionPack->activeSelf());
}

// The strip has three resting places, written as left and right offsets: (0, 3017), (-1689, 1327)
// and (-3017, 0). The left offset alone decides where an arrow leads. From -1000, between the
// first two, next goes to -1689 and prev to 0. From exactly -1689, next goes on to -3017 and prev
// back to 0. At either end the outward arrow stays put.
TEST_F(StorePanelTest, ArrowsPageTheStripByItsLeftOffset) {
    OpenStore();
    auto* purchaser = Object("IN_APP_PANEL")->GetComponent<Purchaser>();
    ASSERT_TRUE(purchaser);
    struct Case {
        float from;
        std::pair<float, float> next, prev;
    };
    const Case cases[] = {
        {0, {-1689, 1327}, {0, 3017}},         {-1000, {-1689, 1327}, {0, 3017}},
        {-1689, {-3017, 0}, {0, 3017}},        {-1700, {-3017, 0}, {-1689, 1327}},
        {-3017, {-3017, 0}, {-1689, 1327}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        // Only the left offset is set here. The right one still holds what the previous press
        // left, so comparing the pair shows that a press sets both sides.
        strip->SetOffsetMin({c.from, 0});
        purchaser->Next_btn_pressed();
        EXPECT_EQ(Offsets(), c.next);
        // Next has just moved the strip, so the starting offset is put back before prev is tried.
        strip->SetOffsetMin({c.from, 0});
        purchaser->Prev_btn_pressed();
        EXPECT_EQ(Offsets(), c.prev);
    }
    // Two offsets on either side of the turning point: at -100 the next arrow stays, at -126 it is
    // gone.
    strip->SetOffsetMin({-100, 0});
    purchaser->Next_arrow_turned_off();
    EXPECT_TRUE(purchaser->next_arrow->activeSelf());
    strip->SetOffsetMin({-126, 0});
    purchaser->Next_arrow_turned_off();
    EXPECT_FALSE(purchaser->next_arrow->activeSelf());
}

TEST_F(StorePanelTest, TheSubscriptionTileHasOneListenerHoweverOftenThePageShows) {
    OpenStore();
    // With the showing in OpenStore this makes four. A listener added at each showing without
    // removing the old one would count 4 here.
    for (int i = 0; i < 3; ++i) Reshow();
    auto* button = iap->subscriptionPack->GetComponent<engine::ui::Button>();
    ASSERT_TRUE(button);
    EXPECT_EQ(button->onClick.listenerCount(), 1);
    // The page keeps this tile hidden, so the button is pressed through its component and not by
    // name as a player would.
    button->Click();
    EXPECT_TRUE(iap->subscriptionBundle->activeSelf());
}

TEST_F(StorePanelTest, TheBalancesShowWithThePage) {
    // Set before the store opens, so the first showing must already carry them. The numbers appear
    // as plain digits without separators.
    MM::cash = 12345;
    MM::coupen = 67;
    OpenStore();
    auto* purchaser = Object("IN_APP_PANEL")->GetComponent<Purchaser>();
    EXPECT_EQ(purchaser->cashTextInPanel->text, "12345");
    EXPECT_EQ(purchaser->couponTextInPanel->text, "67");
}

}  // namespace

namespace {

TEST_F(StorePanelTest, ThePowerUpgradeOfferBuysThroughTheStoreAndRemembersDontShowAgain) {
    auto fake = std::make_unique<engine::services::fakes::FakeStore>();
    fake->catalogue.push_back({"basic_power_upgarde"});
    // The plain pointer is taken before the move, which leaves fake empty. The hub owns the store
    // from then on, and the pointer is good only while the hub keeps it.
    auto* store = fake.get();
    hub().Set(std::move(fake));
    OpenStore();
    ASSERT_TRUE(Click("UpgradeOfferButton"));
    ASSERT_TRUE(Shown("basicPowerUpgradePopup"));
    EXPECT_TRUE(Click("Buy_basic_power_upgarde"));
    // Comparing the whole list also proves that one press makes exactly one purchase call.
    EXPECT_EQ(store->purchaseCalls, std::vector<std::string>{"basic_power_upgarde"});
    auto* purchaser = Object("IN_APP_PANEL")->GetComponent<Purchaser>();
    EXPECT_EQ(purchaser->levelUpgradePopup.get(), menu->basicPowerUpgradePopup.get()) << "a granted upgrade closes it";
    EXPECT_TRUE(Shown(purchaser->blocker)) << "the store works on the purchase";
    // This test delivers no answer from the store, so it lifts the blocker itself before going on
    // to the other buttons.
    purchaser->blocker->SetActive(false);

    // Closing without the box ticked keeps offering it; ticked, it is not offered again.
    ASSERT_TRUE(Click("UpgradeNotNowButton"));
    EXPECT_FALSE(Shown("basicPowerUpgradePopup"));
    // The default of 0 makes this pass whether the preference was never written or was written as
    // 0.
    EXPECT_EQ(prefs().GetInt("DontShowBasicUpgrade", 0), 0);
    ASSERT_TRUE(Click("UpgradeOfferButton"));
    // The box is ticked only after the popup is open again. The preference is checked after the
    // popup is closed, the step that also left it at 0 with the box clear.
    getChildObject(menu->basicPowerUpgradePopup.get(), "Toggle")->GetComponent<engine::ui::Toggle>()->SetIsOn(true);
    ASSERT_TRUE(Click("UpgradeNotNowButton"));
    EXPECT_EQ(prefs().GetInt("DontShowBasicUpgrade", 0), 1);
}

}  // namespace
