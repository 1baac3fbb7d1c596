// The main menu's panels: the per-frame step (countdowns of the tournament page and the back
// key), the back codes and the general back control, the panel openers, the garage hand-overs
// and the quit question.
//
// A panel counts as shown while it is active in the hierarchy and not on its way out: an exit
// effect hides its panel a few frames later, and a back press in those frames must go to what
// lies under it.
#include <cmath>

#include "InApp/Purchaser.h"
#include "Localisation/LocalisationSystem.h"
#include "anim/Animation.h"
#include "ServerCommunication/WebServices.h"
#include "bike/Motorcycle_Controller.h"
#include "core/Core.h"
#include "input/Input.h"
#include "menu/ChildLookup.h"
#include "menu/MainmenuManager.h"
#include "menu/MenuUIEffect.h"
#include "menu/Notices.h"
#include "menu/TimeChecker.h"
#include "menu/analytics_manager.h"
#include "render/Camera.h"
#include "store/Preferences.h"
#include "ui/Button.h"
#include "ui/EventSystem.h"

using engine::store::Preferences;

namespace {

// Moves the menu from panel to panel and keeps the bike on the stand, the arrows and the back and
// settings buttons in step. An opener usually sends the old panel out with Exit, brings the new
// one in with Entry and then sets the shared buttons. Going back runs the other way: ShownPanels
// takes a snapshot, a rule function turns it into a step, and BackButton carries out the numbered
// code. StoryPanelSelect is also where a missing sign-in is started. Garage calls leave a flag in
// a member before the scene changes.
Preferences& Prefs() { return Preferences::Main(); }

// The whole days, and the hours, minutes and seconds within the day, of a span of seconds.
struct SpanParts {
    long long days;
    int hours, minutes, seconds;
};
// Splits by remainders: 93784.9 seconds become 93784, which is 1 day, 2 hours, 3 minutes and 4
// seconds. Callers pass spans of zero or more; a negative one would give negative parts.
SpanParts PartsOf(double spanSeconds) {
    long long total = static_cast<long long>(std::floor(spanSeconds));
    return {total / 86400, static_cast<int>(total % 86400 / 3600), static_cast<int>(total % 3600 / 60),
            static_cast<int>(total % 60)};
}

// Pads to two places: 7 becomes "07" and 12 stays "12". Meant for values from 0 to 99.
std::string TwoDigits(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }

void SetText(const engine::Handle<engine::ui::Text>& label, const std::string& text) {
    if (label) label->text = text;
}
std::string TextOf(const engine::Handle<engine::ui::Text>& label) { return label ? label->text : std::string(); }

}  // namespace

// --- Shared switches -------------------------------------------------------------------------

void MainmenuManager::SetShown(const Obj& go, bool shown) {
    // Switches at once, without an effect, and skips a handle that is not set, so callers need no
    // check of their own.
    if (go) go->SetActive(shown);
}

// A panel under a hidden parent counts as hidden even if its own switch is on. Without a
// menuEffect nothing can be on its way out, and the active state alone decides.
bool MainmenuManager::IsShown(const Obj& go) const {
    if (!go || !go->activeInHierarchy()) return false;
    return !(menuEffect && menuEffect->IsExiting(go.get()));
}

void MainmenuManager::ClickSound() {
    if (button_audio && button_audio->isActiveAndEnabled()) button_audio->Play();
}

void MainmenuManager::StartSound() {
    if (start_button_audio && start_button_audio->isActiveAndEnabled()) start_button_audio->Play();
}

// The panel is made active before its effect is started on it.
void MainmenuManager::Entry(const Obj& panel) {
    if (!panel) return;
    panel->SetActive(true);
    if (menuEffect) menuEffect->EntryEffect(panel.get());
}

// With a menuEffect the panel stays active until the effect has finished, so code that runs
// straight afterwards should ask IsShown and not the panel's own state. Without one it disappears
// at once.
void MainmenuManager::Exit(const Obj& panel) {
    if (!panel) return;
    if (menuEffect)
        menuEffect->ExitEffect(panel.get());
    else
        panel->SetActive(false);
}

// Touches layer 0 only. The trick canvas turns it off, and back codes 8 and 10 turn it on again.
void MainmenuManager::SetMainCameraDrawsWorld(bool drawn) {
    if (!mainCam) return;
    if (auto* cam = mainCam->GetComponent<engine::render::Camera>()) cam->SetLayerDrawn(0, drawn);
}

