// The crash-test challenge: the result waits for the rider's body to lie still and shows once;
// mode 13 pays 7 per crash point and signs it; its upload against the local server (accepted,
// refused, lost, or asked for too early); and a real crash into the crash-test scenery.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "ServerCommunication/WebServices.h"
#include "bike/CrashColliders.h"
#include "bike/Motorcycle_Controller.h"
#include "bike/RideFixture.h"
#include "bike/SceneLookup.h"
#include "menu/MainmenuManager.h"
#include "menu/Notices.h"
#include "menu/analytics_manager.h"
#include "physics/PrimitiveColliders.h"
#include "physics/Rigidbody.h"
#include "ride/CrashChallengerScript.h"
#include "ride/StoryModeScript.h"
#include "server/AccountTestHelpers.h"
#include "ui/UI.h"
#include "ui/WidgetFactory.h"

namespace {

using engine::GameObject;
using gameserver::Fault;

// The crash-test object as the ride builds it, around a free body named "Body" that floats
// without gravity, so a test sets how it moves.
void BuildCrashScene(engine::Scene&) {
    // The tests find this object by its name and drive it through its Rigidbody.
    auto* body = GameObject::Create("Body");
    body->AddComponent<engine::physics::BoxCollider>()->SetSize({1, 0.5f, 0.3f});
    auto* rb = body->AddComponent<engine::physics::Rigidbody>();
    // Without gravity the body keeps the velocity a test gives it, and it lies still from the
    // start when none is given.
    rb->SetUseGravity(false);
    auto* canvas = engine::ui::CreateCanvas("RideCanvas", 5);
    auto* mainUi = engine::ui::CreateStretched("MainUI", canvas->transform())->gameObject();
    auto* obj = engine::ui::CreateStretched("crashChallengeObj", canvas->transform())->gameObject();
    auto* panel = engine::ui::CreateStretched("CrashResultPanel", obj->transform())->gameObject();
    auto* script = obj->AddComponent<CrashChallengerScript>();
    // The script's references are filled in by hand, in place of the code that builds the ride's
    // interface.
    script->mainUi = mainUi;
    script->scoreText = engine::ui::CreateText("CrashScoreText", panel->transform(), {}, "", 20);
    script->rewardText = engine::ui::CreateText("CrashRewardText", panel->transform(), {}, "$0", 20);
    // Hidden until the script shows it; Shown relies on this to tell whether the result has come.
    panel->SetActive(false);
}

// The base is a parameter so that the same scene runs both without a server and against the local
// one. Inherited names such as Step need this-> here, since the compiler doesn't look into a base
// that depends on the template parameter.
template <class Base>
class CrashScene : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        engine::SceneManager::SetBuildList({{0, "crashtest", BuildCrashScene}});
        WebServices::secretkey = "KEY";
        MainmenuManager::gameMode = 13;
        MainmenuManager::cash = 1000;
        // Raised beforehand, so that its fall when the result is signed can be seen.
        MainmenuManager::continueStory = true;
        engine::SceneManager::LoadScene("crashtest");
        this->Step(2);
        // Both pointers belong to the scene just loaded. A test that loads the scene again must
        // fetch those it uses once more.
        script = engine::Engine::Get().FindObjectsOfType<CrashChallengerScript>().front();
        rb = GameObject::Find("Body")->GetComponent<engine::physics::Rigidbody>();
    }
    // FindSceneObject also reaches hidden objects, which GameObject::Find passes over, so the
    // panel can be asked about before it is shown.
    bool Shown() const { return FindSceneObject("CrashResultPanel")->activeInHierarchy(); }
    std::string ScoreText() const { return script->scoreText->text; }
    std::string RewardText() const { return script->rewardText->text; }
    // The run over with these crash points, the body already still.
    void CrashedAtRest(int points) {
        CrashColliders::crashPoints = points;
        Motorcycle_Controller::crashed = true;
        this->Step(2);
        ASSERT_TRUE(Shown());
    }

    CrashChallengerScript* script = nullptr;
    engine::physics::Rigidbody* rb = nullptr;
};

using CrashResultTest = CrashScene<GameTest>;

