// A finished ride against the local game server: the finish panel's continue control uploads
// the result, the reply overwrites the player state, the wear goes up once, and the ride
// manager leaves through "Loading" for the menu with the return flag raised. An upload that the
// server or the transport lost is told on the finish panel and can be sent again; leaving
// without it is the player's choice, and no wait holds the player longer than its cap.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "InApp/InterstitialAdExample.h"
#include "Localisation/LocalisationSystem.h"
#include "bike/BodyTrigger.h"
#include "bike/LoderClass.h"
#include "bike/Motorcycle_Controller.h"
#include "bike/SceneLookup.h"
#include "menu/MainmenuManager.h"
#include "menu/Notices.h"
#include "menu/SceneList.h"
#include "menu/analytics_manager.h"
#include "net/HttpClient.h"
#include "ride/GamePlayManager.h"
#include "ride/StoryModeScript.h"
#include "ride/TimerScript.h"
#include "server/AccountTestHelpers.h"
#include "ui/UI.h"

namespace {

using gameserver::Fault;
using namespace testserver;

class RideResultsTest : public OnlineGameTest {
protected:
    void SetUp() override {
        OnlineGameTest::SetUp();
        // A short transport time-out, so a stalled request ends within the test.
        auto path = server->WriteGameSettings(dir.path(), {{"request_timeout_seconds", 2}});
        ASSERT_TRUE(engine::device::LoadSettings(path.string()).ok);
        RegisterGameScenes();
        engine::SceneManager::AddSceneLoadedListener([this](engine::Scene& s, engine::LoadSceneMode) {
            loaded.push_back(s.name());
            if (s.name() == "Loading") {
                storyFlagAtLeave = MainmenuManager::willBackToStory;
                seriesFlagAtLeave = MainmenuManager::willBackToChallengeSeries;
            }
        });
        // Signed in as the menu leaves it: cookie, wallet and the owned starter bike.
        auto res = SignIn(*server, "ride-device");
        ASSERT_EQ(ResultOf(res), "success");
        WebServices::SetCookie(CookieOf(res));
        WebServices::login_status = true;
        profile = Body(res);
        MainmenuManager::cash = std::stoi(profile["Cash"].get<std::string>());
        MainmenuManager::bikePurchaseList.push_back(std::make_shared<BikeObject>(BikeObject::FromJson(profile["BikeDetails"][0])));
        MainmenuManager::shopBikeSelected = 1;  // as the menu's first start leaves it
        prefs().SetInt("toGarage", 1);  // the friend's conversation was seen: the story step opens the menu
    }

    // Starts a story-type ride on scene1 and brings it to its finish with this score.
    void FinishRide(int mode, int rideScore, bool wearRises, const std::function<void()>& atFinish = {}) {
        MainmenuManager::gameMode = mode;
        StoryModeScript::runNo = 3;
        TimerScript::timeLeft = TimerScript::timeLeftMax = 60;
        engine::SceneManager::LoadScene("scene1");
        ASSERT_TRUE(StepUntil([] { return GamePlayManager::RideController() && GamePlayManager::RideController()->body; }));
        Step(5);
        if (wearRises) LoderClass::bikeObj->bikeHealth += 0.25f;  // as a crash would
        Motorcycle_Controller::score = rideScore;
        if (atFinish) atFinish();
        BodyTrigger::runEnd = true;
        ASSERT_TRUE(StepUntil([] { return GamePlayManager::RideController()->finishYet; }));
        Step(2);
        ASSERT_TRUE(FindSceneObject("FinishUI")->activeInHierarchy());
    }
    bool Continue() { return engine::ui::Click("Continue"); }
    static bool Shown(std::string_view name) {
        engine::GameObject* go = FindSceneObject(name);
        return go && go->activeInHierarchy();
    }
    static bool InScene(const char* name) { return engine::SceneManager::GetActiveScene().name() == name; }
    // Waits for the "not saved" panel; then the player is not taken anywhere by himself.
    bool NotSavedShown(int frames = 1500) {
        if (!StepUntil([] { return Shown("NotSavedPanel"); }, frames)) return false;
        Step(30);
        return InScene("scene1") && Shown("NotSavedPanel") && !Shown("continue_loading");
    }
    int ServerCash() { return std::stoi(Body(SignIn(*server, "ride-device"))["Cash"].get<std::string>()); }
    bool BackInMenu(int frames = 1500) {
        return StepUntil([] { return engine::SceneManager::GetActiveScene().name() == "Mainmenu"; }, frames);
    }
    int Arrivals(const char* endpoint) { return server->faults().arrivals(endpoint); }