// The scene loaded here is always "Loading"; the real destination travels in scnName, which is
// therefore set first.
void MainmenuManager::OpenScene(const std::string& sceneName) {
    scnName = sceneName;
    engine::SceneManager::LoadScene("Loading");
}

engine::GameObject* MainmenuManager::getChildObject(engine::GameObject* fromObject, std::string_view withName) {
    // The leading :: selects the free function. Without it the name would find this member again
    // and the call would recurse without end.
    return ::getChildObject(fromObject, withName);
}

std::vector<engine::GameObject*> MainmenuManager::getAllChildObject(engine::GameObject* fromObject,
                                                                    std::string_view withName) {
    return ::getAllChildObject(fromObject, withName);
}

// --- Per frame -------------------------------------------------------------------------------

void MainmenuManager::Update() {
    // The countdown labels are refreshed only while the tournament page is shown.
    if (IsShown(online_panel)) {
        // A timeNow still at its default value means there is no current time yet, so the energy
        // countdown waits for one.
        const bool clock = TimeChecker::timeNow != engine::DateTime();
        if (!engine::IsNoneTime(tempTime) && clock) {
            // An unreadable refill time counts as long past: the energy is full.
            auto refill = engine::DateTime::Parse(Prefs().GetString("EnergyRefill", "00:00:00")).value_or(engine::DateTime());
            // Positive while the refill still lies ahead, negative once it has passed.
            double span = refill.SecondsSince(TimeChecker::timeNow);
            if (span < 0) {
                Prefs().SetString("NextTime", "00:00:00");
            } else {
                SpanParts p = PartsOf(span);
                // For example, 3725 seconds left show as "01:02:05".
                SetText(time_remain, TwoDigits(p.hours) + ":" + TwoDigits(p.minutes) + ":" + TwoDigits(p.seconds));
                StartCoroutine(CalculateEnergy());
            }
            if (span <= 0 && energy != 6) StartCoroutine(CalculateEnergy());
        }
        if (!engine::IsNoneTime(tempTournamentTime)) {
            // A start time that cannot be parsed leaves the labels as they were.
            if (auto start = engine::DateTime::Parse(tempTournamentTime)) {
                double span = start->SecondsSince(TimeChecker::timeNow);
                if (span < 0) {
                    SetText(hrs_left, "00");
                    SetText(min_left, "00");
                    SetText(sec_left, "00");
                } else {
                    SpanParts p = PartsOf(span);
                    // These parts go out without padding: 93784 seconds fill the four labels with
                    // 1, 2, 3 and 4.
                    SetText(daysLeft, std::to_string(p.days));
                    SetText(hrs_left, std::to_string(p.hours));
                    SetText(min_left, std::to_string(p.minutes));
                    SetText(sec_left, std::to_string(p.seconds));
                }
                // Copied from the labels just written, so the second set matches the first in both
                // branches above.
                SetText(hrs_in_end, TextOf(hrs_left));
                SetText(min_in_end, TextOf(min_left));
                SetText(sec_in_end, TextOf(sec_left));
                SetText(days_in_end, TextOf(daysLeft));
            }
        }
    }

    if (engine::input::Input::backKeyDown()) {
        // The rules see one snapshot taken at the key press and answer with a single step; a kind
        // not listed here does nothing.
        BackStep step = BackKeyStep(ShownPanels());
        switch (step.kind) {
            case BackStep::Kind::Code: BackButton(step.code); break;
            case BackStep::Kind::HideQuit: SetShown(quitConfirm, false); break;
            case BackStep::Kind::ShowQuit: SetShown(quitConfirm, true); break;
            default: break;
        }
    }
}