TEST_F(CrashResultTest, TheResultWaitsUntilTheBodyStopsAndShowsOnce) {
    // The run isn't over, so nothing may show yet. The same velocity then holds the result back
    // once the crash flag is up.
    rb->SetVelocity({3, -1, 0});
    Step(5);
    EXPECT_FALSE(Shown()) << "the run is not over yet";
    CrashColliders::crashPoints = 12;
    Motorcycle_Controller::crashed = true;  // raised long before the body stops
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        ASSERT_FALSE(Shown()) << "frame " << frame << ": the body still moves";
    }
    // Only the movement changes here; the crash flag has been up for thirty frames.
    rb->SetVelocity({});
    Step();
    ASSERT_TRUE(Shown()) << "the first frame after a physics step that moved nothing";
    EXPECT_FALSE(GameObject::Find("MainUI")) << "the controls went";
    EXPECT_EQ(ScoreText(), "12");
    // Seven for each crash point: 12 * 7 = 84, which makes the cash 1000 + 84 = 1084. The sum that
    // is signed contains the cash after the reward, so paying must come before signing.
    EXPECT_EQ(RewardText(), "$84");
    EXPECT_EQ(MainmenuManager::cash, 1084);
    EXPECT_EQ(Motorcycle_Controller::reward, 84);
    EXPECT_EQ(script->hashString, "1109KEY0") << "(12 + 1084 + 13), the key, the rented-bike coupons";
    EXPECT_FALSE(MainmenuManager::continueStory) << "the ride manager waits for the upload";

    // Once: more points and more frames change nothing, nor is the reward paid again.
    CrashColliders::crashPoints = 30;
    Step(20);
    EXPECT_EQ(ScoreText(), "12");
    EXPECT_EQ(MainmenuManager::cash, 1084);
}

