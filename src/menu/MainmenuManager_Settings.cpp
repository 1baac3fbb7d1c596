// The options panel's switches, the profile page with its career figures, and the menu's links,
// movie and games-service leaderboard controls.
#include <cctype>
#include <cstdio>

#include "Localisation/LocalisationSystem.h"
#include "ServerCommunication/WebServices.h"
#include "bike/GetOldSoundActive.h"
#include "bike/Motorcycle_Controller.h"
#include "device/Device.h"
#include "device/Settings.h"
#include "events/LeaderBoard.h"
#include "menu/MainmenuManager.h"
#include "menu/Notices.h"
#include "menu/analytics_manager.h"
#include "menu/new_rateus.h"
#include "ride/StoryModeScript.h"
#include "services/Services.h"
#include "store/Preferences.h"
#include "ui/Toggle.h"

using engine::device::Device;
using engine::store::Preferences;

namespace {

Preferences& Prefs() { return Preferences::Main(); }

// Sets the switch without raising its change callback, so a handler that shows its own state is
// not called again by doing so. A null handle is skipped.
void ShowState(const engine::Handle<engine::ui::Toggle>& toggle, bool on) {
    if (toggle) toggle->SetIsOnWithoutNotify(on);
}

void SetText(const engine::Handle<engine::ui::Text>& text, const std::string& value) {
    if (text) text->text = value;
}

void SetBar(const engine::Handle<engine::ui::Slider>& bar, float value) {
    if (bar) bar->SetValueWithoutNotify(value);
}

}  // namespace

// --- Options --------------------------------------------------------------------------------

void MainmenuManager::MusicOff(bool status) {
    // Despite the method's name, true means music on: it unmutes the source and stores 1. Both
    // switches show this one setting, so they are updated together.
    if (bgmusic) bgmusic->SetMute(!status);
    musicOn = status;
    ShowState(MusicToggle, status);
    ShowState(muteInExtra, status);
    Prefs().SetInt("musicStatus", status ? 1 : 0);
}

void MainmenuManager::SetSoundsOff(bool status) {
    ShowState(SoundToggle, status);
    // Stored the opposite way round from "musicStatus": sound on writes 0, sound off writes 1.
    // Code that reads both keys must not treat them alike.
    Prefs().SetInt("SoundStatus", status ? 0 : 1);
    if (button_audio) button_audio->SetEnabled(status);
    if (start_button_audio) start_button_audio->SetEnabled(status);
}

// True means shadows on, hence the inversion. Nothing is written to the preferences here.
void MainmenuManager::ShodowOff(bool status) { shadowOff = !status; }

// The toggle switches every particle effect of the rides, the bike's own smoke included; the
// quality choice sets the same switches only when it changes, so neither undoes the other.
void MainmenuManager::ParticleOff(bool status) {
    // The menu's flag and the static one in the controller are written together so that the two
    // agree.
    particlOff = !status;
    Motorcycle_Controller::particlOff = !status;
}

void MainmenuManager::LeaderBoardOff(bool status) {
    leaderBoardOff = !status;
    // As with the sound key, 0 stands for on and 1 for off.
    Prefs().SetInt("leaderBoardOff", status ? 0 : 1);
    if (status) {
        // The id is set before authentication starts, so it is already in place while that call
        // runs. Switching off only records the choice.
        LeaderBoard::leaderboardID = engine::device::Settings::Current().leaderboardId;
        LeaderBoard::AuthenticateToGamesService();
    }
}

void MainmenuManager::EnableOldSounds() {
    ClickSound();
    if (GetOldSoundActive::Instance) GetOldSoundActive::Instance->UpdateSettings();
}

// Unlike the switches above, this also saves the preferences at once.
void MainmenuManager::ChangeLanguage(int languageID) {
    Prefs().SetInt("Language", languageID);
    Prefs().Save();
}

