// The wheelie lesson's finish screen against the local game server: the first completed lesson
// shows the 1000 only once the server has paid it, the account is paid once, and a reward the
// server did not pay is neither shown nor forgotten.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "bike/BodyTrigger.h"
#include "bike/Motorcycle_Controller.h"
#include "bike/SceneLookup.h"
#include "menu/MainmenuManager.h"
#include "menu/SceneList.h"
#include "ride/GamePlayManager.h"
#include "server/AccountTestHelpers.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace {

using gameserver::Fault;
using namespace testserver;

// Signs a device account in to a local server, brings lessons to their end by setting the ride's
// statics instead of riding, and compares three views of the reward: what the screen shows, what
// the preferences remember and what the server has booked. The preference first_time_toutorial
// links one lesson to the next: 1 means the reward is still owed, 0 that it is settled and no
// request goes out. SetUp has to sign in before any lesson ends, because the reward request relies
// on that session's cookie.
class LessonFinishTest : public OnlineGameTest {
protected:
    void SetUp() override {
        OnlineGameTest::SetUp();
        auto path = server->WriteGameSettings(dir.path(), {{"request_timeout_seconds", 2}});
        ASSERT_TRUE(engine::device::LoadSettings(path.string()).ok);
        RegisterGameScenes();
        auto res = SignIn(*server, "lesson-device");
        ASSERT_EQ(ResultOf(res), "success");
        WebServices::SetCookie(CookieOf(res));
        WebServices::login_status = true;
        MainmenuManager::cash = std::stoi(Body(res)["Cash"].get<std::string>());
    }
    // Signing in again reads the balance from the server itself, independent of the client's
    // MainmenuManager::cash. The client keeps its first cookie.
    int ServerCash() { return std::stoi(Body(SignIn(*server, "lesson-device"))["Cash"].get<std::string>()); }
    static bool Shown(std::string_view name) {
        engine::GameObject* go = FindSceneObject(name);
        return go && go->activeInHierarchy();
    }

    // A wheelie lesson brought to its end, completed or not, and 4 s of its finish screen.
    void FinishLesson(bool completed) {
        MainmenuManager::gameMode = -1;
        Motorcycle_Controller::tutorial_mode = 0;
        Motorcycle_Controller::tutSteps = 0;
        engine::SceneManager::LoadScene("scene1");
        ASSERT_TRUE(StepUntil([] { return GamePlayManager::RideController() && GamePlayManager::RideController()->body; }));
        Step(5);
        // Set only once the scene is up and has run a few frames, so that the lesson's own start
        // cannot overwrite it. runEnd then sets off the finish.
        Motorcycle_Controller::is_toutorial_completed = completed;
        BodyTrigger::runEnd = true;
        ASSERT_TRUE(StepUntil([] { return BodyTrigger::finish; }));
        // The condition never holds, so this simply runs 240 frames; the false result is expected
        // and ignored.
        StepUntil([] { return false; }, 240);
    }
    std::string RewardShown() {
        auto* t = FindSceneComponent<engine::ui::Text>("LessonReward");
        return Shown("LessonReward") && t ? t->text : "";
    }
    // A running total that also counts requests answered with a fault, so later checks compare it
    // with an earlier reading.
    int Arrivals() { return server->faults().arrivals("tutorial_reward/"); }
};

TEST_F(LessonFinishTest, TheFirstLessonIsPaidByTheServerOnce) {
    const int cash = ServerCash();
    FinishLesson(true);
    EXPECT_EQ(Arrivals(), 1);
    EXPECT_TRUE(StepUntil([this] { return RewardShown() == "1000"; }));
    EXPECT_FALSE(Shown("LessonComplete")) << "the reward takes the badge's place";
    EXPECT_EQ(MainmenuManager::cash, cash + 1000);
    EXPECT_EQ(ServerCash(), cash + 1000);
    EXPECT_EQ(prefs().GetInt("first_time_toutorial", -1), 0);

    // Another completed lesson asks for nothing.
    FinishLesson(true);
    EXPECT_EQ(Arrivals(), 1);
    EXPECT_EQ(RewardShown(), "");
    EXPECT_TRUE(Shown("LessonComplete"));

    // Another device of the same account: the server has paid already and shows nothing.
    prefs().DeleteKey("first_time_toutorial");
    FinishLesson(true);
    EXPECT_EQ(Arrivals(), 2);
    EXPECT_TRUE(StepUntil([this] { return prefs().GetInt("first_time_toutorial", -1) == 0; }));
    EXPECT_EQ(RewardShown(), "");
    EXPECT_EQ(ServerCash(), cash + 1000);
    EXPECT_EQ(prefs().GetInt("first_time_toutorial", -1), 0);
}

TEST_F(LessonFinishTest, ARewardWithoutAGoodReplyIsNotShownAndAskedForAgain) {
    const int cash = ServerCash();
    // The order matters: the first fault leaves the balance untouched, while the second spoils
    // only the reply after the server has booked the 1000. Swapped, the first row's balance would
    // no longer match.
    struct Case {
        const char* what;
        Fault fault;
        int serverCash;  // after the request
    } cases[] = {
        {"server error: not paid", Fault::Http500, cash},
        {"reply garbled: paid, the client cannot tell", Fault::NotJson, cash + 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server->faults().Set("tutorial_reward/", c.fault);
        const int asked = Arrivals();
        FinishLesson(true);
        ASSERT_TRUE(StepUntil([&] { return Arrivals() > asked; }));
        // The arrival only proves that the request got there. Another 120 frames let the client
        // deal with the bad reply, so a reward shown by mistake would be on the screen by now.
        StepUntil([] { return false; }, 120);
        EXPECT_EQ(RewardShown(), "");
        EXPECT_EQ(prefs().GetInt("first_time_toutorial", -1), 1) << "still owed as far as the client knows";
        EXPECT_EQ(ServerCash(), c.serverCash);
    }
    // The next lesson asks again and learns it was paid: nothing shown, nothing paid twice.
    server->faults().Clear("tutorial_reward/");
    FinishLesson(true);
    EXPECT_TRUE(StepUntil([this] { return prefs().GetInt("first_time_toutorial", -1) == 0; }));
    EXPECT_EQ(RewardShown(), "");
    EXPECT_EQ(ServerCash(), cash + 1000);
}

TEST_F(LessonFinishTest, AnUnfinishedLessonTicksTheStagesPassed) {
    Motorcycle_Controller::tutorial_stages_completed = 1;
    // Marks the reward as owed, so that the absence of a request can only come from the lesson
    // being unfinished.
    prefs().SetInt("first_time_toutorial", 1);
    FinishLesson(false);
    EXPECT_TRUE(Shown("LessonIncomplete"));
    EXPECT_FALSE(Shown("LessonComplete"));
    EXPECT_EQ(Arrivals(), 0) << "no reward for an unfinished lesson";
    // A stage counts as ticked when its row's image has a sprite. With one stage completed, row 0
    // has one and row 1 does not.
    auto tick = [](const char* row) { return FindSceneObject(row)->GetComponentInChildren<engine::ui::Image>(true)->sprite != nullptr; };
    EXPECT_TRUE(tick("Stage0"));
    EXPECT_FALSE(tick("Stage1"));
    EXPECT_EQ(FindSceneObject("LeaveTraining")->GetComponentInChildren<engine::ui::Text>(true)->text, "LEAVE TRAINING");
    EXPECT_EQ(FindSceneObject("RetryTraining")->GetComponentInChildren<engine::ui::Text>(true)->text, "RETRY");
}

}  // namespace
