// Against the local game server, from a fresh data folder: boot, the menu signs the new player
// in as a guest, a story ride launched with the mouse reaches its map through "Loading", is
// ridden to the finish, uploads its result, plays the friend's conversation, hands the player to
// the garage and brings him back to the story panel; the fourth run plays the rival's entrance;
// and a server clock that does not come keeps the player informed, with a retry.
#include <algorithm>

#include "GameFixture.h"
#include "bike/BodyTrigger.h"
#include "bike/LoderClass.h"
#include "device/Device.h"
#include "menu/ItemUnloackShow.h"
#include "menu/MainmenuManager.h"
#include "menu/SceneList.h"
#include "menu/TimeChecker.h"
#include "bike/Motorcycle_Controller.h"
#include "input/Input.h"
#include "ride/GamePlayManager.h"
#include "ride/StoryModeScript.h"
#include "ride/Track.h"
#include "server/AccountTestHelpers.h"
#include "ui/UI.h"

namespace {

using gameserver::Fault;

class MenuEndToEndTest : public OnlineGameTest {
protected:
    void SetUp() override {
        OnlineGameTest::SetUp();
        RegisterGameScenes();
        engine::SceneManager::AddSceneLoadedListener(
            [this](engine::Scene& s, engine::LoadSceneMode) { loaded.push_back(s.name()); });
    }
    std::string Scene() { return engine::SceneManager::GetActiveScene().name(); }
    engine::Handle<MainmenuManager> Menu() { return MainmenuManager::Instance; }
    bool Click(const std::string& name) {
        bool ok = engine::ui::Click(name);
        Step(40);
        return ok;
    }
    void TapScreen() {
        engine::input::Input::PointerDown(0, {640, 360});
        Step();
        engine::input::Input::PointerUp(0, {640, 360});
        Step();
    }
    std::vector<std::string> loaded;
};

TEST_F(MenuEndToEndTest, AFreshDeviceBootsToTheMenuAsAGuestRidesTheFirstStoryRunAndComesBack) {
    engine::SceneManager::LoadScene(0);
    ASSERT_TRUE(StepUntil([&] { return Scene() == "Mainmenu" && Menu(); }));
    EXPECT_EQ(loaded, (std::vector<std::string>{"Boot", "Loading", "Mainmenu"}));

    // First start: no account yet. The server does not know this device, so the story panel's
    // way in signs the player in as a guest under the device id.
    ASSERT_TRUE(StepUntil([] { return WebServices::login_status; })) << "the guest sign-in never came back";
    EXPECT_TRUE(MainmenuManager::isFirst);
    EXPECT_EQ(prefs().GetInt("RegStatus"), 1);
    EXPECT_EQ(prefs().GetString("nickName"), "Guest");
    EXPECT_EQ(MainmenuManager::userName, engine::device::Device::InstallId());
    ASSERT_TRUE(MainmenuManager::user_id.has_value());
    EXPECT_TRUE(prefs().HasKey("UserFirstDate"));
    ASSERT_EQ(MainmenuManager::bikePurchaseList.size(), 1u) << "a new account owns the starter bike";
    auto device = testserver::CheckDevice(*server, engine::device::Device::InstallId());
    EXPECT_EQ(testserver::ResultOf(device), "success") << "the server keeps the guest account";

    // The rest of the start-up: clock, daily bonus, safe mode.
    ASSERT_TRUE(StepUntil([] { return MainmenuManager::is_daily_bonus_checked; }));
    EXPECT_EQ(MainmenuManager::no_of_days, 1);
    EXPECT_NE(TimeChecker::timeNow, engine::DateTime());
    Step(2);
    EXPECT_FALSE(Menu()->serverWait->activeInHierarchy());
    EXPECT_EQ(prefs().GetInt("SafeMode", -1), 0);
    EXPECT_TRUE(Menu()->shopCash->transform()->parent()->gameObject()->activeInHierarchy()) << "the wallet shows";
    EXPECT_EQ(Menu()->shopCash->text, "1000");
    EXPECT_TRUE(Menu()->mainPanel->activeInHierarchy()) << "a first start stays on the main panel";

    // Story, then ride.
    ASSERT_TRUE(Click("StoryButton"));
    ASSERT_TRUE(Menu()->storyPanel->activeInHierarchy());
    ASSERT_TRUE(engine::ui::Click("StoryRideButton"));
    // The rider starts just before the finish line (where a crash on the way would restart him).
    auto track = TrackData::Load("scene1");
    ASSERT_TRUE(track.has_value());
    BodyTrigger::checkPointFineshed = track->FinishX() - 40;
    EXPECT_EQ(MainmenuManager::gameMode, 10);
    EXPECT_EQ(MainmenuManager::scnName, "scene1") << "run 0 rides the first map";
    ASSERT_TRUE(StepUntil([&] { return Scene() == "scene1"; }));
    EXPECT_EQ(std::vector<std::string>(loaded.end() - 2, loaded.end()), (std::vector<std::string>{"Loading", "scene1"}));
    EXPECT_EQ(MainmenuManager::gameMode, 10);
    // The map builds the player's own bike (the owned entry itself) at the start line.
    Step(2);
    EXPECT_EQ(LoderClass::bikeObj, MainmenuManager::bikePurchaseList[0]);
    auto* loder = eng().FindObjectOfType<LoderClass>();
    ASSERT_NE(loder, nullptr);
    auto* model = loder->bikeList[static_cast<size_t>(LoderClass::bikeObj->bikeTypeNo)];
    EXPECT_TRUE(model->activeSelf());
    EXPECT_NEAR(model->transform()->position().x, track->FinishX() - 40, 0.5f);

    // Ride to the finish; the tricks on the way earned some points.
    Motorcycle_Controller::score = 1500;
    engine::input::Input::PressKey(engine::input::Key::UpArrow);
    ASSERT_TRUE(StepUntil([] { return BodyTrigger::finish; }, 1200)) << "the finish line was never crossed";
    engine::input::Input::ReleaseKey(engine::input::Key::UpArrow);
    Step(3);
    ASSERT_TRUE(engine::ui::Click("Continue")) << "the finish panel's continue control";

    // The result goes up; the reply's wallet and run count replace the player's.
    ASSERT_TRUE(StepUntil([] { return MainmenuManager::continueStory; })) << "the upload never ended";
    EXPECT_EQ(MainmenuManager::cash, 1000 + 3000 / 250) << "run 0 doubles the score";
    EXPECT_EQ(StoryModeScript::runNo, 1);
    // After the first run the story step opens the friend's conversation, which plays to its end
    // and hands the player to the garage.
    ASSERT_TRUE(StepUntil([&] { return Scene() == "verrin_conv"; }));
    EXPECT_TRUE(MainmenuManager::willBackToStory);
    EXPECT_EQ(StoryModeScript::unlockListCount, 1) << "the first run opens the hand brake";
    EXPECT_EQ(ItemUnloackShow::unlock_notification_trick, 1);
    ASSERT_TRUE(StepUntil([&] { return Scene() == "Garage"; }, 60 * 30)) << "the conversation never ended";
    EXPECT_EQ(std::vector<std::string>(loaded.end() - 3, loaded.end()),
              (std::vector<std::string>{"verrin_conv", "Loading", "Garage"}));
    EXPECT_EQ(prefs().GetInt("toGarage"), 1) << "the conversation was seen";
    // From the garage, back to the menu, which reopens the story panel and shows the new trick.
    ASSERT_TRUE(Click("BackButton"));
    ASSERT_TRUE(StepUntil([&] { return Scene() == "Mainmenu" && Menu(); }));
    ASSERT_TRUE(StepUntil([&] { return Menu()->storyPanel && Menu()->storyPanel->activeInHierarchy(); }))
        << "the menu reopens the story panel the ride asked for";
    EXPECT_FALSE(MainmenuManager::willBackToStory);
    auto* notice = eng().FindObjectOfType<ItemUnloackShow>();
    ASSERT_NE(notice, nullptr) << "the unlock notice shows";
    EXPECT_EQ(notice->shownKind(), 1) << "the trick picture";
    TapScreen();
    EXPECT_FALSE(notice->gameObject()->activeSelf()) << "one tap: nothing else was pending";
    ASSERT_TRUE(StepUntil([&] { return Menu()->shopCash && Menu()->shopCash->text == "1012"; })) << Menu()->shopCash->text;
    auto profile = testserver::Body(testserver::SignIn(*server, engine::device::Device::InstallId()));
    EXPECT_EQ(profile["Cash"], "1012") << "the server's wallet agrees";
}

TEST_F(MenuEndToEndTest, TheFourthRunLeadsThroughTheRivalsEntranceToTheMenuWithItsUnlocks) {
    // A guest three runs into the story, who has seen the friend's conversation.
    const std::string device = engine::device::Device::InstallId();
    ASSERT_EQ(testserver::ResultOf(testserver::SignIn(*server, device)), "success");
    server->server().database().Transaction(
        [](gameserver::Sql& sql) { sql.Run("UPDATE profiles SET run = 3, unlocked_items = 8"); });
    prefs().SetInt("RegStatus", 1);
    prefs().SetInt("toGarage", 2);
    engine::SceneManager::LoadScene(0);
    ASSERT_TRUE(StepUntil([&] { return Scene() == "Mainmenu" && Menu() && WebServices::login_status; }));
    ASSERT_TRUE(StepUntil([] { return MainmenuManager::is_daily_bonus_checked; }));
    EXPECT_EQ(StoryModeScript::runNo, 3);
    // A returning guest's start-up opens the story panel by itself.
    if (!Menu()->storyPanel->activeInHierarchy()) {
        ASSERT_TRUE(Click("StoryButton"));
    }
    ASSERT_TRUE(StepUntil([&] { return Menu()->storyPanel->activeInHierarchy(); }));
    ASSERT_TRUE(engine::ui::Click("StoryRideButton"));
    ASSERT_TRUE(StepUntil([&] { return Scene() == MainmenuManager::scnName.value_or("?") && GamePlayManager::RideController(); }));
    EXPECT_EQ(MainmenuManager::gameMode, 10);
    Step(5);
    Motorcycle_Controller::score = 800;
    BodyTrigger::runEnd = true;
    ASSERT_TRUE(StepUntil([] { return GamePlayManager::RideController()->finishYet; }));
    Step(3);
    ASSERT_TRUE(engine::ui::Click("Continue"));

    // The server counts the fourth run; the story step opens the rival's entrance.
    ASSERT_TRUE(StepUntil([&] { return Scene() == "tobran"; }, 3000));
    EXPECT_EQ(StoryModeScript::runNo, 4);
    EXPECT_EQ(StoryModeScript::unlockListCount, 16);
    ASSERT_TRUE(StepUntil([&] { return Scene() == "Mainmenu" && Menu(); }, 60 * 40)) << "the entrance never ended";
    EXPECT_EQ(std::vector<std::string>(loaded.end() - 3, loaded.end()),
              (std::vector<std::string>{"tobran", "Loading", "Mainmenu"}));
    ASSERT_TRUE(StepUntil([&] { return Menu()->storyPanel && Menu()->storyPanel->activeInHierarchy(); }));

    // The notice shows the new trick, a tap the new garage parts, the next tap clears it.
    auto* notice = eng().FindObjectOfType<ItemUnloackShow>();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->shownKind(), 1);
    TapScreen();
    EXPECT_EQ(notice->shownKind(), 2);
    TapScreen();
    EXPECT_FALSE(notice->gameObject()->activeSelf());
}