// Attaches its listener once, however often the panel calls it: every change is then stored
// and saved exactly once.
void MainmenuManager::LanguageChanged() {
    if (!languageChange) return;
    // Runs on every call, before the listener check, so the selection now shown is stored even
    // when the listener is already attached.
    Prefs().SetInt("Language", languageChange->value());
    if (languageListening_) return;
    languageListening_ = true;
    languageChange->onValueChanged.AddListener([](int index) {
        Prefs().SetInt("Language", index);
        Prefs().Save();
    });
}

void MainmenuManager::BasicPowerUpgradeDontShowAgain() {
    if (!basicPowerUpgradePopup) return;
    engine::GameObject* child = getChildObject(basicPowerUpgradePopup.get(), "Toggle");
    auto* toggle = child ? child->GetComponent<engine::ui::Toggle>() : nullptr;
    // Only a ticked box writes. Leaving it unticked does not clear a 1 stored earlier.
    if (toggle && toggle->isOn()) Prefs().SetInt("DontShowBasicUpgrade", 1);
}

// --- Profile --------------------------------------------------------------------------------

void MainmenuManager::ProfilePanelSelect() {
    ClickSound();
    // Signed in, the page opens at once. With no stored account name the sign-in form appears
    // instead. With a name but no session, the request is remembered in tryToOpenProfile and Login
    // starts; when its reply carries a session cookie, OpenPanelAfterSignIn calls this method
    // again, and an accepted sign-in then takes this first branch, which clears the flag.
    if (WebServices::login_status) {
        tryToOpenProfile = false;
        SetProfileName();
        SetShown(mainCanvas, false);
        SetShown(profilePanel, true);
        SetMainCameraDrawsWorld(false);
        CareerPanelSelect();
        GameProgressCalculate();
    } else if (StoredAccountName().empty()) {
        SetShown(loginUI, true);
    } else if (MaySignInFromPanel()) {
        tryToOpenProfile = true;
        // Login copies myName as it starts, so the name has to be set before the coroutine is
        // launched.
        myName = StoredAccountName();
        StartCoroutine(Login());
        // The overlay stays up until EndSignIn hides it at the end of the reply.
        SetShown(continue_loading, true);
    }
    // Reached on every path, including those that do not open the page.
    if (AnalyticsManager) AnalyticsManager->ProfileVisited();
}

void MainmenuManager::CareerPanelSelect() {
    ClickSound();
    Entry(careerPanel);
    SetShown(bikeFroTrickDemo, false);
}

MainmenuManager::GameProgress MainmenuManager::ComputeGameProgress(int runNo, int challengersBeaten, int unlockedCount,
                                                                   int unlockListSize) {
    GameProgress p;
    // Story runs give up to 60 points and beaten challengers up to 40. Run 75 with all 19 beaten
    // gives 30 + 40 = 70.
    float story = static_cast<float>(runNo) / 150.0f * 60.0f;
    float challengers = static_cast<float>(challengersBeaten) / 19.0f * 40.0f;
    // Each share is capped by itself, so extra runs cannot make up for missing challengers: run
    // 300 with none beaten stays at 60.
    p.career = std::min(story, 60.0f) + std::min(challengers, 40.0f);
    p.challengers = static_cast<float>(challengersBeaten) / 19.0f * 100.0f;
    // Of the list's own length, so a story that opened everything reads 100, not above it.
    p.unlockedParts = unlockListSize > 0 ? static_cast<float>(unlockedCount) / static_cast<float>(unlockListSize) * 100.0f
                                         : 0.0f;
    return p;
}

std::string MainmenuManager::ProgressText(float value) {
    char buf[32];
    // Seven significant digits with trailing zeros dropped: 70 prints as "70", and one challenger
    // of 19 as "5.263158".
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(value));
    return buf;
}

