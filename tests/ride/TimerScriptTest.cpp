// The ride countdown: counts game time down from what the launch set, then ends the ride once and
// hides its display; watching the opponent's run it only hides.
#include "GameFixture.h"
#include "bike/BodyTrigger.h"
#include "menu/MainmenuManager.h"
#include "ride/TimerScript.h"

namespace {

// Builds a display with its timer for each test. The remaining time is static, so it belongs to
// the class and not to the object made here.
class TimerScriptTest : public GameTest {
protected:
    TimerScript* MakeTimer(float seconds) {
        // Both values are set before the component exists, as a launch would leave them.
        TimerScript::timeLeft = TimerScript::timeLeftMax = seconds;
        auto* go = engine::GameObject::Create("timerBg");
        text = engine::GameObject::Create("TimerText", go->transform())->AddComponent<engine::ui::Text>();
        auto* timer = go->AddComponent<TimerScript>();
        timer->timerText = text;
        return timer;
    }
    engine::ui::Text* text = nullptr;
};

TEST_F(TimerScriptTest, CountsDownThenEndsTheRideOnceAndHides) {
    for (int mode : {11, 17}) {
        SCOPED_TRACE("mode " + std::to_string(mode));
        // The reset must precede gameMode, which it would otherwise clear along with timeLeft and
        // timerStop.
        ResetAllClassState();
        engine::Engine::Reset();
        MainmenuManager::gameMode = mode;
        TimerScript* timer = MakeTimer(3);
        Step(1, 0.02);
        EXPECT_EQ(text->text.substr(0, 7), "TIME : ");
        Step(25, 0.02);  // half a second of game time
        EXPECT_EQ(text->text, "TIME : 2s") << "2.5 s left, truncated";
        EXPECT_FALSE(BodyTrigger::timerStop);
        // 135 steps of 0.02 s are 2.7 s, more than the roughly 2.5 s left, so the time passes
        // zero.
        Step(135, 0.02);
        EXPECT_LT(TimerScript::timeLeft, 0);
        EXPECT_EQ(BodyTrigger::timerStop, mode != 17) << "the opponent's replay ends by itself";
        EXPECT_FALSE(timer->gameObject()->activeSelf()) << "the display goes once the time is out";
    }
}

TEST_F(TimerScriptTest, ARideWithoutALaunchedTimerHasTheDefaultMinute) {
    EXPECT_FLOAT_EQ(TimerScript::timeLeft, 60);
    EXPECT_FLOAT_EQ(TimerScript::timeLeftMax, 60);
}

TEST_F(TimerScriptTest, APausedRideKeepsItsTime) {
    MakeTimer(3);
    Step(1, 0.02);
    engine::Time::SetTimeScale(0);
    // 4 s of frames at scale 0 exceed the 3 s on the timer; the 2.9 bound allows for the single
    // step before the pause.
    Step(200, 0.02);
    engine::Time::SetTimeScale(1);
    EXPECT_GT(TimerScript::timeLeft, 2.9f);
    EXPECT_FALSE(BodyTrigger::timerStop);
}

}  // namespace