// Collects the state without changing anything, so the key and the general back control judge the
// same facts, each by its own rules.
MenuShown MainmenuManager::ShownPanels() const {
    MenuShown s;
    // The slot is a component and not a panel, so its object is asked directly and exit effects
    // are not considered.
    s.tipsSlot = trick_tips_slot && trick_tips_slot->gameObject()->activeInHierarchy();
    s.challengePanel = IsShown(challengePanel);
    s.quickPanel = IsShown(quickPanel);
    s.storyPanel = IsShown(storyPanel);
    s.optionPanel = IsShown(optionPanel);
    s.tournamentPrize = IsShown(tournamentPrize);
    s.tournamentRewards = IsShown(tournament_rewards);
    // The rules also get the sideways position of the rewards list; a missing list reports 0.
    s.tournamentRewardsX = tournament_rewards ? tournament_rewards->transform()->localPosition().x : 0;
    s.onlinePanel = IsShown(online_panel);
    s.stoppiePanel = IsShown(stoppiePanel);
    s.chalengerPanel = IsShown(chalengerPanel);
    s.profilePanel = IsShown(profilePanel);
    s.tutorialPanel = IsShown(tutorialPanel);
    s.trickCanvas = IsShown(trickCanvas);
    s.challengeSeriesPanel = IsShown(challengeSeriesPanel);
    s.storyProgressPanel = IsShown(storyProgressPanel);
    s.challengeMenu = IsShown(challengeMenu);
    s.chopperSeries = IsShown(chopperSeries);
    s.shopBikePanel = IsShown(shop_bike_panel);
    s.inAppPanel = IsShown(inAppPanel);
    s.quitConfirm = IsShown(quitConfirm);
    s.mainPanel = IsShown(mainPanel);
    return s;
}

// --- Back -------------------------------------------------------------------------------------

void MainmenuManager::CommonBackButton() {
    // Uses a different rule function from the back key's: its answers can include the tournament
    // leaderboard and the profile panel, but the quit question is not handled here.
    BackStep step = CommonBackStep(ShownPanels());
    switch (step.kind) {
        case BackStep::Kind::Code: BackButton(step.code); break;
        case BackStep::Kind::TournamentLeaderBoard: TournamentLeaderBoardClicked(); break;
        case BackStep::Kind::ReturnToProfile: ReturnToProfilePanel(); break;
        default: break;
    }
}

