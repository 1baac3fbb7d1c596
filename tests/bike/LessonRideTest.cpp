// The lessons on "scene1", ridden with a player's controls: the wheelie lesson from the power
// band to the three tricks ends the run once, a crash in its trick stage resumes and can still
// be completed, a crash during the last wait stops the completion, and the stoppie lesson ends
// on the landing after a deep stoppie.
#include "bike/BlinkAnimation.h"
#include "bike/RideFixture.h"
#include "Localisation/LocalisationSystem.h"
#include "bike/SceneLookup.h"
#include "menu/MainmenuManager.h"
#include "ride/StoryModeScript.h"
#include "store/Preferences.h"
#include "ui/Text.h"
#include "ui/UI.h"
#include "services/fakes/FakeServices.h"

namespace {

using engine::GameObject;
using engine::input::Key;

class LessonRideTest : public RideTest {
protected:
    // As the menu's lesson buttons launch them.
    void Launch(int firstStep) {
        MainmenuManager::gameMode = -1;
        Motorcycle_Controller::tutSteps = firstStep;
        Motorcycle_Controller::tutorial_mode = firstStep == 0 ? 0 : 1;
        Motorcycle_Controller::tutorial_stages_completed = 0;
        Ride(0, "scene1");
    }
    static int Step_() { return Motorcycle_Controller::tutSteps; }
    static bool Shown(std::string_view name) {
        GameObject* go = FindSceneObject(name);
        return go && go->activeInHierarchy();
    }
    static GameObject* Control(int i) {
        GameObject* c = FindSceneObject("ControlUI");
        return c ? c->transform()->GetChild(static_cast<size_t>(i))->gameObject() : nullptr;
    }
    std::string Message() const { return mc->tutorialText && mc->tutorialText->gameObject()->activeInHierarchy() ? mc->tutorialText->text : ""; }

