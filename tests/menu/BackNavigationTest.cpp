// The menu's back navigation: which panel the general back control and the device back key
// close, first as the rule over what is shown, then in the built menu scene from the panel the
// player opened.
#include <functional>

#include "MenuSceneFixture.h"
#include "InApp/Purchaser.h"
#include "Localisation/LocalisationSystem.h"
#include "menu/BackNavigation.h"
#include "menu/Notices.h"
#include "menu/analytics_manager.h"

namespace {

using Kind = BackStep::Kind;

// The rule is a plain function of the MenuShown flags, so this needs neither engine nor scene.
// Rows with two flags set fix the precedence: the tips box goes before a challenge panel, and a
// challenge panel before the story.
TEST(BackNavigationRules, TheGeneralBackControlClosesThePanelOnTopInItsFixedOrder) {
    struct Case {
        const char* what;
        // Switches on the flags of one row; flags it leaves alone keep the defaults of a new
        // MenuShown.
        std::function<void(MenuShown&)> open;
        BackStep expected;
    } cases[] = {
        {"nothing", [](MenuShown&) {}, BackStep::Nothing()},
        {"main panel only", [](MenuShown& s) { s.mainPanel = true; }, BackStep::Nothing()},
        {"tips box over a challenge panel", [](MenuShown& s) { s.tipsSlot = s.challengePanel = true; }, BackStep::Code(13)},
        {"challenge panel over story", [](MenuShown& s) { s.challengePanel = s.storyPanel = true; }, BackStep::Code(12)},
        {"quick ride", [](MenuShown& s) { s.quickPanel = true; }, BackStep::Code(0)},
        {"story", [](MenuShown& s) { s.storyPanel = s.mainPanel = true; }, BackStep::Code(1)},
        {"options", [](MenuShown& s) { s.optionPanel = true; }, BackStep::Code(3)},
        {"prize table", [](MenuShown& s) { s.tournamentPrize = s.onlinePanel = true; }, {Kind::TournamentLeaderBoard}},
        {"rewards list in front", [](MenuShown& s) {
             // The flag alone does not decide for the rewards list, its x position does. At 806 it
             // counts as in front and the step returns to the profile; at 805.5 the same two flags
             // give code 4, the step of the tournament page beneath.
             s.tournamentRewards = s.onlinePanel = true;
             s.tournamentRewardsX = 806;
         }, {Kind::ReturnToProfile}},
        {"rewards list slid away", [](MenuShown& s) {
             s.tournamentRewards = s.onlinePanel = true;
             s.tournamentRewardsX = 805.5f;
         }, BackStep::Code(4)},
        {"tournament page", [](MenuShown& s) { s.onlinePanel = true; }, BackStep::Code(4)},
        {"stoppie", [](MenuShown& s) { s.stoppiePanel = true; }, BackStep::Code(5)},
        {"challenger", [](MenuShown& s) { s.chalengerPanel = true; }, BackStep::Code(7)},
        {"profile", [](MenuShown& s) { s.profilePanel = true; }, BackStep::Code(8)},
        {"tutorial", [](MenuShown& s) { s.tutorialPanel = true; }, BackStep::Code(9)},
        {"tricks", [](MenuShown& s) { s.trickCanvas = true; }, BackStep::Code(10)},
        {"first series", [](MenuShown& s) { s.challengeSeriesPanel = true; }, BackStep::Code(11)},
        {"story map", [](MenuShown& s) { s.storyProgressPanel = true; }, BackStep::Code(14)},
        {"challenge menu", [](MenuShown& s) { s.challengeMenu = true; }, BackStep::Code(15)},
        {"second series", [](MenuShown& s) { s.chopperSeries = true; }, BackStep::Code(16)},
        {"bike shop (its own back)", [](MenuShown& s) { s.shopBikePanel = true; }, BackStep::Nothing()},
        {"store (its own back)", [](MenuShown& s) { s.inAppPanel = true; }, BackStep::Nothing()},
    };
    for (const auto& c : cases) {
        MenuShown shown;
        // Applied to a new MenuShown in each round, so flags of earlier rows cannot add up.
        c.open(shown);
        EXPECT_EQ(CommonBackStep(shown), c.expected) << c.what << ": got " << ToString(CommonBackStep(shown));
    }
}

// The back key differs from the general control on purpose-built rows: the bike shop gives code 2
// here and nothing there, while the tournament page and the challenger panel give nothing here but
// codes 4 and 7 there. The store is tested together with the main panel to show that it holds back
// the quit question.
TEST(BackNavigationRules, TheBackKeyGoesByItsOwnOrderAndTogglesTheQuitQuestion) {
    struct Case {
        const char* what;
        std::function<void(MenuShown&)> open;
        BackStep expected;
    } cases[] = {
        {"quick ride", [](MenuShown& s) { s.quickPanel = s.storyPanel = true; }, BackStep::Code(0)},
        {"story", [](MenuShown& s) { s.storyPanel = true; }, BackStep::Code(1)},
        {"bike shop", [](MenuShown& s) { s.shopBikePanel = true; }, BackStep::Code(2)},
        {"options", [](MenuShown& s) { s.optionPanel = true; }, BackStep::Code(3)},
        {"tournament page", [](MenuShown& s) { s.onlinePanel = s.mainPanel = true; }, BackStep::Nothing()},
        {"stoppie", [](MenuShown& s) { s.stoppiePanel = true; }, BackStep::Code(5)},
        {"store over the main panel", [](MenuShown& s) { s.inAppPanel = s.mainPanel = true; }, BackStep::Nothing()},
        {"challenger", [](MenuShown& s) { s.chalengerPanel = s.mainPanel = true; }, BackStep::Nothing()},
        {"profile", [](MenuShown& s) { s.profilePanel = true; }, BackStep::Code(8)},
        {"tutorial", [](MenuShown& s) { s.tutorialPanel = true; }, BackStep::Code(9)},
        {"main panel only", [](MenuShown& s) { s.mainPanel = true; }, {Kind::ShowQuit}},
        {"quit question up", [](MenuShown& s) { s.mainPanel = s.quitConfirm = true; }, {Kind::HideQuit}},
        {"challenge menu (no back key case)", [](MenuShown& s) { s.challengeMenu = true; }, BackStep::Nothing()},
        {"tips box only", [](MenuShown& s) { s.tipsSlot = true; }, BackStep::Nothing()},
    };
    for (const auto& c : cases) {
        MenuShown shown;
        c.open(shown);
        // The step is printed through ToString, so a failed row names the step it got as well as
        // the panels it opened.
        EXPECT_EQ(BackKeyStep(shown), c.expected) << c.what << ": got " << ToString(BackKeyStep(shown));
    }
}

// --- In the scene ---------------------------------------------------------------------------------

class BackNavigationSceneTest : public MenuSceneTest {};

// Each row loads a new menu, opens panels through real button clicks and goes back exactly once.
// It thereby checks the rule and the closing code together, including the parts around a panel
// such as extraBack and bikeselectButtons.
TEST_F(BackNavigationSceneTest, OpenPanelsThenBackCloseWhatIsOnTop) {
    enum class Back { Key, Control };
    struct Case {
        const char* what;
        // Object names of the buttons, clicked in this order from the freshly loaded menu; an
        // empty list stays on the main panel.
        std::vector<std::string> clicks;  // how the player got there
        Back back;
        // Back does not always lead to where the player came from. TournamentButton is clicked on
        // the main menu, yet going back shows storyPanel and keeps mainPanel hidden;
        // ChallengerCard is clicked in the challenge menu and also ends at storyPanel.
        std::vector<std::string> shownAfter;
        std::vector<std::string> hiddenAfter;
    } cases[] = {
        {"quick ride, back key", {"QuickRideButton"}, Back::Key, {"mainPanel"}, {"quickPanel", "extraBack", "bikeselectButtons"}},
        {"quick ride spots, back control", {"QuickRideButton", "QuickSpotTab"}, Back::Control, {"mainPanel"},
         {"quickPanel", "mapSelectPanel", "extraBack"}},
        {"story, back control", {"StoryButton"}, Back::Control, {"mainPanel"}, {"storyPanel", "extraBack", "bikeselectButtons"}},
        {"story, back key", {"StoryButton"}, Back::Key, {"mainPanel"}, {"storyPanel"}},
        {"options from the main panel", {"OptionsButton"}, Back::Key, {"mainPanel", "OptionsButton"}, {"optionPanel", "extraBack"}},
        {"options from the story", {"StoryButton", "OptionsButton"}, Back::Control, {"mainPanel", "OptionsButton"},
         {"optionPanel", "storyPanel"}},
        {"tutorial", {"TutorialButton"}, Back::Key, {"mainPanel"}, {"tutorialPanel"}},
        {"story challenges to the challenge menu and back", {"StoryButton", "StoryChallengesButton"}, Back::Control,
         {"storyPanel", "mainCanvas", "extraBack"}, {"challengeMenu", "mainPanel"}},
        {"first series back to the challenge menu", {"ChallengesButton", "SeriesCard"}, Back::Control, {"challengeMenu"},
         {"challengeSeriesPanel"}},
        {"second series back to the challenge menu", {"ChallengesButton", "ChopperCard"}, Back::Control, {"challengeMenu"},
         {"chopperSeries"}},
        {"stoppie, back key", {"ChallengesButton", "StoppieCard"}, Back::Key, {"challengeMenu"}, {"stoppiePanel", "mainCanvas"}},
        {"challenger panel ignores the back key", {"ChallengesButton", "ChallengerCard", "FaceChallengerButton"}, Back::Key,
         {"chalengerPanel"}, {"challengePanel", "mainPanel"}},
        {"challenger panel, back control", {"ChallengesButton", "ChallengerCard", "FaceChallengerButton"}, Back::Control,
         {"challengePanel"}, {"chalengerPanel"}},
        {"challenge panel, back control", {"ChallengesButton", "ChallengerCard"}, Back::Control, {"storyPanel"},
         {"challengePanel"}},
        {"story map", {"StoryButton", "StoryMapButton"}, Back::Control, {"storyPanel", "bikeselectButtons"},
         {"storyProgressPanel"}},
        {"tournament page ignores the back key", {"TournamentButton"}, Back::Key, {"online_panel"}, {"mainCanvas", "quitConfirm"}},
        {"tournament page, back control", {"TournamentButton"}, Back::Control, {"mainCanvas", "storyPanel"},
         {"online_panel", "energry_bg", "mainPanel"}},
        {"profile", {"ProfileButton"}, Back::Key, {"mainCanvas", "mainPanel"}, {"profilePanel"}},
        {"tricks", {"TricksButton"}, Back::Control, {"mainCanvas", "mainPanel"}, {"trickCanvas"}},
        {"bike shop", {"ShopButton"}, Back::Key, {"mainPanel", "extraMenu"}, {"shop_bike_panel"}},
        {"tips box over the options", {"OptionsButton", "TipsButton"}, Back::Control, {"optionPanel"}, {"TipsBox"}},
        {"store over the main panel ignores the back key", {"StoreButton"}, Back::Key, {"inAppPanel", "mainPanel"},
         {"quitConfirm"}},
        {"main panel only: the quit question", {}, Back::Key, {"quitConfirm", "mainPanel"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Class state outlives a scene, so both resets have to come before LoadMenu; otherwise a
        // row would start with what the previous one left in static members.
        engine::Engine::Reset();
        ResetAllClassState();
        LoadMenu();
        // A click that does not land ends the whole test, because the checks below would then
        // judge a panel that was never opened.
        for (const auto& name : c.clicks) ASSERT_TRUE(Click(name)) << "could not click " << name;
        // The key goes through the fixture's input, the control calls the menu's handler directly.
        // Settle then lets the exit effect finish, since a closing panel stays shown until its
        // effect ends.
        if (c.back == Back::Key)
            BackKey();
        else
            menu->CommonBackButton(), Settle();
        // These are EXPECT checks, so one wrong panel does not hide the results for the others or
        // for later rows.
        for (const auto& name : c.shownAfter) EXPECT_TRUE(Shown(name)) << name << " should be shown";
        for (const auto& name : c.hiddenAfter) EXPECT_FALSE(Shown(name)) << name << " should be hidden";
    }
}

// The quit question can be raised by the key and by its button, and both must lead to the same
// panel. Staying must leave the engine without a quit request; only the last click may set one.
TEST_F(BackNavigationSceneTest, TheBackKeyTogglesTheQuitQuestionAndItsButtonsWork) {
    LoadMenu();
    BackKey();
    EXPECT_TRUE(Shown(menu->quitConfirm));
    BackKey();
    EXPECT_FALSE(Shown(menu->quitConfirm));
    ASSERT_TRUE(Click("QuitButton"));
    EXPECT_TRUE(Shown(menu->quitConfirm));
    ASSERT_TRUE(Click("RightButton"));  // stay
    EXPECT_FALSE(Shown(menu->quitConfirm));
    EXPECT_FALSE(eng().quitRequested());
    ASSERT_TRUE(Click("QuitButton"));
    ASSERT_TRUE(engine::ui::Click("LeftButton"));
    EXPECT_TRUE(eng().quitRequested());
}

TEST_F(BackNavigationSceneTest, ARapidBackAndReopenLeavesThePanelOpen) {
    LoadMenu();
    ASSERT_TRUE(Click("OptionsButton"));
    // Back, and the options again before the exit effect has hidden them.
    menu->BackButton(3);
    // A single step only: the exit effect has begun but not ended. Settling here would hide the
    // panel first and the overlap would never occur.
    Step();
    menu->OptionPanelSelect();
    // Lets the end of the interrupted exit arrive, which is the moment when the reopened panel
    // could be hidden by mistake.
    Settle();
    EXPECT_TRUE(Shown(menu->optionPanel)) << "the late end of the exit must not hide the reopened panel";
    EXPECT_FALSE(Shown(menu->mainPanel));

    // A second back press while the story panel is on its way out goes to what lies under it.
    menu->BackButton(3);
    // The options have to be gone completely, so that StoryButton can be clicked on the main
    // panel.
    Settle();
    ASSERT_TRUE(Click("StoryButton"));
    // Two presses with no engine step between them. The first starts the exit of the story panel,
    // and the second must not treat that panel as still open.
    menu->CommonBackButton();
    menu->CommonBackButton();
    Settle();
    EXPECT_TRUE(Shown(menu->mainPanel));
    EXPECT_FALSE(Shown(menu->storyPanel));
    EXPECT_FALSE(Shown(menu->extraBack));
}

TEST_F(BackNavigationSceneTest, RefusedBacksLeaveTheirPanelOpen) {
    LoadMenu();
    // The store while a purchase is being recorded.
    ASSERT_TRUE(Click("StoreButton"));
    // Stands for a purchase still being recorded. Code 6, the store, must then be refused with
    // error 14 and the waiting notice.
    Purchaser::sendToServer = true;
    menu->BackButton(6);
    EXPECT_EQ(analytics_manager::errorCode, 14);
    EXPECT_EQ(CheckNotification::notiMsg, LocalisationSystem::GetLocalisedString("wait_purchase_process"));
    Purchaser::sendToServer = false;
    // The flag is cleared by now, so this back is no longer refused. With the inner page open it
    // closes only that page and keeps the store, so leaving takes one more back.
    menu->inAppPage->SetActive(true);
    menu->BackButton(6);
    EXPECT_TRUE(Shown(menu->inAppPanel));
    EXPECT_FALSE(Shown(menu->inAppPage));
    EXPECT_EQ(menu->shopCash->text, std::to_string(MainmenuManager::cash));
    // A click on a covered button reports false, which is used here as proof that nothing beneath
    // can be reached.
    EXPECT_FALSE(Click("StoryButton")) << "the notice and the store cover the menu";
    // Both covers must be closed, the notice before the store, or the StoryButton click that
    // follows would not land.
    ASSERT_TRUE(Click("NoticeClose"));
    ASSERT_TRUE(Click("StoreCloseButton"));

    // The bike shop opened from the story with no bike bought yet.
    ASSERT_TRUE(Click("StoryButton"));
    MainmenuManager::bikePurchaseList.clear();  // after: with no bike the story opens its introduction
    menu->ShopOpenFromStory();
    Settle();
    ASSERT_TRUE(Shown(menu->shop_bike_panel));
    // The back key gives code 2 for the bike shop, which is refused while the purchase list is
    // empty.
    BackKey();
    EXPECT_TRUE(Shown(menu->shop_bike_panel)) << "no bike yet: the shop stays";
    // The refused store left 14 in the same slot, so 13 can only come from this refusal.
    EXPECT_EQ(analytics_manager::errorCode, 13);
    EXPECT_FALSE(Shown(menu->extraMenu));

    // The stoppie page while the gyro refills.
    ResetAllClassState();
    engine::Engine::Reset();
    // Starts over with a new menu, since the emptied purchase list and the open shop would
    // otherwise carry over into the stoppie check.
    LoadMenu();
    ASSERT_TRUE(Click("ChallengesButton"));
    ASSERT_TRUE(Click("StoppieCard"));
    // While this part is active the back step of the stoppie page, code 5, must leave the page
    // open.
    menu->refill_wait->SetActive(true);
    BackKey();
    EXPECT_TRUE(Shown(menu->stoppiePanel));
}

TEST_F(BackNavigationSceneTest, TipsPagesThroughFourPicturesThenCloses) {
    LoadMenu();
    // Must hold before the loop, which uses the press number as an index into this list.
    ASSERT_EQ(menu->tricks_tips.size(), 4u);
    for (int press = 0; press < 4; ++press) {
        menu->TricksAndTips();
        EXPECT_TRUE(Shown("TipsBox")) << "press " << press + 1;
        // The press counter starts at 0, so press 1 shows picture 0 and press 4 shows picture 3.
        EXPECT_EQ(menu->trick_tips_slot->sprite, menu->tricks_tips[static_cast<size_t>(press)]) << "press " << press + 1;
    }
    menu->TricksAndTips();
    EXPECT_FALSE(Shown("TipsBox")) << "the fifth press closes the box";
    // The closing press has to put the counter back to 0; without that the sixth press could not
    // begin with the first picture again.
    EXPECT_EQ(menu->tipsCounter, 0);
    menu->TricksAndTips();
    EXPECT_EQ(menu->trick_tips_slot->sprite, menu->tricks_tips[0]) << "and the sixth starts over";
}

TEST_F(BackNavigationSceneTest, SeriesStepsOpenUpToTheCurrentOne) {
    LoadMenu();
    // The steps are children of the panel named by their number, "1" to "9", so a renamed child
    // would break this lookup.
    auto button = [&](engine::Handle<engine::GameObject>& panel, int step) {
        return getChildObject(panel.get(), std::to_string(step))->GetComponent<engine::ui::Button>();
    };
    // Separate from the button state, because a finished step is neither locked nor clickable.
    auto locked = [&](engine::Handle<engine::GameObject>& panel, int step) {
        return getChildObject(getChildObject(panel.get(), std::to_string(step)), "Locked")->activeSelf();
    };
    // With five steps done only step 6 can be clicked: 1 to 5 are finished and show no lock, while
    // 7 to 9 are locked.
    MainmenuManager::chopperSeriesCompleted = 5;
    menu->UnlockChopperSeriesCheck();
    for (int step = 1; step <= 9; ++step) {
        EXPECT_EQ(button(menu->chopperSeries, step)->interactable(), step == 6) << "step " << step;
        EXPECT_EQ(locked(menu->chopperSeries, step), step > 6) << "step " << step;
    }
    EXPECT_TRUE(menu->bike_chopper_buy_off->activeSelf());
    EXPECT_FALSE(menu->bike_chopper_buy->activeSelf());

    // The upper end: the current step would be 10, which has no button, so nothing can be clicked
    // and nothing is locked.
    MainmenuManager::chopperSeriesCompleted = 9;
    menu->UnlockChopperSeriesCheck();
    for (int step = 1; step <= 9; ++step) {
        EXPECT_FALSE(button(menu->chopperSeries, step)->interactable()) << "all done: no current step";
        EXPECT_FALSE(locked(menu->chopperSeries, step));
    }

    // The lower end, on the other series: with nothing done, step 1 must be open from the start or
    // the series could never begin.
    MainmenuManager::challengeSeriesCompleted = 0;
    menu->UnlockChallengeSeriesCheck();
    EXPECT_TRUE(button(menu->challengeSeriesPanel, 1)->interactable());
    EXPECT_FALSE(locked(menu->challengeSeriesPanel, 1));
    EXPECT_TRUE(locked(menu->challengeSeriesPanel, 2));

    MainmenuManager::chopperSeriesCompleted = 4;
    menu->ResetChallenges();
    EXPECT_EQ(MainmenuManager::chopperSeriesCompleted, 0);
    // The default of -1 tells a stored 0 from a missing key, so the reset must really be written
    // to the preferences.
    EXPECT_EQ(prefs().GetInt("chopperSeriesCompleted", -1), 0);
    EXPECT_TRUE(menu->bike_chopper_buy->activeSelf());
}

TEST_F(BackNavigationSceneTest, TheChallengeMenuCountsItsOpeningsUpToTwo) {
    LoadMenu();
    // Looked up once, which works because the menu is not loaded again inside the loop.
    auto* led = getChildObject(menu->storyPanel.get(), "new_led_1");
    for (int opening = 1; opening <= 4; ++opening) {
        ASSERT_TRUE(Click("StoryButton"));
        // The light depends on the count stored before this opening. Openings 1 and 2 find 0 and 1
        // and show it; opening 3 finds 2 and hides it.
        EXPECT_EQ(led->activeSelf(), opening <= 2) << "opening " << opening;
        ASSERT_TRUE(Click("StoryChallengesButton"));
        // The count stops at 2: after openings 1, 2, 3 and 4 it reads 1, 2, 2 and 2.
        EXPECT_EQ(prefs().GetInt("OpenChallengePanel"), std::min(opening, 2));
        menu->BackButton(15);  // back to the story
        // Code 1 closes the story, so the next round can click StoryButton on the main panel
        // again.
        menu->BackButton(1);
        Settle();
    }
}

TEST_F(BackNavigationSceneTest, ACodeWithoutAPanelOnlyPlaysTheSoundAndRefreshesTheName) {
    LoadMenu();
    // Switched on by hand, as it would be left from another panel, so that there is something for
    // the call to hide.
    menu->extraBack->SetActive(true);
    // 17 lies just above the panel codes 0 to 16 used in these tests. No panel may change, but the
    // back control must still be brought in line with the main panel.
    menu->BackButton(17);
    EXPECT_TRUE(Shown(menu->mainPanel));
    EXPECT_FALSE(Shown(menu->extraBack)) << "with the main panel shown the back control goes";
}

}  // namespace
