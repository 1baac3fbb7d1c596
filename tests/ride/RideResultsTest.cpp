// A finished ride against the local game server: the finish panel's continue control uploads
// the result, the reply overwrites the player state, the wear goes up once, and the ride
// manager leaves through "Loading" for the menu with the return flag raised, whatever the
// server or the transport did.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "InApp/InterstitialAdExample.h"
#include "bike/BodyTrigger.h"
#include "bike/LoderClass.h"
#include "bike/Motorcycle_Controller.h"
#include "bike/SceneLookup.h"
#include "menu/MainmenuManager.h"
#include "menu/SceneList.h"
#include "menu/analytics_manager.h"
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

TEST_F(RideResultsTest, EveryFailedUploadStillLetsThePlayerLeave) {
    struct Case {
        const char* what;
        Fault fault;
        std::string members;
        int errorCode;  // recorded in the error slot; 40 none
    };
    const Case cases[] = {
        {"refused", Fault::SetMembers, R"({"result": "hash mismatch"})", 30},
        {"not JSON", Fault::NotJson, "", 30},
        {"cut short", Fault::DropMember, "", 40},
        {"server error", Fault::Http500, "", 40},
        {"stalled", Fault::Stall, "", 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        server->faults().Set("scoreupdate_v2/", c.fault, c.fault == Fault::DropMember ? "Run" : "", c.members);
        analytics_manager::ResetClassState();
        const int cash = MainmenuManager::cash;
        const int run = StoryModeScript::runNo = 3;
        FinishRide(10, 1000, false);
        ASSERT_TRUE(Continue());
        ASSERT_TRUE(BackInMenu(c.fault == Fault::Stall ? 6000 : 1500)) << "the hand-shake was never released";
        EXPECT_EQ(analytics_manager::errorCode, c.errorCode);
        if (c.fault == Fault::DropMember) {
            EXPECT_EQ(MainmenuManager::cash, cash + 8) << "what came before the missing member stays";
            EXPECT_EQ(StoryModeScript::runNo, run);
            MainmenuManager::cash = cash + 8;
        } else {
            EXPECT_EQ(MainmenuManager::cash, cash);
        }
        server->faults().Clear("scoreupdate_v2/");
        Step(5);  // the menu's own start
        // The server's account moved for the cut-short reply: follow it.
        MainmenuManager::cash = std::stoi(Body(SignIn(*server, "ride-device"))["Cash"].get<std::string>());
        WebServices::SetCookie(CookieOf(SignIn(*server, "ride-device")));
    }
}

TEST_F(RideResultsTest, AWonSeriesStepWaitsForItsRewardBike) {
    server->server().database().Transaction([](gameserver::Sql& sql) { sql.Run("UPDATE profiles SET challenge_series = 2"); });
    MainmenuManager::challengeSeriesCompleted = 2;
    MainmenuManager::challengingtStoppieScore = 300;
    FinishRide(22, 0, false, [] { Motorcycle_Controller::longStoppie = 400; });
    EXPECT_TRUE(GamePlayManager::rewardBikeSending);
    EXPECT_FALSE(FindSceneObject("Restart")->activeSelf());
    ASSERT_TRUE(Continue());
    ASSERT_TRUE(BackInMenu());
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