    nlohmann::json profile;
    std::vector<std::string> loaded;
    bool storyFlagAtLeave = false;
    bool seriesFlagAtLeave = false;
};

TEST_F(RideResultsTest, AStoryRideUploadsItsResultAndTheReplyOverwritesThePlayerState) {
    const int cash = MainmenuManager::cash;
    MainmenuManager::coupen = 77;
    FinishRide(10, 1000, true);
    EXPECT_FALSE(MainmenuManager::continueStory) << "the finish holds the player until the upload ends";
    Step(30);
    EXPECT_FALSE(MainmenuManager::continueStory);
    EXPECT_EQ(Arrivals("scoreupdate_v2/"), 0) << "nothing goes up before the continue control";
    ASSERT_TRUE(Continue());
    EXPECT_TRUE(FindSceneObject("continue_loading")->activeInHierarchy()) << "the player sees the ride being saved";
    // A second press (the continue control acts once).
    FindSceneComponent<GamePlayManager>("GameplayManager")->ContinueStory();
    GamePlayManager::RideController()->ContinueAfterFinish();
    ASSERT_TRUE(StepUntil([] { return MainmenuManager::continueStory; }));
    // Run 3 doubles the score: 2000 pays 8; the server counts the run and has its own coupons.
    EXPECT_EQ(MainmenuManager::cash, cash + 8);
    EXPECT_EQ(StoryModeScript::runNo, 1) << "the server's own run count";
    EXPECT_EQ(MainmenuManager::coupen, std::stoi(profile["Coupon"].get<std::string>())) << "the server's coupons";
    ASSERT_TRUE(BackInMenu());
    EXPECT_EQ(std::vector<std::string>(loaded.end() - 2, loaded.end()), (std::vector<std::string>{"Loading", "Mainmenu"}));
    EXPECT_TRUE(storyFlagAtLeave) << "the story step asks the menu for the story panel";
    EXPECT_EQ(Arrivals("scoreupdate_v2/"), 1);
    EXPECT_EQ(Arrivals("bike_health/"), 1) << "the wear goes up once per ride";
    auto after = Body(SignIn(*server, "ride-device"));
    EXPECT_EQ(after["BikeDetails"][0]["bikeHealth"], "0.25");
    EXPECT_EQ(InterstitialAdExample::refreshAdCount, 1);
    EXPECT_EQ(Motorcycle_Controller::score, 0);
    EXPECT_EQ(BodyTrigger::checkPointFineshed, BodyTrigger::kStartLine);
}

TEST_F(RideResultsTest, AChallengerWinLeavesThroughTheMainMenuExitWithTheWearSentOnce) {
    MainmenuManager::challengerScore = 500;
    FinishRide(11, 1000, true);
    ASSERT_TRUE(Continue());
    ASSERT_TRUE(BackInMenu());
    EXPECT_TRUE(storyFlagAtLeave);
    EXPECT_EQ(MainmenuManager::chalengeComplete, 1) << "ChallengeCompletedNew";
    EXPECT_EQ(Arrivals("scoreupdate_v2/"), 1);
    EXPECT_EQ(Arrivals("bike_health/"), 1) << "the exit's own wear check finds it sent";
}

TEST_F(RideResultsTest, AResultTheServerDidNotTakeIsOfferedAgainAndLeavingWithoutItIsThePlayersChoice) {
    struct Case {
        const char* what;
        Fault fault;
        std::string members;
        int errorCode;  // recorded in the error slot; 40 none
        bool sendAgain;  // else the player leaves without it
    };
    const Case cases[] = {
        {"server error", Fault::Http500, "", 40, true},
        {"stalled", Fault::Stall, "", 40, true},
        {"refused", Fault::SetMembers, R"({"result": "hash mismatch"})", 30, false},
        {"not JSON", Fault::NotJson, "", 30, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        server->faults().Set("scoreupdate_v2/", c.fault, "", c.members);
        analytics_manager::ResetClassState();
        const int cash = MainmenuManager::cash;
        const int arrivals = Arrivals("scoreupdate_v2/");
        FinishRide(10, 1000, false);
        ASSERT_TRUE(Continue());
        ASSERT_TRUE(NotSavedShown(c.fault == Fault::Stall ? 6000 : 1500)) << "the finish panel says the ride was not saved";
        EXPECT_EQ(analytics_manager::errorCode, c.errorCode);
        EXPECT_EQ(MainmenuManager::cash, cash);
        server->faults().Clear("scoreupdate_v2/");
        if (c.sendAgain) {
            ASSERT_TRUE(engine::ui::Click("SendAgain"));
            ASSERT_TRUE(BackInMenu());
            EXPECT_EQ(Arrivals("scoreupdate_v2/"), arrivals + 2);
            EXPECT_EQ(MainmenuManager::cash, cash + 8) << "the ride sent again reached the server";
            EXPECT_EQ(ServerCash(), cash + 8);
        } else {
            ASSERT_TRUE(engine::ui::Click("LeaveWithoutSaving"));
            ASSERT_TRUE(BackInMenu());
            EXPECT_EQ(MainmenuManager::cash, cash);
        }
        EXPECT_TRUE(storyFlagAtLeave);
        Step(5);  // the menu's own start
        // A reply garbled after the server took the ride moved the account: follow it.
        MainmenuManager::cash = ServerCash();
        WebServices::SetCookie(CookieOf(SignIn(*server, "ride-device")));
    }
}

TEST_F(RideResultsTest, AReplyCutShortCountsAsSaved) {
    server->faults().Set("scoreupdate_v2/", Fault::DropMember, "Run");
    const int cash = MainmenuManager::cash;
    const int run = StoryModeScript::runNo = 3;
    FinishRide(10, 1000, false);
    ASSERT_TRUE(Continue());
    ASSERT_TRUE(BackInMenu()) << "the server took the ride: nothing to offer again";
    EXPECT_EQ(MainmenuManager::cash, cash + 8) << "what came before the missing member stays";
    EXPECT_EQ(StoryModeScript::runNo, run);
}

TEST_F(RideResultsTest, TheWearCountsAsSentOnlyOnceTheServerTookIt) {
    server->faults().Set("bike_health/", Fault::Http500);
    FinishRide(10, 1000, true);
    const float wear = LoderClass::bikeObj->bikeHealth;
    ASSERT_TRUE(Continue());
    ASSERT_TRUE(NotSavedShown());
    EXPECT_NE(Motorcycle_Controller::startBikeHealth, wear) << "not recorded as sent";
    server->faults().Clear("bike_health/");
    ASSERT_TRUE(engine::ui::Click("SendAgain"));
    ASSERT_TRUE(BackInMenu());
    EXPECT_EQ(Arrivals("scoreupdate_v2/"), 1) << "the result was saved the first time";
    EXPECT_EQ(Arrivals("bike_health/"), 2);
    EXPECT_EQ(Body(SignIn(*server, "ride-device"))["BikeDetails"][0]["bikeHealth"], "0.25");
}

TEST_F(RideResultsTest, AFailedWearUploadFollowedByAFailedChallengeStillLeaves) {
    // A challenger battle in which the bike wore; the player gives up while the server holds the
    // wear, then restarts from the pause panel (the back key opens it over the wait).
    server->faults().Set("bike_health/", Fault::Stall);
    MainmenuManager::challengerScore = 5000;
    MainmenuManager::gameMode = 11;
    StoryModeScript::runNo = 3;
    engine::SceneManager::LoadScene("scene1");
    ASSERT_TRUE(StepUntil([] { return GamePlayManager::RideController() && GamePlayManager::RideController()->body; }));
    Step(5);
    LoderClass::bikeObj->bikeHealth += 0.25f;  // as a crash would
    auto* gpm = FindSceneComponent<GamePlayManager>("GameplayManager");
    gpm->GamePause();
    gpm->GiveUpConfirm();
    gpm->ConfirmYes();
    Step(30);
    ASSERT_TRUE(GamePlayManager::bikehealthSending) << "the exit sends the wear first";
    EXPECT_TRUE(Shown("continue_loading"));
    gpm->RetartConfirm();
    gpm->ConfirmYes();
    Step(1);  // the reload
    ASSERT_TRUE(StepUntil([] { return GamePlayManager::RideController() && GamePlayManager::RideController()->body; }));
    EXPECT_FALSE(GamePlayManager::bikehealthSending) << "the wear upload went with the scene";

    // The battle lost: nothing to upload but the wear, which the server still refuses.
    server->faults().Set("bike_health/", Fault::Http500);
    Motorcycle_Controller::score = 100;
    BodyTrigger::runEnd = true;
    ASSERT_TRUE(StepUntil([] { return GamePlayManager::RideController()->finishYet; }));
    Step(2);
    ASSERT_TRUE(Continue());
    ASSERT_TRUE(NotSavedShown());
    ASSERT_TRUE(engine::ui::Click("LeaveWithoutSaving"));
    ASSERT_TRUE(BackInMenu());
    EXPECT_EQ(Arrivals("scoreupdate_v2/"), 0);
    EXPECT_EQ(Arrivals("bike_health/"), 2);
}

TEST_F(RideResultsTest, AStalledUploadEndsAtItsCapWithANotice) {
    // A transport that does not give up by itself: the wait's own cap lets the player go.
    server->faults().Set("scoreupdate_v2/", Fault::Stall);
    const int cash = MainmenuManager::cash;
    FinishRide(10, 1000, false);
    engine::net::HttpClient::Instance().SetTimeout(std::chrono::seconds(60));
    ASSERT_TRUE(Continue());
    ASSERT_TRUE(StepUntil([] { return InScene("Mainmenu"); }, 60000)) << "held past the cap";
    EXPECT_EQ(CheckNotification::notiMsg, LocalisationSystem::GetLocalisedString("ride_not_saved_notice"));
    EXPECT_EQ(MainmenuManager::cash, cash);
    EXPECT_FALSE(GamePlayManager::bikehealthSending);
    EXPECT_FALSE(GamePlayManager::rewardBikeSending);
}

TEST_F(RideResultsTest, AWonSeriesStepWaitsForItsRewardBike) {
    server->server().database().Transaction([](gameserver::Sql& sql) { sql.Run("UPDATE profiles SET challenge_series = 2"); });
    MainmenuManager::challengeSeriesCompleted = 2;
    MainmenuManager::challengingtStoppieScore = 300;
    FinishRide(22, 0, false, [] { Motorcycle_Controller::longStoppie = 400; });
    EXPECT_TRUE(GamePlayManager::rewardBikeSending);
    EXPECT_FALSE(FindSceneObject("Restart")->activeSelf());
    Step(30);
    EXPECT_EQ(Arrivals("bikebuy/"), 0) << "the bike is asked for once the winning result is in";
    // The bike request is lost once; the finish panel offers it again.
    server->faults().Set("bikebuy/", Fault::Http500);
    ASSERT_TRUE(Continue());
    ASSERT_TRUE(NotSavedShown());
    EXPECT_EQ(MainmenuManager::bikePurchaseList.size(), 1u);
    server->faults().Clear("bikebuy/");
    ASSERT_TRUE(engine::ui::Click("SendAgain"));
    ASSERT_TRUE(BackInMenu());
    EXPECT_EQ(Arrivals("scoreupdate_challenge_series/"), 1) << "only what failed went again";
    EXPECT_EQ(Arrivals("bikebuy/"), 2);
    EXPECT_FALSE(GamePlayManager::rewardBikeSending);
    ASSERT_EQ(MainmenuManager::bikePurchaseList.size(), 2u);
    EXPECT_EQ(MainmenuManager::bikePurchaseList[1]->bikeTypeNo, 8) << "the quad";
    EXPECT_EQ(MainmenuManager::storyModeBike, 1);
    EXPECT_EQ(prefs().GetInt("storyModeBike"), 1);
    EXPECT_EQ(MainmenuManager::challengeSeriesCompleted, 3);
    EXPECT_TRUE(seriesFlagAtLeave);
}

TEST_F(RideResultsTest, AFailedChallengeUploadsNothingAndLeavesAtOnce) {
    MainmenuManager::challengerScore = 5000;
    FinishRide(11, 5000, false);
    EXPECT_TRUE(MainmenuManager::continueStory) << "a failed challenge has nothing to wait for";
    EXPECT_EQ(FindSceneComponent<engine::ui::Text>("TottalScoreText")->text, "Not Enough");
    ASSERT_TRUE(Continue());
    ASSERT_TRUE(BackInMenu());
    EXPECT_EQ(Arrivals("scoreupdate_v2/"), 0);
    EXPECT_EQ(Arrivals("bike_health/"), 0) << "the wear did not change";
}

}  // namespace