// Each code closes one place and opens the one behind it. After the switch, the buttons of the
// main panel are refreshed if that panel is now shown; an early return skips this.
void MainmenuManager::BackButton(int backTo) {
    ClickSound();
    // The tips box is the parent of the picture slot. The result is null when the slot or its
    // parent is missing, so each use checks it.
    auto tipsBox = [&]() -> engine::GameObject* {
        if (!trick_tips_slot) return nullptr;
        auto* parent = trick_tips_slot->transform()->parent();
        return parent ? parent->gameObject() : nullptr;
    };
    switch (backTo) {
        case 0:
            Exit(quickPanel);
            DisableAllQuickplaySubMenu();
            Entry(mainPanel);
            ShopBikeOnStand();
            break;
        case 1:
            Entry(mainPanel);
            Exit(storyPanel);
            ShopBikeOnStand();
            SetShown(bikeselectButtons, false);
            break;
        case 2:
            // ShopOpenFromStory raises this flag, and it decides whether the shop closes onto the
            // story panel or the main panel.
            if (shopFromStory) {
                if (bikePurchaseList.empty()) {
                    CheckNotification::notiMsg = LocalisationSystem::GetLocalisedString("buy_bike_first");
                    analytics_manager::ErrorLoger(13);
                    return;  // the shop stays open
                }
                // Used up here, so that the next visit to the shop from the main panel leads back
                // there.
                shopFromStory = false;
                // A value of 2 means the story was waiting for the first bike. It is lowered and
                // stored before the ride starts, so a later way back from the shop does not start
                // that ride again.
                if (storyStart == 2) {
                    storyStart = 1;
                    Prefs().SetInt("storyStart", 1);
                    StoryMode();
                }
                ShopClose();
                Entry(storyPanel);
            } else {
                ShopClose();
                Entry(mainPanel);
            }
            break;
        case 3:
            if (auto* box = tipsBox()) box->SetActive(false);
            Exit(optionPanel);
            Entry(mainPanel);
            SetShown(settingsbutton, true);
            break;
        case 4:
            SetShown(energry_bg, false);
            SetShown(renderCam, false);
            if (bikePanel)
                if (auto* turn = bikePanel->GetComponent<engine::anim::Animation>()) turn->SetEnabled(true);
            SetShown(online_panel, false);
            if (mainCam) mainCam->transform()->SetLocalPosition({33.2f, -33.3f, 143.3f});
            SetShown(mainCanvas, true);
            // The canvas comes back as a whole, but the way out of the tournament page leads to
            // the story panel, so the main panel is hidden.
            SetShown(mainPanel, false);
            OwnedBikeOnStand();
            Entry(storyPanel);
            // The page's own server exchanges end here; the rest of the menu's work goes on.
            if (tournamentPage) {
                // Routines handed to StartTournamentRoutine run on this component, which is why
                // they can be stopped without touching those started on the menu itself.
                tournamentPage->StopAllCoroutines();
                tournamentPage->CancelInvoke();
            }
            break;
        case 5:
            // While the refill wait is shown, the player cannot leave the stoppie panel this way.
            if (!IsShown(refill_wait)) {
                Exit(stoppiePanel);
                ChallengeMenuSelect();
            }
            break;
        case 6:
            // While a purchase is still being passed to the server, the page stays open and the
            // player is told to wait.
            if (Purchaser::sendToServer) {
                CheckNotification::notiMsg = LocalisationSystem::GetLocalisedString("wait_purchase_process");
                analytics_manager::ErrorLoger(14);
            } else {
                SetShown(inAppPanel, true);
                SetShown(inAppPage, false);
                set_cash_coupon_to_lobby();
            }
            break;
        case 7:
            Exit(chalengerPanel);
            Entry(challengePanel);
            break;
        case 8:
            SetShown(profilePanel, false);
            SetMainCameraDrawsWorld(true);
            // The profile may have been opened over the live events page. In that case the main
            // canvas stays hidden and the stand is left alone.
            if (!(live_events && live_events->activeSelf())) {
                SetShown(mainCanvas, true);
                ShopBikeOnStand();
            }
            break;
        case 9:
            Exit(tutorialPanel);
            Entry(mainPanel);
            break;
        case 10:
            SetShown(trickCanvas, false);
            SetShown(mainCanvas, true);
            SetMainCameraDrawsWorld(true);
            SetShown(bikeFroTrickDemo, false);
            ShopBikeOnStand();
            break;
        case 11:
            SetShown(challengeSeriesPanel, false);
            ChallengeMenuSelect();
            break;
        case 12:
            SetShown(challengePanel, false);
            Entry(storyPanel);
            break;
        case 13:
            // Closes the same tips box as code 3 but leaves the options panel open beneath it.
            if (auto* box = tipsBox()) box->SetActive(false);
            break;
        case 14:
            Entry(storyPanel);
            SetShown(storyProgressPanel, false);
            SetShown(bikeselectButtons, true);
            break;
        case 15:
            SetShown(challengeMenu, false);
            SetShown(mainCanvas, true);
            SetShown(mainPanel, false);
            // Goes through the full opener and not a bare Entry, so the sign-in and owned-bike
            // checks apply on this way back too.
            StoryPanelSelect();
            SetShown(extraBack, true);
            break;
        case 16:
            SetShown(chopperSeries, false);
            ChallengeMenuSelect();
            break;
        default:
            break;
    }
    // Applies to whichever code led here. A main panel that is on its way out does not count, so
    // the back button is not hidden by mistake.
    if (IsShown(mainPanel)) {
        SetShown(extraBack, false);
        SetShown(settingsbutton, true);
        SetProfileName();
    }
}

// --- Openers ------------------------------------------------------------------------------------

bool MainmenuManager::MaySignInFromPanel() const {
    // Stops a loop: a sign-in reply that leaves the player signed out can lead to the story panel,
    // which would start a sign-in again, and so on without end.
    if (!inSignInReply_) return true;
    engine::log::Info("not signed in after the sign-in reply; the next sign-in waits for the player");
    return false;
}

void MainmenuManager::TutorialPanelSelect() {
    ClickSound();
    Exit(mainPanel);
    Entry(tutorialPanel);
    SetShown(extraBack, true);
}

void MainmenuManager::QuickPanelSelect() {
    ClickSound();
    // Starts from mode 0; ModeSelectQuickRun overwrites it when the player picks a mode.
    gameMode = 0;
    Exit(mainPanel);
    Entry(quickPanel);
    SetShown(extraBack, true);
    QuickBikesOnStand();
    BikeSelectButtonPress();
    // Comes after BikeSelectButtonPress, which shows the arrows' group but does not set the arrows
    // themselves. Both start visible, and UpBike and DownBike hide one at either end of the list.
    SetShown(upButton, true);
    SetShown(downButton, true);
}