TEST_F(MenuEndToEndTest, AStalledClockShowsTheWaitThenARetryThatGetsIt) {
    // A short transport time-out, and a server clock that does not answer. The sign-in must come
    // back before the clock request times out, so the time-out leaves room for a loaded machine.
    auto path = server->WriteGameSettings(dir.path(), {{"request_timeout_seconds", 3}});
    ASSERT_TRUE(engine::device::LoadSettings(path.string()).ok);
    server->faults().Set("time_now/", Fault::Stall);
    engine::SceneManager::LoadScene("Mainmenu");
    // Looked at as soon as the wait shows, while the clock request is surely still out.
    ASSERT_TRUE(StepUntil([&] { return Menu() && Menu()->serverWait->activeInHierarchy(); }));
    auto menu = Menu();
    EXPECT_FALSE(menu->serverWaitRetry->activeInHierarchy()) << "no retry while the request is out";
    ASSERT_TRUE(StepUntil([&] { return WebServices::login_status; }));
    EXPECT_TRUE(menu->serverWait->activeInHierarchy());
    ASSERT_TRUE(StepUntil([&] { return menu->serverWaitRetry->activeInHierarchy(); }, 12000))
        << "the transport time-out should end the request and offer a retry";
    EXPECT_EQ(TimeChecker::timeNow, engine::DateTime());
    EXPECT_FALSE(prefs().HasKey("SafeMode")) << "the clock-gated steps wait";

    server->faults().Clear("time_now/");
    ASSERT_TRUE(engine::ui::Click("serverWaitRetry"));
    ASSERT_TRUE(StepUntil([&] { return !menu->serverWait->activeInHierarchy(); }));
    EXPECT_NE(TimeChecker::timeNow, engine::DateTime());
    EXPECT_TRUE(prefs().HasKey("SafeMode"));
}

}  // namespace
