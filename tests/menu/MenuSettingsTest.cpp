// The options panel's switches as a fresh menu start reads them back, the profile's career
// figures and name, the links and the movie, and the rating prompt with its feedback mail.
#include "MenuSceneFixture.h"
#include "Localisation/LocalisationSystem.h"
#include "bike/Motorcycle_Controller.h"
#include "device/Device.h"
#include "device/Settings.h"
#include "menu/LowAndHighSettings.h"
#include "menu/Notices.h"
#include "menu/new_rateus.h"
#include "ride/StoryModeScript.h"
#include "services/Services.h"
#include "store/EncryptedPreferences.h"
#include "ui/Dropdown.h"
#include "ui/PointerEvents.h"
#include "ui/Toggle.h"

namespace {

using engine::device::Device;

// Drives the menu as a player would and checks what each choice leaves in the preferences, in the
// static fields and on the screen. A test clicks or calls the controller, compares the stored
// value, and where persistence matters rebuilds the menu to see what the new start reads back. The
// static fields outlive such a rebuild, so a test that wants only the stored file to speak clears
// them first. The plain rule tests for career figures and mail text need no scene and call the
// static functions directly.
class MenuSettingsTest : public MenuSceneTest {
protected:
    // Replaces the engine but leaves the static fields alone, so a run number set before the call
    // is the one the new menu sees. LoadMenu adds a bike to the owned list on each call, and the
    // list grows over restarts unless the class state is reset.
    void Restart() {
        engine::Engine::Reset();
        LoadMenu();
    }
    // Works while the options panel is closed too, because Object also finds hidden objects. The
    // toggle must exist, as the lookup is not checked.
    engine::ui::Toggle* Toggle(const std::string& name) { return Object(name)->GetComponent<engine::ui::Toggle>(); }
    // Edits a copy of the current settings and installs it whole, so fields the change does not
    // touch keep their values.
    void SetSettings(const std::function<void(engine::device::Settings&)>& change) {
        auto s = engine::device::Settings::Current();
        change(s);
        engine::device::Settings::SetCurrent(s);
    }
};

TEST_F(MenuSettingsTest, EachStoredSettingSurvivesAFreshMenuStart) {
    struct Case {
        const char* toggle;
        const char* key;
        // The polarity differs by key: music off stores 0, while sound off and leaderboard off
        // store 1.
        int storedOff;  // what turning it off stores
        // Evaluated at each call, so the sound case reads the menu handle of the latest restart
        // and not the one from before it.
        std::function<bool()> fieldOff;
    } cases[] = {
        {"MusicToggle", "musicStatus", 0, [] { return !MainmenuManager::musicOn; }},
        {"SoundToggle", "SoundStatus", 1, [this] { return !menu->button_audio->enabled(); }},
        {"LeaderBoardToggle", "leaderBoardOff", 1, [] { return MainmenuManager::leaderBoardOff; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.toggle);
        // Puts the static fields back to their defaults, so that a switch turned off in the
        // previous case does not carry over into this one.
        ResetAllClassState();
        Restart();
        ASSERT_TRUE(Click("OptionsButton"));
        ASSERT_TRUE(Toggle(c.toggle)->isOn());
        ASSERT_TRUE(Click(c.toggle));
        EXPECT_FALSE(Toggle(c.toggle)->isOn());
        // The fallback -1 is neither 0 nor 1, so a key that was never written fails the check.
        EXPECT_EQ(prefs().GetInt(c.key, -1), c.storedOff);
        EXPECT_TRUE(c.fieldOff());

        engine::store::Preferences::Main().Save();
        engine::store::Preferences::CloseMain();  // what the next process reads is the file
        ResetAllClassState();
        Restart();
        // The options panel has not been opened since the restart, so it is the menu start itself
        // that must fill in the toggle.
        EXPECT_FALSE(Toggle(c.toggle)->isOn()) << "read back into the toggle";
        EXPECT_TRUE(c.fieldOff()) << "and into what it switches";
        EXPECT_EQ(prefs().GetInt(c.key, -1), c.storedOff) << "reading it back does not rewrite it";
    }

    // The language drop-down stores at once, and the menu start shows it again.
    ResetAllClassState();
    Restart();
    ASSERT_TRUE(Click("OptionsButton"));
    auto* language = Object("languageChange")->GetComponent<engine::ui::Dropdown>();
    language->SetValue(2);
    // Unlike the loop above, nothing here calls Save before the close.
    engine::store::Preferences::CloseMain();
    EXPECT_EQ(prefs().GetInt("Language", -1), 2) << "saved to disk by the change itself";
    Restart();
    EXPECT_EQ(Object("languageChange")->GetComponent<engine::ui::Dropdown>()->value(), 2);

    // The old engine sound flips with each press and back.
    ASSERT_TRUE(Click("OptionsButton"));
    // Compared with its own earlier value, so the test does not depend on which number stands for
    // which sound.
    int before = prefs().GetInt("OldSound", -1);
    ASSERT_TRUE(Click("OldSoundButton"));
    EXPECT_NE(prefs().GetInt("OldSound", -1), before);
    ASSERT_TRUE(Click("OldSoundButton"));
    EXPECT_EQ(prefs().GetInt("OldSound", -1), before);
}

TEST_F(MenuSettingsTest, ShadowsAndParticlesHoldForTheRunOnlyAndTheLanguageListenerIsAttachedOnce) {
    LoadMenu();
    // Applying a quality also sets the particles, so the clicks wait until that is over; otherwise
    // it could overwrite the toggle being tested.
    Step(70);  // the stored quality has applied
    ASSERT_TRUE(Click("OptionsButton"));
    EXPECT_FALSE(Toggle("ShadowToggle")->isOn()) << "shadows start off at every menu start";
    ASSERT_TRUE(Click("ShadowToggle"));
    EXPECT_FALSE(MainmenuManager::shadowOff);
    ASSERT_TRUE(Click("ParticleToggle"));
    EXPECT_TRUE(MainmenuManager::particlOff);
    EXPECT_TRUE(Motorcycle_Controller::particlOff) << "the bike's smoke follows the toggle too";
    Step(10);
    EXPECT_TRUE(MainmenuManager::particlOff) << "the quality does not undo the toggle frame by frame";
    ASSERT_TRUE(Click("LowQuality"));
    ASSERT_TRUE(Click("HighQuality"));
    EXPECT_FALSE(MainmenuManager::particlOff) << "a new quality choice sets the particles again";
    EXPECT_TRUE(Toggle("ParticleToggle")->isOn()) << "and the toggle shows it";

    // Opening the options again and again adds no further listener.
    for (int i = 0; i < 3; ++i) {
        menu->BackButton(3);
        Settle();
        ASSERT_TRUE(Click("OptionsButton"));
    }
    // The panel has been opened four times by now; a listener added per opening would make this 4.
    auto* language = Object("languageChange")->GetComponent<engine::ui::Dropdown>();
    EXPECT_EQ(language->onValueChanged.listenerCount(), 1u);

    // The shadows were switched on above and the static field survives the restart, so the value
    // read next can only come from the menu start.
    Restart();
    EXPECT_TRUE(MainmenuManager::shadowOff) << "forced off again by the next menu start";
}

// The expected figures fit a career of 60 points for runs, full at 150, plus 40 for challengers,
// full at 19. 75 runs and 19 challengers give 30 + 40 = 70; 200 runs still give 60; 10 challengers
// give 40 * 10 / 19 = 21.05263. Parts are a plain share: 43 of 215 is 20 percent.
TEST(GameProgressRules, CareerChallengersAndPartsAsTheProfileShowsThem) {
    struct Case {
        int runs, challengers, unlocked;
        const char *career, *challengerText, *parts;
    } cases[] = {
        {75, 19, 0, "70", "100", "0"},
        {200, 0, 0, "60", "0", "0"},
        {0, 10, 43, "21.05263", "52.63158", "20"},
        {150, 19, 215, "100", "100", "100"},  // everything open reads 100, not above
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.runs) + " runs, " + std::to_string(c.challengers) + " challengers");
        auto p = MainmenuManager::ComputeGameProgress(c.runs, c.challengers, c.unlocked, 215);
        EXPECT_EQ(MainmenuManager::ProgressText(p.career), c.career);
        EXPECT_EQ(MainmenuManager::ProgressText(p.challengers), c.challengerText);
        EXPECT_EQ(MainmenuManager::ProgressText(p.unlockedParts), c.parts);
        EXPECT_LE(p.unlockedParts, 100.0f);
    }
}