// The bike, map and mode choices of the quick panel take turns: showing one puts the other two
// away.
void MainmenuManager::BikeSelectButtonPress() {
    ClickSound();
    Exit(mapSelectPanel);
    Exit(modeSelect);
    SetShown(bikeselectButtons, true);
}

void MainmenuManager::ModeSelectButtonPress() {
    ClickSound();
    Exit(mapSelectPanel);
    SetShown(bikeselectButtons, false);
    Entry(modeSelect);
}

void MainmenuManager::SpotSelectButtonPress() {
    ClickSound();
    Entry(mapSelectPanel);
    SetShown(bikeselectButtons, false);
    Exit(modeSelect);
}

// Hides the three choices at once and without an exit effect, for use when the whole quick panel
// is being left.
void MainmenuManager::DisableAllQuickplaySubMenu() {
    SetShown(mapSelectPanel, false);
    SetShown(bikeselectButtons, false);
    SetShown(modeSelect, false);
}

void MainmenuManager::StoryPanelSelect() {
    ClickSound();
    // Three outcomes follow: signed in with a bike opens the panel, signed in without one loads
    // the story introduction, and signed out starts a sign-in instead of opening anything.
    if (WebServices::login_status) {
        if (!bikePurchaseList.empty()) {
            OwnedBikeOnStand();
            // ChallengePanelSelect counts the openings, so the "new" mark goes away once the
            // challenges have been opened twice.
            if (Prefs().GetInt("OpenChallengePanel", 0) > 1)
                if (auto* led = getChildObject(storyPanel.get(), "new_led_1")) led->SetActive(false);
            Exit(mainPanel);
            Entry(storyPanel);
            SetShown(extraBack, true);
            StoryBikeSelectOpen();
            // Takes away the waiting sign that the sign-in branch below puts up.
            SetShown(continue_loading, false);
        } else {
            // The story introduction comes first; its end leads to the first bike.
            storyStart = 1;
            Prefs().SetInt("storyStart", 1);
            engine::SceneManager::LoadScene("Story");
        }
    } else if (MaySignInFromPanel()) {
        std::string name = StoredAccountName();
        // No stored account name means there is nobody to sign in as, so the player goes on as a
        // guest.
        if (name.empty()) {
            RegisterLater();
        } else {
            // Login is started without arguments, so the name has to be in myName beforehand.
            myName = name;
            StartCoroutine(Login());
            SetShown(continue_loading, true);
        }
    }
    Motorcycle_Controller::tutorial_stages_completed = 0;
}

void MainmenuManager::StoryBikeSelectOpen() {
    SetShown(bikeselectButtons, true);
    // With three bikes, last is 2: index 0 shows only the up arrow, index 1 both, and index 2 only
    // the down arrow. An empty list gives -1, and at index 0 neither arrow is shown.
    int last = static_cast<int>(bikePurchaseList.size()) - 1;
    SetShown(upButton, storyModeBike < last);
    SetShown(downButton, storyModeBike > 0);
}

void MainmenuManager::StoppiChallengePanelSelect() {
    ClickSound();
    // ChallengeMenuSelect hid the main canvas when it opened the menu, so the canvas has to return
    // here, without the main panel.
    if (IsShown(challengeMenu)) {
        SetShown(challengeMenu, false);
        SetShown(mainCanvas, true);
        SetShown(mainPanel, false);
        SetShown(extraBack, true);
    }
    // A one-time flag: it restores the owned bike and its arrows for this opening and is then
    // cleared.
    if (willBackToStoppiePage) {
        OwnedBikeOnStand();
        SetShown(extraBack, true);
        StoryBikeSelectOpen();
        willBackToStoppiePage = false;
    }
    // gyroValue is treated as a percentage: 45 sets the bar to 0.45. The cast matters, as dividing
    // whole numbers would give 0 for values below 100.
    if (gyroLevel) gyroLevel->SetValue(static_cast<float>(gyroValue) / 100.0f);
    Exit(challengePanel);
    Entry(stoppiePanel);
    SetShown(mainPanel, false);
}

