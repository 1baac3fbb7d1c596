// The garage's shell: the tab bar, what the menu and the story hand over at the garage's start,
// the story's unlocks, the advertisement cooldowns, and the way out.
#include <fmt/format.h>

#include "GarageSceneFixture.h"
#include "garage/GarageServiceRules.h"
#include "InApp/Purchaser.h"
#include "Localisation/LocalisationSystem.h"
#include "bike/LoderClass.h"
#include "events/event_manager.h"
#include "garage/GarageAdCooldown.h"
#include "menu/MouseOrbitImproved.h"
#include "menu/Notices.h"
#include "menu/TimeChecker.h"
#include "ride/GamePlayManager.h"
#include "ride/StoryModeScript.h"

namespace {

using engine::GameObject;

// Loads the garage scene through the base fixture and drives it mostly by clicking named objects,
// then reads the controller's public members. The helpers shorten the lookups of visibility,
// camera height and colours.
class GarageControllerTest : public GarageSceneTest {
protected:
    void SetUp() override {
        GarageSceneTest::SetUp();
        // Gives the garage a server time before it loads. Tests that reset the class state partway
        // through set the time again before the next load.
        TimeChecker::timeNow = kNow;
    }
    // A fixed moment, so the cooldown tests can write their starts and ends relative to it and
    // expect exact remaining seconds.
    static inline const engine::DateTime kNow = engine::DateTime::FromCivil(2026, 3, 4, 12, 0, 0);