TEST_F(MenuSettingsTest, TheProfileShowsTheNameCareerAndDeleteControlByAccountNotByShownName) {
    // An empty account name and an account really called "guest" both read GUEST, yet only the
    // second can be deleted. This pair shows that the control goes by the stored name.
    struct Case {
        const char* stored;
        const char* shown;
        bool deleteShown;
    } cases[] = {{"", "GUEST", false}, {"rider7", "RIDER7", true}, {"guest", "GUEST", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        ResetAllClassState();
        engine::Engine::Reset();
        // Stored after the class reset and before the menu loads, so the new menu starts with this
        // account and the figures below.
        MainmenuManager::StoreAccountName(c.stored);
        StoryModeScript::runNo = 75;
        MainmenuManager::chalengeComplete = 19;
        StoryModeScript::unlockListCount = 215;
        // 75 is a multiple of 25, so the prompt would otherwise open and could take the click
        // meant for the profile button.
        prefs().SetInt("rateus", 1);  // no rating prompt over the menu at run 75
        LoadMenu();
        // The second bike, after the one LoadMenu adds; the panel must count it although it
        // arrived after the menu start.
        MainmenuManager::bikePurchaseList.push_back(std::make_shared<BikeObject>());
        ASSERT_TRUE(Click("ProfileButton"));
        ASSERT_TRUE(Shown(menu->profilePanel));
        EXPECT_EQ(menu->profileName->text, c.shown);
        EXPECT_EQ(menu->profileNameInPanel->text, c.shown);
        EXPECT_EQ(Shown(menu->deleteUserButton), c.deleteShown);
        EXPECT_EQ(menu->careerProgress->text, "70");
        EXPECT_FLOAT_EQ(menu->careerProgressBar->value(), 0.7f);
        EXPECT_EQ(menu->unlockPartsProgress->text, "100");
        EXPECT_EQ(menu->bikeOwnCount->text, "2");
    }
}

TEST_F(MenuSettingsTest, LinksMovieAndTheOtherGamesAdvert) {
    LoadMenu();
    // Changed with the menu already loaded, so the link methods must read the settings when they
    // are called.
    SetSettings([](auto& s) {
        s.tutorialVideoUrl = "";
        s.updateUrl = "https://store.invalid/details?id=";
        s.appId = "kestrine";
        s.otherGameUrl = "https://store.invalid/other";
    });
    menu->WatchMoreTutorial();
    EXPECT_EQ(CheckNotification::notiMsg, LocalisationSystem::GetLocalisedValue("link_not_work"));
    EXPECT_TRUE(Device::OpenedLinks().empty()) << "an empty link is not opened";

    SetSettings([](auto& s) { s.tutorialVideoUrl = "https://video.invalid/tutorial"; });
    menu->WatchMoreTutorial();
    menu->UpdationLinkClicked();
    menu->ShowCorvelAdvertisenment();
    EXPECT_TRUE(Shown(menu->showCorvelad));
    EXPECT_EQ(prefs().GetInt("corvelad"), 1);
    ASSERT_TRUE(Click("DownloadOtherGame"));
    EXPECT_EQ(prefs().GetInt("corvelad"), 5);
    // Compares the whole list in order, so an extra or repeated opening fails too. The update link
    // is the base address with the app id appended.
    EXPECT_EQ(Device::OpenedLinks(), (std::vector<std::string>{"https://video.invalid/tutorial",
                                                               "https://store.invalid/details?id=kestrine",
                                                               "https://store.invalid/other"}));

    menu->PlayWhatsNewVideo();
    auto card = hub().movies().showing();
    ASSERT_TRUE(card.has_value());
    EXPECT_EQ(card->name, "whats_new.mp4");
    EXPECT_TRUE(card->touchEnds);
}

TEST(FeedbackMailRules, EscapingAndTheMailForAFixedDevice) {
    struct Case {
        const char *in, *out;
    } cases[] = {
        {"a b", "a%20b"}, {"a+b", "a%2Bb"}, {"x/y?z", "x%2Fy%3Fz"}, {"\xC3\xA9", "%C3%A9"}, {"a\nb", "a%0Ab"},
    };
    // Escaping works on UTF-8 bytes, so one accented letter becomes two escapes. A space becomes
    // %20 and a real plus %2B, which keeps the two apart.
    for (const auto& c : cases) EXPECT_EQ(new_rateus::MyEscapeURL(c.in), c.out) << c.in;
    EXPECT_EQ(MailToTamsel::MyEscapeURL("a b"), "a%20b");

    // Fixed device values in place of the machine's own make the whole link comparable, character
    // by character.
    std::string body = FeedbackMail::Body("Ann Rider", "dev-1", "Linux", "PC", "Linux 6.1");
    EXPECT_EQ(FeedbackMail::Link("support@localhost", body),
              "mailto:support@localhost?subject=FEEDBACK%2FSUGGESTION&body=Please%20Enter%20your%20message%20here"
              "%0A%0A%0A%0A%0A******________******%0A%0APlease%20Do%20Not%20Modify%20This"
              "%0A%0AUser_Name%20%3AAnn%20Rider%0A%0AUnique_Name%20%3Adev-1%0A%0APlatform%20%3ALinux%0A%0AModel%20"
              "%3A%20PC%0A%0AOS%20%3A%20Linux%206.1%0A%0A******________******");
}

TEST_F(MenuSettingsTest, StarsChooseBetweenTheStorePageAndTheMailAndNotNowComesBackAt25More) {
    StoryModeScript::runNo = 25;
    LoadMenu();
    ASSERT_TRUE(Shown(menu->rateUs));
    // The prompt's own star objects (other objects of the menu have number names too).
    auto star = [&](const std::string& n) { return MainmenuManager::getChildObject(menu->rateUs.get(), n); };
    // Moves the pointer onto a star, gives it one frame, and moves it away; the rating must stay
    // after the pointer has left. The star is looked up anew each time, so this also works on the
    // prompt of a restarted menu.
    auto rest = [&](const char* n) {
        auto* pointer = star(n)->GetComponent<engine::ui::PointerEvents>();
        pointer->SetInside(true);
        Step();
        pointer->SetInside(false);
    };
    rest("3");
    // Counts stars by their red channel, which is high in the gold of a filled star.
    auto filled = [&] {
        int n = 0;
        for (int i = 1; i <= 5; ++i)
            if (star(std::to_string(i))->GetComponent<engine::ui::Image>()->color.r > 0.9f)
                ++n;
        return n;
    };
    EXPECT_EQ(filled(), 3);
    ASSERT_TRUE(Click("RateSubmit"));
    ASSERT_EQ(Device::OpenedLinks().size(), 1u);
    // Only the start of the link is compared, since the rest carries details of the running
    // device.
    EXPECT_EQ(Device::OpenedLinks()[0].rfind("mailto:support@localhost?subject=FEEDBACK%2FSUGGESTION", 0), 0u);
    EXPECT_FALSE(Shown(menu->rateUs));
    EXPECT_EQ(prefs().GetInt("rateus", 0), 0) << "a mail does not end the prompts";

    // Not now: no prompt again at this run, but at the next multiple of 25.
    menu->rateUs->SetActive(true);
    // Not now stores 2, which holds the prompt back for this run number only, whereas 1 ends it
    // for good.
    ASSERT_TRUE(Click("RateNotNow"));
    EXPECT_EQ(prefs().GetInt("rateus"), 2);
    Restart();
    EXPECT_FALSE(Shown(menu->rateUs)) << "asked already at run 25";
    StoryModeScript::runNo = 50;
    Restart();
    ASSERT_TRUE(Shown(menu->rateUs)) << "not now means later, not never";

    rest("5");
    ASSERT_TRUE(Click("RateSubmit"));
    EXPECT_EQ(Device::OpenedLinks().back(), engine::device::Settings::Current().storeUrl + "kestrine");
    EXPECT_EQ(prefs().GetInt("rateus"), 1);
    // Another multiple of 25, so only the stored 1 can keep the prompt away.
    StoryModeScript::runNo = 75;
    Restart();
    EXPECT_FALSE(Shown(menu->rateUs)) << "once rated, never again";
}

}  // namespace