TEST_F(CrashResultTest, ByModeAndRunEnd) {
    struct Case {
        const char* what;
        int mode, points, coupons;
        bool finishReached;  // the run ended at the finish rather than by a crash
        const char* score;
        int cash;
        const char* hash;  // empty: nothing signed
    };
    // The signed text is points + new cash + mode, then the key, then the coupons. On the rented
    // bike 5 points pay 35, so 5 + 1035 + 13 gives 1053KEY2. A result without points is signed
    // too, as 0 + 1000 + 13. Mode 2 neither pays nor signs.
    const Case cases[] = {
        {"mode 13, a crash", 13, 12, 0, false, "12", 1084, "1109KEY0"},
        {"mode 13, the finish reached", 13, 12, 0, true, "12", 1084, "1109KEY0"},
        {"mode 13, no points at all", 13, 0, 0, false, "0", 1000, "1013KEY0"},
        {"mode 13 on a rented bike", 13, 5, 2, false, "5", 1035, "1053KEY2"},
        {"mode 2 only shows the points", 2, 12, 0, false, "12", 1000, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The reset takes in the values the fixture had set, so the key, mode, cash and flag are
        // all set again before the scene loads.
        ResetAllClassState();
        WebServices::secretkey = "KEY";
        MainmenuManager::gameMode = c.mode;
        MainmenuManager::cash = 1000;
        MainmenuManager::continueStory = true;
        // Must be set before the result is shown, because the coupons become the last part of the
        // signed text.
        MainmenuManager::rentedBikeCoupon = c.coupons;
        engine::SceneManager::LoadScene("crashtest");
        Step(2);
        script = engine::Engine::Get().FindObjectsOfType<CrashChallengerScript>().front();
        CrashColliders::crashPoints = c.points;
        (c.finishReached ? CrashColliders::chalengeOver : Motorcycle_Controller::crashed) = true;
        Step(2);
        ASSERT_TRUE(Shown());
        EXPECT_EQ(ScoreText(), c.score);
        EXPECT_EQ(MainmenuManager::cash, c.cash);
        EXPECT_EQ(script->hashString, c.hash);
        // Mode 13 lowers the flag until its upload is over. Mode 2 has nothing to send, so the
        // flag stays up.
        EXPECT_EQ(MainmenuManager::continueStory, c.mode != 13);
        EXPECT_EQ(script->rewardText->gameObject()->activeSelf(), c.mode == 13) << "mode 2 pays nothing";
        script->ContinueAfterFinish();
        // Read before any frame is stepped: Sending is set within ContinueAfterFinish itself. How
        // the upload ends is left to the tests with a server.
        EXPECT_EQ(script->upload(), c.mode == 13 ? CrashChallengerScript::Upload::Sending : CrashChallengerScript::Upload::None);
        Step();
    }
}

// Against the local game server.
class CrashUploadTest : public CrashScene<OnlineGameTest> {
protected:
    void SetUp() override {
        CrashScene<OnlineGameTest>::SetUp();
        auto path = server->WriteGameSettings(dir.path(), {{"request_timeout_seconds", 2}});
        ASSERT_TRUE(engine::device::LoadSettings(path.string()).ok);
        // Comes after LoadSettings, so that the settings just written are in force, and after the
        // base SetUp, which had put the test key in place. The server accepts a result only when
        // it is signed with the key it knows.
        WebServices::Init();
        auto res = testserver::SignIn(*server, "crash-device");
        ASSERT_EQ(testserver::ResultOf(res), "success");
        WebServices::SetCookie(testserver::CookieOf(res));
        serverCash = std::stoi(testserver::Body(res)["Cash"].get<std::string>());
        // The game must start from the server's cash, since the cash is part of the signed sum and
        // is compared with the server's count afterwards.
        MainmenuManager::cash = serverCash;
        // A local value of its own, which shows whether a reply has replaced it: it must give way
        // after an accepted upload and stay 7 after a failed one.
        StoryModeScript::runNo = 7;
        MainmenuManager::coupen = 3;
    }
    // Continue as the result panel's control does, then wait for the upload to end.
    void ContinueAndWait() {
        script->ContinueAfterFinish();
        // Waits for the upload to leave Sending, whichever way it ends. The caller then checks
        // whether it was saved or failed.
        ASSERT_TRUE(StepUntil([this] { return script->upload() != CrashChallengerScript::Upload::Sending; }, 3000));
        EXPECT_TRUE(MainmenuManager::continueStory) << "raised whatever became of the upload";
    }
    // Counts the requests that reached the server, the ones answered with a fault included.
    int Arrivals() { return server->faults().arrivals("scoreupdate_v2/"); }
    int serverCash = 0;
};

TEST_F(CrashUploadTest, TheServerAcceptsTheSignedResultAndItsReplyIsThePlayerState) {
    CrashedAtRest(12);
    // With a server cash of 500 the sum would be 12 + 584 + 13 = 609, followed by the key and 0
    // for the coupons.
    const std::string input = std::to_string(12 + serverCash + 84 + 13) + WebServices::secretkey + "0";
    EXPECT_EQ(script->hashString, input);
    ContinueAndWait();
    EXPECT_EQ(script->upload(), CrashChallengerScript::Upload::Saved) << "the server checks the field order and the signature";
    // The field holds the readable text until the result is sent, and from then on the MD5 sum of
    // that text.
    EXPECT_EQ(script->hashString, WebServices::Md5Sum(input));
    EXPECT_EQ(MainmenuManager::cash, serverCash + 84);
    EXPECT_EQ(MainmenuManager::chalengeComplete, 1);
    // A second sign-in reads the state from the server again, so the game's values are checked
    // against what was stored and not only against the reply.
    auto profile = testserver::Body(testserver::SignIn(*server, "crash-device"));
    EXPECT_EQ(StoryModeScript::runNo, std::stoi(profile["Run"].get<std::string>())) << "the server's count, not the local 7";
    EXPECT_EQ(MainmenuManager::coupen, std::stoi(profile["Coupon"].get<std::string>()));
    EXPECT_EQ(RewardText(), "$84");
    EXPECT_EQ(std::stoi(profile["Cash"].get<std::string>()), serverCash + 84);

    // The upload has ended already, so another press of Continue must not send the result and pay
    // it a second time.
    script->ContinueAfterFinish();
    Step(5);
    EXPECT_EQ(Arrivals(), 1) << "sent once";
}

TEST_F(CrashUploadTest, ARefusedOrLostUploadTakesTheRewardBackAndShowsItPending) {
    struct Case {
        const char* what;
        std::optional<Fault> fault;
        bool badKey;
        int errorCode;
    };
    const Case cases[] = {
        {"refused", std::nullopt, true, CrashChallengerScript::kSavingFailedCode},
        {"transport failed", Fault::Http500, false, 40},
        {"success without the numbers", Fault::DropMember, false, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetAllClassState();
        WebServices::Init();
        // The reset has cleared the session, so each case signs in again. Apart from the wrong key
        // or the fault, the request would be accepted.
        WebServices::SetCookie(testserver::CookieOf(testserver::SignIn(*server, "crash-device")));
        // Changed only after Init, which sets the key up. The sign-in is already done, so just the
        // signature of the result is affected.
        if (c.badKey) WebServices::secretkey = "not-the-key";
        server->faults().ClearAll();
        // The last argument names the member that DropMember takes out of the reply. A success
        // without Cash must count as a failure.
        if (c.fault) server->faults().Set("scoreupdate_v2/", *c.fault, "Cash");
        MainmenuManager::gameMode = 13;
        MainmenuManager::cash = serverCash;
        StoryModeScript::runNo = 7;
        engine::SceneManager::LoadScene("crashtest");
        Step(2);
        script = engine::Engine::Get().FindObjectsOfType<CrashChallengerScript>().front();
        CrashedAtRest(12);
        // The reward is added when the result shows and taken back when the upload fails: 500
        // becomes 584 and then 500 again.
        EXPECT_EQ(MainmenuManager::cash, serverCash + 84);
        ContinueAndWait();
        EXPECT_EQ(script->upload(), CrashChallengerScript::Upload::Failed);
        EXPECT_EQ(MainmenuManager::cash, serverCash) << "only the server pays";
        EXPECT_EQ(RewardText(), "$84 PENDING");
        EXPECT_EQ(StoryModeScript::runNo, 7);
        EXPECT_EQ(analytics_manager::errorCode, c.errorCode);
        if (c.fault != Fault::DropMember) EXPECT_EQ(CheckNotification::notiMsg, CrashChallengerScript::kSavingFailed);
    }
}

TEST_F(CrashUploadTest, AContinueBeforeTheResultSendsNothing) {
    MainmenuManager::continueStory = false;  // as the finish leaves it
    script->ContinueAfterFinish();
    // Gives a request the time to reach the server, so that a count of zero means something.
    Step(30);
    EXPECT_EQ(Arrivals(), 0);
    EXPECT_EQ(script->upload(), CrashChallengerScript::Upload::None);
    // The result then still goes up, once.
    CrashedAtRest(4);
    // The early press must not use up the one upload: the result that comes later is still sent
    // and saved.
    ContinueAndWait();
    EXPECT_EQ(script->upload(), CrashChallengerScript::Upload::Saved);
    EXPECT_EQ(Arrivals(), 1);
}

// A real crash-test ride on its map: full throttle into the first obstacle, the crash points of
// the parts that hit, and the result once the wreck lies still.
class CrashRideTest : public RideTest {};

TEST_F(CrashRideTest, RidingIntoTheSceneryScoresAndTheResultFollowsTheRest) {
    MainmenuManager::gameMode = 13;
    MainmenuManager::cash = 1000;
    StoryModeScript::runNo = 30;
    engine::SceneManager::LoadScene("scene3");
    Step(1, kFrame);
    Settle();
    ASSERT_TRUE(GameObject::Find("CrashTestScenery"));
    ASSERT_TRUE(FindSceneObject("crashChallengeObj")->activeInHierarchy());
    Throttle(true);
    // Rides for at most 1200 frames. The loop also ends without a crash, so the flag is asserted
    // afterwards, with the place reached in the message.
    for (int i = 0; i < 20 * 60 && !Motorcycle_Controller::crashed; ++i) Seconds(kFrame);
    Throttle(false);
    ASSERT_TRUE(Motorcycle_Controller::crashed) << "rode to x " << X();
    EXPECT_GT(CrashColliders::crashPoints, 0);
    // Looks the panel up on each call; it is hidden at first and becomes active once the wreck is
    // still.
    auto shown = [] { return FindSceneObject("CrashResultPanel")->activeInHierarchy(); };
    int frames = 0;
    while (!shown() && frames < 60 * 60) {
        Step(1, kFrame);
        ++frames;
    }
    ASSERT_TRUE(shown()) << "the wreck never came to rest";
    EXPECT_GT(frames, 10) << "not while it still tumbled";
    auto* score = FindSceneComponent<engine::ui::Text>("CrashScoreText");
    // Compared with the points as they stand after the wreck has come to rest, since parts can go
    // on hitting things after the crash flag is up.
    EXPECT_EQ(score->text, std::to_string(CrashColliders::crashPoints));
    // The number of points depends on how the bike hits, so the sum is worked out from it: 40
    // points would give 1000 + 280 = 1280.
    EXPECT_EQ(MainmenuManager::cash, 1000 + 7 * CrashColliders::crashPoints);
    EXPECT_TRUE(FindSceneObject("CrashContinue")->activeInHierarchy()) << "continue comes with the result";
}

}  // namespace