    // False for a null handle as well as for an inactive object. It reads the object's own flag,
    // so an object under a hidden parent still counts as on.
    static bool On(const engine::Handle<GameObject>& go) { return go && go->activeSelf(); }
    float CameraY() { return garage->mainCamera->transform()->localPosition().y; }
    // Neither the object nor its component is checked for null here, so the name must exist in the
    // loaded scene.
    engine::Color IconOf(const std::string& name) { return Object(name)->GetComponent<engine::ui::Image>()->color; }
    engine::Color LabelOf(const std::string& name) { return Object(name)->GetComponent<engine::ui::Text>()->color; }
    // The free-cash offer's own state; the offer itself waits for its advertisement.
    bool Offer(const std::string& name) { return Object(name) && Object(name)->activeSelf(); }
};

// The loop walks through the tabs without closing them in between, so each round after the first
// also covers the switch from the previous tab. It ends with the gear tab open, and the press
// after the loop relies on that.
TEST_F(GarageControllerTest, EachTabShowsItsLookAndASecondPressClosesEveryTab) {
    Own(ShopRecord(0));
    LoadGarage();
    GarageController& g = *garage;
    // One tab's expected look. Objects are named by pointers to members, so the same row can be
    // read from the controller and also compared by identity with the lists of slides, panels and
    // parts below.
    struct Tab {
        const char* icon;
        engine::Handle<GameObject> GarageController::*slide;
        engine::Handle<GameObject> GarageController::*panel;  // null member: no option panel
        engine::Handle<GameObject> GarageController::*list;
        float cameraY;
        // Expected visibility of the bike's name, the left/right pager, the up/down strip and the
        // rider.
        bool name, pager, strip, rider;
    };
    const Tab tabs[] = {
        {"bikeMenu", &GarageController::bikeSlide, nullptr, nullptr, GarageController::kCameraHeight, true, true, false, false},
        {"paintMenu", &GarageController::paintSlide, &GarageController::paintPanel, nullptr, GarageController::kCameraHeight,
         false, false, true, false},
        {"engineMenu", &GarageController::engineSlide, &GarageController::enginePanel, &GarageController::engineParts,
         GarageController::kCameraHeight, false, false, true, false},
        {"extraMenu", &GarageController::extraSlide, &GarageController::extraPanel, &GarageController::extraParts,
         GarageController::kCameraHeight, false, false, true, false},
        {"gearMenu", &GarageController::gearSlide, &GarageController::gearPanel, &GarageController::gearParts,
         GarageController::kGearCameraHeight, false, false, true, true},
    };
    // The service and inventory icons have no row of their own; they are listed so that each round
    // also checks that they keep the closed colour.
    const char* icons[] = {"bikeMenu", "paintMenu", "engineMenu", "extraMenu", "gearMenu", "serviceMenu", "inventoryMenu"};
    auto panels = {&GarageController::paintPanel, &GarageController::graphicsPanel, &GarageController::enginePanel,
                   &GarageController::extraPanel, &GarageController::gearPanel};
    auto lists = {&GarageController::engineParts, &GarageController::extraParts, &GarageController::gearParts};
    auto slides = {&GarageController::bikeSlide, &GarageController::paintSlide, &GarageController::engineSlide,
                   &GarageController::extraSlide, &GarageController::gearSlide, &GarageController::serviceSlide};
    for (const Tab& t : tabs) {
        SCOPED_TRACE(t.icon);
        ASSERT_TRUE(Click(t.icon));
        // Comparing the member pointers makes this one line check both sides: the tab's own slide
        // is on and the other five are off.
        for (auto s : slides) EXPECT_EQ(On(g.*s), s == t.slide);
        for (const char* icon : icons)
            EXPECT_EQ(IconOf(icon), std::string(icon) == t.icon ? GarageController::kOpenIcon : GarageController::kClosedIcon);
        // The bike tab's null panel equals none of the listed ones, so there the line demands that
        // every panel is hidden. The lists of parts below work the same way.
        for (auto p : panels) EXPECT_EQ(On(g.*p), p == t.panel);
        if (t.panel) {
            // The scrolling area must be pointed at the panel now shown, otherwise it would go on
            // scrolling the previous tab's content.
            EXPECT_EQ(g.optionPanel->content.get(), (g.*t.panel)->GetComponent<engine::ui::WidgetRect>());
        }
        for (auto l : lists) EXPECT_EQ(On(g.*l), l == t.list);
        EXPECT_FALSE(On(g.graphicSelecter));
        EXPECT_FLOAT_EQ(CameraY(), t.cameraY);
        EXPECT_EQ(On(g.playerObj), t.rider);
        EXPECT_EQ(g.bikeName->gameObject()->activeSelf(), t.name);
        EXPECT_EQ(On(g.leftRight), t.pager);
        EXPECT_EQ(On(g.upDown), t.strip);
        EXPECT_FALSE(g.mouseController->rotateToAngle);
        EXPECT_FLOAT_EQ(g.inventorytext->color.a, 0.5f);
    }
    // The open tab again: every tab closes.
    ASSERT_TRUE(Click("gearMenu"));
    // The gear tab was still open from the last round, so this press closes it instead of opening
    // it.
    for (auto s : slides) EXPECT_FALSE(On(g.*s));
    for (const char* icon : icons) EXPECT_EQ(IconOf(icon), GarageController::kClosedIcon);
    for (auto p : panels) EXPECT_FALSE(On(g.*p));
    // With no tab open the scroll area must let go of its content; the panel it last pointed to is
    // hidden now.
    EXPECT_EQ(g.optionPanel->content.get(), nullptr);
    EXPECT_FALSE(On(g.upDown));
    EXPECT_FALSE(On(g.playerObj));
    // The gear tab had moved the camera to its own height, so closing has to bring it back.
    EXPECT_FLOAT_EQ(CameraY(), GarageController::kCameraHeight);
    // Another tab while one is open switches straight to it, the helmet inventory included.
    ASSERT_TRUE(Click("extraMenu"));
    ASSERT_TRUE(Click("engineMenu"));
    EXPECT_TRUE(On(g.engineSlide));
    EXPECT_FALSE(On(g.extraSlide));
    ASSERT_TRUE(Click("inventoryMenu"));
    EXPECT_TRUE(On(g.inventory));
    ASSERT_TRUE(Click("paintMenu"));
    EXPECT_FALSE(On(g.inventory));
    EXPECT_TRUE(On(g.paintSlide));
}

// Paint and graphics share one tab and one scroll area. The labels themselves are the buttons, and
// each press has to change three things together: the visible panel, the scroll content and the
// two label colours.
TEST_F(GarageControllerTest, ThePaintTabsSubTabsSwapPanelsAndLabels) {
    Own(ShopRecord(2));
    LoadGarage();
    GarageController& g = *garage;
    ASSERT_TRUE(Click("paintMenu"));
    // Opening the tab starts on the paint side, without a press on its label.
    EXPECT_TRUE(On(g.paintPanel));
    EXPECT_FALSE(On(g.graphicsPanel));
    EXPECT_EQ(LabelOf("GraphicsLabel"), GarageController::kPlainLabel);
    EXPECT_EQ(LabelOf("PaintLabel"), GarageController::kHighlightLabel);
    ASSERT_TRUE(Click("GraphicsLabel"));
    EXPECT_TRUE(On(g.graphicsPanel));
    EXPECT_FALSE(On(g.paintPanel));
    // The content must follow the sub-tab too, not just the main tab.
    EXPECT_EQ(g.optionPanel->content.get(), g.graphicsPanel->GetComponent<engine::ui::WidgetRect>());
    EXPECT_EQ(LabelOf("GraphicsLabel"), GarageController::kHighlightLabel);
    EXPECT_EQ(LabelOf("PaintLabel"), GarageController::kPlainLabel);
    ASSERT_TRUE(Click("PaintLabel"));
    EXPECT_TRUE(On(g.paintPanel));
    EXPECT_EQ(LabelOf("GraphicsLabel"), GarageController::kPlainLabel);
    EXPECT_EQ(LabelOf("PaintLabel"), GarageController::kHighlightLabel);
}

TEST_F(GarageControllerTest, WhatTheMenuAndTheStoryHandOverAtTheStart) {
    // One way of entering the garage: arrange sets what another scene would have left behind, and
    // check looks at the garage after its start has acted on it.
    struct Case {
        const char* what;
        std::function<void()> arrange;
        std::function<void(GarageController&)> check;
    };
    auto& prefs = engine::store::Preferences::Main();
    const Case cases[] = {
        {"the story's cut scene (toGarage 1)", [&] { prefs.SetInt("toGarage", 1); },
         [&](GarageController& g) {
             // The value 1 opens the extra tab and is moved on to 2, so a later visit does not
             // open it again; the next case covers that visit.
             EXPECT_TRUE(On(g.extraSlide));
             EXPECT_EQ(prefs.GetInt("toGarage"), 2);
         }},
        {"toGarage already 2", [&] { prefs.SetInt("toGarage", 2); },
         [&](GarageController& g) {
             EXPECT_FALSE(On(g.extraSlide));
             EXPECT_EQ(prefs.GetInt("toGarage"), 2);
         }},
        {"tournament, bike", [] { MainmenuManager::willBackToOnline = 1; },
         [](GarageController& g) { EXPECT_TRUE(On(g.bikeSlide)); }},
        {"tournament, gear", [] { MainmenuManager::willBackToOnline = 2; },
         [](GarageController& g) {
             EXPECT_TRUE(On(g.gearSlide));
             EXPECT_TRUE(On(g.playerObj));
             // The rider must stand at the gear position here too, although the tab was opened by
             // the start and not by a click.
             EXPECT_EQ(g.playerObj->transform()->localPosition(), g.riderGearPosition);
             EXPECT_EQ(MainmenuManager::willBackToOnline, 2) << "the menu resets it, not the garage";
         }},
        {"tournament, helmets", [] { MainmenuManager::willBackToOnline = 3; },
         [](GarageController& g) { EXPECT_TRUE(On(g.inventory)); }},
        {"inventory button", [] { MainmenuManager::isGoToInventory = true; },
         [](GarageController& g) {
             EXPECT_TRUE(On(g.inventory));
             // The flag is still set after the garage has acted on it; reading it does not use it
             // up.
             EXPECT_TRUE(MainmenuManager::isGoToInventory);
         }},
        {"events page", [] { event_manager::is_call_from_event = 2; },
         [](GarageController& g) {
             EXPECT_TRUE(On(g.go_to_game_gameobject));
             // The event value is handed on to the ride's manager, so the way back to the events
             // page survives the garage.
             EXPECT_EQ(GamePlayManager::back_to_event_page, 2);
         }},
        {"nothing", [] {},
         [](GarageController& g) {
             EXPECT_FALSE(On(g.go_to_game_gameobject));
             EXPECT_FALSE(On(g.inventory));
             EXPECT_FALSE(On(g.extraSlide));
             EXPECT_FALSE(On(g.instantSubPopup));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The hand-over values are static and outlive a scene, so without the reset one case's
        // request would leak into the next.
        ResetAllClassState();
        TimeChecker::timeNow = kNow;
        // The first two cases leave toGarage at 2 in the preferences; deleting the key gives the
        // others a start without it.
        prefs.DeleteKey("toGarage");
        Own(ShopRecord(0));
        // Has to run after the reset and before the load, because the garage looks at these values
        // as it starts.
        c.arrange();
        LoadGarage();
        c.check(*garage);
    }
}

TEST_F(GarageControllerTest, TheMenusServiceRequestOpensTheServiceOnceAndIsUsedUp) {
    Own(ShopRecord(3));
    // Wears the owned record itself, since both the service request and its price depend on the
    // wear.
    MainmenuManager::bikePurchaseList[0]->bikeHealth = 1;
    MainmenuManager::is_call_to_service = true;
    LoadGarage(0, 2);
    EXPECT_FALSE(MainmenuManager::is_call_to_service);
    int presses = 0;
    // The test never clicks this button, so whatever is counted comes from the garage pressing it.
    // The listener has to be in place before the steps below.
    Object("ServiceNow")->GetComponent<engine::ui::Button>()->onClick.AddListener([&] { ++presses; });
    EXPECT_FALSE(On(garage->serviceSlide)) << "a second passes first";
    Step(90);
    EXPECT_TRUE(On(garage->serviceSlide));
    // The first press asks for the timed service, the second offers the instant one as the
    // waiting panel, with the price of the wear.
    EXPECT_EQ(presses, 2);
    EXPECT_TRUE(On(garage->instant_fix));
    EXPECT_EQ(garage->couponForService,
              GarageServiceRules::InstantPrice(GarageServiceRules::WearCount(*MainmenuManager::bikePurchaseList[0])));
    // Guards the comparison above, which would also hold if both prices were zero.
    EXPECT_GT(garage->couponForService, 0);

    // A subscriber with any wear gets the free instant service instead, and the request is used up too.
    ResetAllClassState();
    TimeChecker::timeNow = kNow;
    Own(ShopRecord(3));
    // Only slight wear this time, to show that a subscriber does not need a worn-out bike to get
    // the popup.
    MainmenuManager::bikePurchaseList[0]->bikeHealth = 0.2f;
    MainmenuManager::isSubscription = 1;
    MainmenuManager::is_call_to_service = true;
    LoadGarage(0, 90);
    EXPECT_TRUE(On(garage->instantSubPopup));
    EXPECT_FALSE(On(garage->serviceSlide));
    // The request must be cleared on this path as well, or the next visit would offer the service
    // again.
    EXPECT_FALSE(MainmenuManager::is_call_to_service);
}

// Covers three starts: one cooldown running and one ended, both ended, and no server time yet.
// Index 0 is the quick service and index 1 the free cash in the garage's arrays.
TEST_F(GarageControllerTest, CooldownsRunToTheirServerTimeEnds) {
    auto& prefs = engine::store::Preferences::Main();
    Own(ShopRecord(1));
    // Free cash ends 2000 s from now; quick service ended; a stale close time ages nothing.
    GarageAdCooldown::Start(prefs, GarageAdCooldown::kFreeCash, kNow, 2000);
    // Started 3600 s ago for 3000 s, so it ended 600 s before now and its key must be removed at
    // the start.
    GarageAdCooldown::Start(prefs, GarageAdCooldown::kQuickService, kNow.AddSeconds(-3600), 3000);
    // If the time since the last close were subtracted, the free cash would show 500 s instead of
    // 2000.
    prefs.SetString("PrevTime", kNow.AddSeconds(-1500).ToString());
    LoadGarage();
    GarageController& g = *garage;
    // One second of tolerance, as the countdown may already have ticked while the garage was
    // loading.
    EXPECT_NEAR(g.time_value[1], 2000, 1);
    EXPECT_EQ(g.time_text[1].get(), g.freeCashTimerText.get());
    EXPECT_TRUE(Offer("AdOff"));
    EXPECT_FALSE(g.PlayAdBtn[1]->interactable());
    EXPECT_FALSE(prefs.HasKey(GarageAdCooldown::kQuickService));
    EXPECT_TRUE(g.PlayAdBtn[0]->interactable());
    // The countdown has to keep running as long as one of the two cooldowns is left.
    EXPECT_TRUE(g.IsInvoking("Showtime"));

    // Both over (one written by an older build as seconds): both cleared, no countdown runs.
    ResetAllClassState();
    TimeChecker::timeNow = kNow;
    Own(ShopRecord(1));
    prefs.SetInt(GarageAdCooldown::kFreeCash, 3000);
    // Started 10 s ago for 5 s, so it is over by 5 s.
    GarageAdCooldown::Start(prefs, GarageAdCooldown::kQuickService, kNow.AddSeconds(-10), 5);
    LoadGarage();
    EXPECT_FALSE(prefs.HasKey(GarageAdCooldown::kFreeCash));
    EXPECT_FALSE(prefs.HasKey(GarageAdCooldown::kQuickService));
    EXPECT_TRUE(Offer("AdOn"));
    EXPECT_TRUE(garage->PlayAdBtn[0]->interactable() && garage->PlayAdBtn[1]->interactable());
    EXPECT_FALSE(garage->IsInvoking("Showtime"));

    // Without the server clock nothing is decided yet.
    ResetAllClassState();
    // A default DateTime stands for a server time that has not arrived. The free cash cooldown
    // below still has 100 s to go, but the garage cannot know that yet.
    TimeChecker::timeNow = {};
    Own(ShopRecord(1));
    GarageAdCooldown::Start(prefs, GarageAdCooldown::kFreeCash, kNow, 100);
    LoadGarage(0, 20);
    // Neither face of the offer may show: guessing "on" would give away a running cooldown, and
    // guessing "off" would block a finished one.
    EXPECT_FALSE(Offer("AdOn"));
    EXPECT_FALSE(Offer("AdOff"));
    TimeChecker::timeNow = kNow;
    // The garage goes on looking for the time after its start, so the decision follows within two
    // steps of its arrival.
    Step(2);
    EXPECT_TRUE(Offer("AdOff"));
}

TEST_F(GarageControllerTest, TheStoryUnlocksItsItemsInOrder) {
    // Tells whether a tile's "Locked" child is showing. The same item name can occur in two lists,
    // so under limits the search to one of them. A tile without such a child counts as unlocked; a
    // missing tile fails the test.
    auto locked = [&](const std::string& name, GameObject* under = nullptr) {
        GameObject* tile = under ? getChildObject(under, name) : Object(name);
        EXPECT_NE(tile, nullptr) << name;
        GameObject* lock = tile ? getChildObject(tile, "Locked") : nullptr;
        return lock && lock->activeSelf();
    };
    // Being locked and being pressable are separate: the lock is a child object, while this reads
    // the button's own state.
    auto pressable = [&](const std::string& name, GameObject* under = nullptr) {
        GameObject* tile = under ? getChildObject(under, name) : Object(name);
        return tile && tile->GetComponent<engine::ui::Button>()->interactable();
    };
    Own(ShopRecord(0));
    StoryModeScript::unlockListCount = 12;  // through "Rc_Wraps1"
    LoadGarage();
    // Root of the second list; tiles with the same names are looked up below it to tell the twins
    // apart.
    GameObject* nukeTank = Object("NukeTank");
    ASSERT_NE(nukeTank, nullptr);
    EXPECT_FALSE(locked("HANDBRAKE1"));
    EXPECT_FALSE(locked("CAGE1"));
    EXPECT_FALSE(locked("Rc_Wraps1"));
    EXPECT_FALSE(locked("Rc_Wraps1", nukeTank)) << "the nuke list's twin opens with it";
    EXPECT_TRUE(locked("Rc_Wraps2"));
    EXPECT_TRUE(locked("Rc_Wraps2", nukeTank));
    EXPECT_TRUE(locked("CAGE5"));
    EXPECT_TRUE(pressable("CAGE5")) << "a locked item can still be tried on";
    EXPECT_TRUE(pressable("Rc_Wraps2", nukeTank));
    EXPECT_TRUE(pressable("CAGE0")) << "stock items never lock";

    // A count past the list is cut to its length.
    ResetAllClassState();
    TimeChecker::timeNow = kNow;
    Own(ShopRecord(0));
    StoryModeScript::unlockListCount = 5000;
    LoadGarage();
    // The static itself is cut down, not just the loop over it, so later readers get a count
    // within the list.
    EXPECT_EQ(StoryModeScript::unlockListCount, static_cast<int>(StoryModeScript::unlockItemes.size()));
    EXPECT_FALSE(locked("AIT4"));
    EXPECT_FALSE(locked("DISK6"));
}

// Leaving hands the selected bike to the next scene by pointer and saves its index in the owned
// list. While an install is in progress the way out is refused with a notice.
TEST_F(GarageControllerTest, TheWayOutTakesTheSelectedBikeAndWaitsForAnInstall) {
    Own(ShopRecord(0));
    Own(ShopRecord(5));
    // Selects the second owned bike, so a way out that simply took the first one would fail below.
    LoadGarage(1);
    EXPECT_EQ(garage->bikeObj, MainmenuManager::bikePurchaseList[1]) << "the shown bike is the owned record itself";
    // Set by hand to imitate a request in flight, without needing a server.
    garage->updatingProgressed = true;
    ASSERT_TRUE(Click("BackButton"));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Garage");
    EXPECT_EQ(CheckNotification::notiMsg, LocalisationSystem::GetLocalisedString("install_progress"));
    garage->updatingProgressed = false;
    // Puts a different bike there first, so the check below proves that leaving replaced it.
    LoderClass::bikeObj = ShopRecord(3);
    ASSERT_TRUE(Click("BackButton"));
    EXPECT_EQ(LoderClass::bikeObj, MainmenuManager::bikePurchaseList[1]);
    // The stored number is the position in the owned list, not the shop number: record 5 is at
    // position 1. The default of -1 would reveal a key that was never written.
    EXPECT_EQ(engine::store::Preferences::Main().GetInt("storyModeBike", -1), 1);
    // The target's name is set by the click itself; the scene changes during the steps that
    // follow.
    EXPECT_EQ(MainmenuManager::scnName, "Mainmenu");
    Step(5);
    EXPECT_NE(engine::SceneManager::GetActiveScene().name(), "Garage");
}

// No bike is owned, so bikeObj is null through the whole test and each click below has to cope
// with that.
TEST_F(GarageControllerTest, WithNoBikeTheStandIsEmptyAndTheWayOutStillWorks) {
    LoadGarage();
    EXPECT_EQ(garage->bikeObj, nullptr);
    // The model list may hold null entries, hence the check before activeSelf.
    for (GameObject* model : garage->bikeList) EXPECT_FALSE(model && model->activeSelf());
    ASSERT_TRUE(Click("extraMenu"));
    ASSERT_TRUE(Click("CAGE"));
    ASSERT_TRUE(Click("CAGE3"));
    // Trying on a part without a bike must not offer anything for sale.
    EXPECT_FALSE(BarShown());
    ASSERT_TRUE(Click("BackButton"));
    EXPECT_EQ(LoderClass::bikeObj, nullptr);
    EXPECT_EQ(MainmenuManager::scnName, "Mainmenu");
}

TEST_F(GarageControllerTest, BuyCoinAndPhotoPanels) {
    Own(ShopRecord(0));
    LoadGarage();
    GarageController& g = *garage;
    ASSERT_TRUE(Click("BuyCoinButton"));
    EXPECT_TRUE(On(g.buyCoinPanel));
    // Imitates a purchase still being sent; closing the panel must wait until it is done.
    Purchaser::sendToServer = true;
    ASSERT_TRUE(Click("BackFromBuyCoin"));
    EXPECT_TRUE(On(g.buyCoinPanel)) << "a purchase being recorded keeps the panel";
    EXPECT_EQ(CheckNotification::notiMsg, LocalisationSystem::GetLocalisedString("purchase_process"));
    Purchaser::sendToServer = false;
    // Changed while the panel is open, as a purchase would do; closing has to refresh the cash
    // label.
    MainmenuManager::cash = 4321;
    ASSERT_TRUE(Click("BackFromBuyCoin"));
    EXPECT_FALSE(On(g.buyCoinPanel));
    EXPECT_EQ(Text(g.cashText), "4321");
    ASSERT_TRUE(Click("ScreenShotButton"));
    EXPECT_TRUE(On(g.shareCamCanvas));
    // The photo view replaces the normal canvas, so exactly one of the two is showing before and
    // after the way back.
    EXPECT_FALSE(On(g.defaultCanvas));
    ASSERT_TRUE(Click("closeScreenShot"));
    EXPECT_FALSE(On(g.shareCamCanvas));
    EXPECT_TRUE(On(g.defaultCanvas));
}

// Uses the real menu and garage scenes one after the other, so the selection has to survive two
// scene changes through the static members alone.
TEST_F(GarageControllerTest, TheMenuToGarageToMenuRoundTripKeepsTheSelectedBike) {
    for (int k : {0, 4, 10}) Own(ShopRecord(k));
    RegisterGameScenes();
    WebServices::login_status = true;
    // Position 2 in the owned list is shop record 10, which is why model 10 must be on the stand
    // later.
    MainmenuManager::storyModeBike = 2;
    engine::SceneManager::LoadScene("Mainmenu");
    Step(40);
    ASSERT_TRUE(Click("GarageButton"));
    ASSERT_TRUE(StepUntil([&] { return engine::SceneManager::GetActiveScene().name() == "Garage"; }, 300));
    Step(3);
    // The garage was reached through the menu and not through LoadGarage, so the fixture's pointer
    // has to be fetched from the new scene.
    garage = Object("GarageController")->GetComponent<GarageController>();
    EXPECT_EQ(garage->bikeObj, MainmenuManager::bikePurchaseList[2]);
    EXPECT_TRUE(garage->bikeList[10]->activeSelf());
    ASSERT_TRUE(Click("BackButton"));
    ASSERT_TRUE(StepUntil([&] { return engine::SceneManager::GetActiveScene().name() == "Mainmenu"; }, 300));
    Step(10);
    EXPECT_EQ(LoderClass::bikeObj, MainmenuManager::bikePurchaseList[2]);
    EXPECT_EQ(MainmenuManager::storyModeBike, 2);
}

TEST_F(GarageControllerTest, SwitchingChildrenAndShowingASubtree) {
    engine::Engine::BuildScope scope;
    auto* root = GameObject::Create("List");
    auto* a = GameObject::Create("A", root->transform());
    auto* b = GameObject::Create("B", root->transform());
    // A second "A" below "B" separates a search at every depth from one among the direct children,
    // and it starts hidden so that showing it is visible in the result.
    auto* deep = GameObject::Create("A", b->transform());
    deep->SetActive(false);
    // A name that matches nothing hides the children.
    GarageController::switchChildObjects(root, "nothing");
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
    GarageController::switchChildObjects(root, "A");
    EXPECT_TRUE(a->activeSelf());
    EXPECT_TRUE(deep->activeSelf()) << "a match is shown at any depth";
    // B is hidden although its own child was switched on, so that child has its flag set but is
    // not visible on screen.
    EXPECT_FALSE(b->activeSelf());
    GarageController::EnableAllChild(root);
    EXPECT_TRUE(b->activeSelf());
    EXPECT_EQ(GarageController::getChildObject(root, "A"), a) << "depth first, parent before children";
    EXPECT_EQ(GarageController::getChildObject(root, "C"), nullptr);
}

}  // namespace