void MainmenuManager::ChallengePanelSelect() {
    ClickSound();
    int opened = Prefs().GetInt("OpenChallengePanel", 0);
    // The count stops at 2, which is all StoryPanelSelect needs to hide its "new" mark, so later
    // openings write nothing.
    if (opened <= 1) Prefs().SetInt("OpenChallengePanel", opened + 1);
    Exit(storyPanel);
    ChallengeMenuSelect();
}

// The challenge menu takes the place of the main canvas, so each way out of it has to bring the
// canvas back or open another page.
void MainmenuManager::ChallengeMenuSelect() {
    SetShown(mainCanvas, false);
    SetShown(challengeMenu, true);
    // The numbers 9 and 6 equal the step counts passed to UnlockSteps below, so a mark appears
    // when the whole series is done.
    if (chopperSeriesCompleted == 9)
        if (auto* done = getChildObject(challengeMenu.get(), "ChopperCompleted")) done->SetActive(true);
    if (challengeSeriesCompleted == 6)
        if (auto* done = getChildObject(challengeMenu.get(), "QuadCompleted")) done->SetActive(true);
}

void MainmenuManager::ChallengeSeriesPanelSelect() {
    // This page can be reached from the challenge menu or straight from the main canvas; whichever
    // was in use is hidden.
    if (IsShown(challengeMenu))
        SetShown(challengeMenu, false);
    else
        SetShown(mainCanvas, false);
    SetShown(challengeSeriesPanel, true);
    UnlockChallengeSeriesCheck();
}

void MainmenuManager::ChopperSeriesPanelSelect() {
    if (IsShown(challengeMenu)) SetShown(challengeMenu, false);
    SetShown(chopperSeries, true);
    UnlockChopperSeriesCheck();
}

namespace {
// Opens the steps up to the current one: the current step is the one to play, earlier steps
// are done (shown unlocked but no longer playable), later ones keep their lock.
void UnlockSteps(engine::GameObject* panel, int steps, int completed, bool paintCurrent) {
    // With 6 steps and 2 completed, the loop visits "1", "2" and "3"; only "3" can be pressed, and
    // "4" to "6" are left untouched. With all 6 completed, every step is unlocked and none can be
    // pressed.
    for (int i = 0; i < steps && i <= completed; ++i) {
        // The children are named from 1 while the loop counts from 0. A child that is not found is
        // skipped, and the rest still get their state.
        engine::GameObject* step = getChildObject(panel, std::to_string(i + 1));
        if (!step) continue;
        bool current = i == completed;
        if (auto* button = step->GetComponent<engine::ui::Button>()) button->SetInteractable(current);
        if (auto* lock = getChildObject(step, "Locked")) lock->SetActive(false);
        if (paintCurrent && current)
            if (auto* image = step->GetComponent<engine::ui::Image>()) image->color = engine::Color::white();
    }
}
}  // namespace

void MainmenuManager::UnlockChallengeSeriesCheck() {
    UnlockSteps(challengeSeriesPanel.get(), 6, challengeSeriesCompleted, false);
}

void MainmenuManager::UnlockChopperSeriesCheck() {
    UnlockSteps(chopperSeries.get(), 9, chopperSeriesCompleted, true);
    // The offer ends with the fifth completed step. One of the two buttons is shown and the other
    // hidden, never both.
    bool offerDone = chopperSeriesCompleted > 4;
    SetShown(bike_chopper_buy_off, offerDone);
    SetShown(bike_chopper_buy, !offerDone);
}

void MainmenuManager::ResetChallenges() {
    ClickSound();
    chopperSeriesCompleted = 0;
    // The stored count is cleared along with the member, so the two do not disagree at a later
    // start.
    Prefs().SetInt("chopperSeriesCompleted", 0);
    UnlockChopperSeriesCheck();
}