void MainmenuManager::GameProgressCalculate() {
    GameProgress p = ComputeGameProgress(StoryModeScript::runNo, chalengeComplete, StoryModeScript::unlockListCount,
                                         static_cast<int>(StoryModeScript::unlockItemes.size()));
    // The bars take fractions while the labels keep percentages, so a career of 70 sets the bar to
    // 0.7 and the text to "70". Both come from the same result and cannot disagree.
    SetBar(careerProgressBar, p.career / 100.0f);
    SetBar(challengerProgressBar, p.challengers / 100.0f);
    SetBar(unlockPartsProgressBar, p.unlockedParts / 100.0f);
    SetText(careerProgress, ProgressText(p.career));
    SetText(challengerProgress, ProgressText(p.challengers));
    SetText(unlockPartsProgress, ProgressText(p.unlockedParts));
    SetText(bikeOwnCount, std::to_string(bikePurchaseList.size()));
}

void MainmenuManager::SetProfileName() {
    // Replaces whatever myName held with the stored name. The lookup can also move a name from the
    // plain preferences into the encrypted ones.
    myName = StoredAccountName();
    std::string shown = "GUEST";
    if (!myName.empty()) {
        shown = myName;
        // Only the displayed copy is upper-cased; myName keeps its spelling because Login sends
        // it. The cast to unsigned char is needed because toupper is undefined for negative char
        // values other than EOF.
        for (char& c : shown) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    SetText(profileName, shown);
    SetText(profileNameInPanel, shown);
    EnableDisableDeleteUserButton();
}

// A guest has no account name of its own on this device; an account really called "guest"
// still gets its delete control.
void MainmenuManager::EnableDisableDeleteUserButton() {
    if (deleteUserButton) deleteUserButton->SetActive(!StoredAccountName().empty());
}

void MainmenuManager::EditNickName() {
    ClickSound();
    // An unset nickname shows as an empty field, and filling it this way does not raise the
    // field's change callback.
    if (nickNameText) nickNameText->SetTextWithoutNotify(nickName.value_or(""));
    SetShown(nickNamePanel, true);
}

// --- Links, movie, leaderboard --------------------------------------------------------------

void MainmenuManager::WatchMoreTutorial() {
    video_link = engine::device::Settings::Current().tutorialVideoUrl;
    // With no address configured, the player gets a localised notice and nothing is opened.
    if (video_link->empty())
        CheckNotification::notiMsg = LocalisationSystem::GetLocalisedValue("link_not_work");
    else
        Device::OpenUrl(*video_link);
}

void MainmenuManager::OpenUrlPrivacy() { Device::OpenUrl(engine::device::Settings::Current().privacyUrl); }

void MainmenuManager::UpdationLinkClicked() {
    const auto& s = engine::device::Settings::Current();
    // The two parts are joined with no separator, so updateUrl must already end where the app id
    // begins.
    Device::OpenUrl(s.updateUrl + s.appId);
}

void MainmenuManager::PlayWhatsNewVideo() {
    engine::services::Services::Get().movies().Play("whats_new.mp4", {.touchEnds = true});
}

void MainmenuManager::ShowCorvelAdvertisenment() {
    // Counts showings; a missing key counts as 0, so the first showing stores 1.
    Prefs().SetInt("corvelad", Prefs().GetInt("corvelad", 0) + 1);
    SetShown(showCorvelad, true);
}

void MainmenuManager::DownloadCorvel() {
    Device::OpenUrl(engine::device::Settings::Current().otherGameUrl);
    // Overwrites the showing count whatever it was. A later showing would continue from here and
    // store 6.
    Prefs().SetInt("corvelad", 5);
}

void MainmenuManager::ShowLLeaderBoard() { LeaderBoard::ShowLeaderboard(); }

void MainmenuManager::ReportScoreToLeaderBoard(int score) { LeaderBoard::ReportScore(score); }

// --- Rating prompt --------------------------------------------------------------------------

void MainmenuManager::RateUs() { FeedbackMail::OpenStorePage(); }

void MainmenuManager::NotNow() {
    // Each refusal flips the stored value between 0 and 2, a missing key counting as 0. Any other
    // value is left alone, and the prompt closes in every case.
    int rated = Prefs().GetInt("rateus", 0);
    if (rated == 0) Prefs().SetInt("rateus", 2);
    else if (rated == 2) Prefs().SetInt("rateus", 0);
    SetShown(rateUs, false);
}