    // One frame; counts the runs ended in it (each end raises the beginner-reward flag).
    void Frame() {
        MainmenuManager::beginerReward = false;
        Step(1, kFrame);
        mc = Controller();
        if (MainmenuManager::beginerReward) ++runEnds;
    }
    // Rides frames with `control` before each until `done` holds; false after `seconds`.
    bool RideUntil(double seconds, const std::function<void()>& control, const std::function<bool()>& done) {
        for (int f = 0; f < static_cast<int>(seconds / kFrame); ++f) {
            if (done()) return true;
            control();
            Frame();
        }
        return done();
    }
    // Keeps the throttle in the power band: on below a quarter of the rating, off above 40 %.
    void PowerBand() {
        const float v = mc->throttleVal / mc->speed;
        if (v < 0.2f) Throttle(true);
        else if (v > 0.35f) Throttle(false);
    }
    // The whole power band stage and the lift into a wheelie (steps 0 to 3).
    void ToWheelie() {
        ASSERT_TRUE(RideUntil(12, [this] { PowerBand(); }, [] { return Step_() == 2; })) << "power band not passed";
        EXPECT_TRUE(mc->is_accelaration_toutorial_achieved);
        EXPECT_TRUE(Control(1)->activeSelf()) << "the rear brake comes with the wheelie";
        Throttle(false);
        // Up to a wheelie's speed, then lean back on the throttle.
        ASSERT_TRUE(RideUntil(10, [this] { Throttle(mc->speedFill->fillAmount() < 0.3f); }, [this] {
            return mc->speedFill->fillAmount() > 0.22f;
        }));
        ASSERT_TRUE(RideUntil(6, [this] { Throttle(true); Lean(-1); }, [] { return Step_() == 3; })) << "no lift; pitch " << Pitch();
    }
    // Holds the wheelie near its balance point until the trick stage opens (step 4).
    void HoldWheelie() {
        ASSERT_TRUE(RideUntil(20, [this] {
            const float p = Pitch();
            Throttle(p < 85);
            Lean(p < 70 ? -1 : 0);
            RearBrake(p > 92);
        }, [] { return Step_() == 4; })) << "wheelie not held; pitch " << Pitch();
        RearBrake(false);
    }
    // Presses the three prompted trick keys with the front wheel up.
    void Tricks() {
        for (Key k : {Key::I, Key::L, Key::J}) {
            ASSERT_TRUE(RideUntil(6, [this] {
                const float p = Pitch();
                Throttle(p < 85);
                Lean(p < 70 ? -1 : 0);
            }, [this] { return !mc->frontWheelDown && Pitch() > 30; })) << "front wheel down";
            SetKey(k, true);
            Frame();
            SetKey(k, false);
            Frame();
        }
    }
    int runEnds = 0;
};

TEST_F(LessonRideTest, WheelieLessonFromPowerBandToTricksEndsTheRunOnce) {
    Launch(0);
    EXPECT_EQ(Step_(), 0);
    EXPECT_EQ(Message(), LocalisationSystem::GetLocalisedString("powerhand"));
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(Control(i)->activeSelf(), i == 4 || i == 5 || i == 9) << "control " << i << " at the start";
    EXPECT_FALSE(FindSceneComponent<engine::ui::Text>("ScoreText")->enabled()) << "no score in the lesson";
    EXPECT_EQ(engine::store::Preferences::Main().GetInt("first_time_toutorial", -1), 1);

    ToWheelie();
    HoldWheelie();
    EXPECT_EQ(Motorcycle_Controller::tutorial_stages_completed, 2);
    EXPECT_TRUE(Control(0)->activeSelf()) << "the trick buttons come with step 4";
    for (const char* b : {"Action1", "Action2", "Action4"}) EXPECT_TRUE(FindSceneObject(b)->GetComponent<BlinkAnimation>()->enabled()) << b;

    Tricks();
    for (const char* b : {"Action1", "Action2", "Action4"}) EXPECT_FALSE(FindSceneObject(b)->GetComponent<BlinkAnimation>()->enabled()) << b;
    // A fourth press during the wait starts a second check, which must not finish again.
    ASSERT_TRUE(RideUntil(1, [] {}, [this] { return !mc->frontWheelDown; }) || true);
    SetKey(Key::I, true);
    Frame();
    SetKey(Key::I, false);
    Throttle(false);
    Lean(0);
    ASSERT_TRUE(RideUntil(8, [] {}, [] { return BodyTrigger::finish; })) << "step " << Step_();
    RideUntil(5, [] {}, [] { return false; });
    EXPECT_EQ(runEnds, 1);
    EXPECT_EQ(Step_(), 5);
    EXPECT_TRUE(Motorcycle_Controller::is_toutorial_completed);
    EXPECT_TRUE(Shown("FinishUI"));
    EXPECT_FALSE(Shown("LessonIncomplete"));
    // Offline the reward cannot be paid: it is not shown, and still owed.
    EXPECT_FALSE(Shown("LessonReward"));
    EXPECT_EQ(engine::store::Preferences::Main().GetInt("first_time_toutorial", -1), 1);
}

TEST_F(LessonRideTest, ACrashInTheTrickStageResumesAndTheLessonCanStillBeCompleted) {
    Launch(0);
    ToWheelie();
    HoldWheelie();
    ASSERT_EQ(Step_(), 4);
    Throttle(false);
    Lean(1);
    FrontBrake(true);
    ASSERT_TRUE(RideUntil(10, [] {}, [] { return Motorcycle_Controller::crashed; })) << "no crash";
    FrontBrake(false);
    Lean(0);
    // The scene comes back 1.5 s later with the lesson from its start.
    ASSERT_TRUE(RideUntil(4, [] {}, [] { return !Motorcycle_Controller::crash && Controller() && Controller()->body; }));
    Seconds(0.7);
    EXPECT_EQ(Step_(), 0);
    EXPECT_FALSE(Control(0)->activeSelf());
    ToWheelie();
    HoldWheelie();
    EXPECT_TRUE(Control(0)->activeSelf()) << "the trick buttons are handed out again";
    Tricks();
    Throttle(false);
    Lean(0);
    ASSERT_TRUE(RideUntil(8, [] {}, [] { return BodyTrigger::finish; })) << "step " << Step_();
    EXPECT_TRUE(Motorcycle_Controller::is_toutorial_completed);
}

TEST_F(LessonRideTest, ACrashDuringTheLastWaitStopsTheCompletion) {
    Launch(0);
    ToWheelie();
    HoldWheelie();
    Tricks();
    // Two seconds into the wait the rider falls; the check wakes before the scene reloads.
    Throttle(false);
    Lean(0);
    RideUntil(2, [] {}, [] { return false; });
    mc->CrashBike();
    Frame();
    ASSERT_TRUE(Motorcycle_Controller::crashed);
    RideUntil(1.2, [] {}, [] { return false; });
    EXPECT_FALSE(Motorcycle_Controller::is_toutorial_completed);
    EXPECT_FALSE(BodyTrigger::finish);
    EXPECT_EQ(runEnds, 0);
}

TEST_F(LessonRideTest, StoppieLessonEndsOnTheLandingAfterADeepStoppie) {
    Launch(6);
    EXPECT_EQ(Step_(), 6);
    EXPECT_EQ(Message(), LocalisationSystem::GetLocalisedString("throttle_speed"));
    EXPECT_TRUE(Shown("TuttorialPanel"));
    Throttle(true);
    Frame();
    EXPECT_EQ(Step_(), 7);
    EXPECT_FALSE(Shown("TuttorialPanel"));
    // The top-speed hint needs a bike at its speed cap: this one is tuned up fully.
    LoderClass::bikeObj->speedCap = LoderClass::bikeObj->bikeSpeed;
    ASSERT_TRUE(RideUntil(15, [] {}, [this] { return mc->tutSubImages[7]->activeSelf(); }))
        << "no top speed: fill " << mc->speedFill->fillAmount() << " step " << Step_();
    EXPECT_TRUE(Shown("TuttorialPanel"));
    Throttle(false);
    Lean(1);
    Frame();
    EXPECT_EQ(Message(), LocalisationSystem::GetLocalisedString("apply_stoppie"));
    ASSERT_TRUE(engine::ui::Press("FrontBrakeButton"));
    Frame();
    EXPECT_EQ(Step_(), 8);
    ASSERT_TRUE(RideUntil(6, [] {}, [] { return Step_() == 9; })) << "no deep stoppie; pitch " << Pitch();
    EXPECT_EQ(Message(), LocalisationSystem::GetLocalisedString("to_crash"));
    engine::ui::Release("FrontBrakeButton");
    Lean(-1);
    ASSERT_TRUE(RideUntil(6, [] {}, [] { return BodyTrigger::finish; })) << "no landing; pitch " << Pitch();
    EXPECT_FALSE(Motorcycle_Controller::crashed);
    EXPECT_EQ(runEnds, 1);
}


TEST_F(LessonRideTest, TheFirstStoryRideIsTheWheelieLessonWithItsSkip) {
    auto analytics = std::make_unique<engine::services::fakes::FakeAnalytics>();
    auto* events = analytics.get();
    hub().Set(std::move(analytics));
    auto stages = [events] {
        std::vector<int64_t> out;
        for (const auto& e : events->events)
            if (e.name == "TutorialStageCompleted") out.push_back(std::get<int64_t>(e.params.at(0).value));
        return out;
    };
    MainmenuManager::gameMode = 10;
    StoryModeScript::runNo = 0;
    MainmenuManager::bikePurchaseList.push_back(ShopRecord(0));
    MainmenuManager::storyModeBike = 0;
    Motorcycle_Controller::tutorial_mode = -1;  // as another ride left it
    Ride(0, "scene1");
    EXPECT_EQ(Motorcycle_Controller::tutorial_mode, 0);
    EXPECT_TRUE(Shown("skip_button"));
    EXPECT_FALSE(Shown("checkpont7"));
    EXPECT_EQ(stages(), std::vector<int64_t>{1});
    ASSERT_TRUE(RideUntil(12, [this] { PowerBand(); }, [] { return Step_() == 2; }));
    EXPECT_EQ(stages(), (std::vector<int64_t>{1, 2}));

    Throttle(false);
    MainmenuManager::beginerReward = false;
    ASSERT_TRUE(engine::ui::Click("skip_button"));
    EXPECT_TRUE(Shown("skip_loading"));
    EXPECT_TRUE(BodyTrigger::finish);
    EXPECT_TRUE(MainmenuManager::beginerReward) << "the skip finishes the run at once";
    RideUntil(2.2, [] {}, [] { return false; });
    EXPECT_EQ(StoryModeScript::runNo, 1) << "the skipped lesson counts as the first ride";
    EXPECT_EQ(runEnds, 0) << "and only once";
}

}  // namespace