void MainmenuManager::OptionPanelSelect() {
    ClickSound();
    // Shared by panels that may have the player's own bike on the stand: it also hides the bike
    // arrows and puts a shop bike back.
    auto closeWithShopBike = [&](const Obj& panel) {
        Exit(panel);
        SetShown(bikeselectButtons, false);
        ShopBikeOnStand();
    };
    // Only the first match is closed, so the order matters if several panels are shown together.
    // The options panel opens in any case, even when none matches.
    if (IsShown(mainPanel)) {
        Exit(mainPanel);
    } else if (IsShown(storyPanel)) {
        closeWithShopBike(storyPanel);
    } else if (IsShown(quickPanel)) {
        Exit(quickPanel);
        DisableAllQuickplaySubMenu();
    } else if (IsShown(stoppiePanel)) {
        closeWithShopBike(stoppiePanel);
    } else if (IsShown(chalengerPanel)) {
        closeWithShopBike(chalengerPanel);
    } else if (IsShown(tutorialPanel)) {
        closeWithShopBike(tutorialPanel);
    } else if (IsShown(challengePanel)) {
        closeWithShopBike(challengePanel);
    } else if (IsShown(storyProgressPanel)) {
        SetShown(storyProgressPanel, false);
        ShopBikeOnStand();
    }
    Entry(optionPanel);
    LanguageChanged();
    SetShown(extraBack, true);
    // Takes the object selected in the event system, normally the button just pressed, so that
    // back code 3 can show that same button again.
    settingsbutton = engine::ui::EventSystem::currentSelectedGameObject();
    SetShown(settingsbutton, false);
}

void MainmenuManager::TricksCanvasSelect() {
    ClickSound();
    SetShown(mainCanvas, false);
    SetShown(trickCanvas, true);
    // The world layer is switched off while the tricks are shown; back code 10 switches it on
    // again and hides the demo bike.
    SetMainCameraDrawsWorld(false);
    SetShown(bikeFroTrickDemo, true);
    if (AnalyticsManager) AnalyticsManager->HowToPlayVisited("tricks");
}

void MainmenuManager::TricksAndTips() {
    if (!trick_tips_slot) return;
    auto* parent = trick_tips_slot->transform()->parent();
    engine::GameObject* box = parent ? parent->gameObject() : nullptr;
    // Four calls show tips 0 to 3, and the fifth closes the box and starts over. If the list holds
    // fewer pictures, the last one set stays in the slot for the remaining calls.
    if (tipsCounter < 4) {
        if (box) box->SetActive(true);
        if (tipsCounter < static_cast<int>(tricks_tips.size())) trick_tips_slot->sprite = tricks_tips[static_cast<size_t>(tipsCounter)];
        ++tipsCounter;
    } else {
        if (box) box->SetActive(false);
        tipsCounter = 0;
    }
}

void MainmenuManager::OpenInappPanel() {
    // Without a sign-in the press does nothing and gives no notice.
    if (!WebServices::login_status) return;
    SetShown(inAppPanel, true);
    SetShown(inAppPage, true);
    if (AnalyticsManager) AnalyticsManager->InAppPageVisited();
}

// --- Garage hand-overs ------------------------------------------------------------------------

void MainmenuManager::ToGarage() {
    ClickSound();
    // Set before the scene changes, as are the flags of the other garage calls, so that the value
    // is in place when the garage opens.
    willBackToStory = true;
    if (AnalyticsManager) AnalyticsManager->GarageVisited();
    OpenScene("Garage");
}

void MainmenuManager::ToGarageFromOnline(int toSubGarage) {
    // Keeps the caller's number itself and not just a yes or no, so the value passed in decides
    // what is remembered.
    willBackToOnline = toSubGarage;
    OpenScene("Garage");
}

void MainmenuManager::GoToInventory() {
    ClickSound();
    isGoToInventory = true;
    if (AnalyticsManager) AnalyticsManager->InventoryChecked();
    OpenScene("Garage");
}

void MainmenuManager::FixNowButtonPressed() {
    // Has to come before ToGarage, which opens the scene itself.
    is_call_to_service = true;  // the garage opens on the bike service
    ToGarage();
}

// --- Quit ---------------------------------------------------------------------------------------

void MainmenuManager::QuitGame() {
    // Only asks the question; the application ends in QuitConfirm. The back key can show and hide
    // the same question through Update.
    ClickSound();
    SetShown(quitConfirm, true);
}

void MainmenuManager::QuitConfirm() {
    ClickSound();
    // Closed before quitting, so the question does not stay on the screen if the application keeps
    // running for a moment.
    SetShown(quitConfirm, false);
    engine::Application::Quit();
}

void MainmenuManager::QuitCancel() {
    ClickSound();
    SetShown(quitConfirm, false);
}
