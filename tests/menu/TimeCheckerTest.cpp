// The server clock: fetch, local advance in game time, failures, and one clock per process.
#include "GameFixture.h"
#include "menu/MainmenuManager.h"
#include "menu/SceneList.h"
#include "menu/TimeChecker.h"
#include "net/HttpClient.h"

namespace {

// Runs the clock component against a test server whose own time stands still at noon, so each
// second that passes must come from the local steps. The clock's time, ready flag and instance are
// static, and the tests read them while stepping frames. StepUntil carries a fetch to its end,
// Step with a fixed frame length then moves game time by a known amount, and server faults stand
// in for a failing or hanging request.
class TimeCheckerTest : public OnlineGameTest {
protected:
    void SetUp() override {
        // The base set-up goes first, since the next statement already uses the server.
        OnlineGameTest::SetUp();
        // 2025-07-04 12:00:00 UTC
        server->clock().Freeze(std::chrono::system_clock::from_time_t(1751630400));
    }
    TimeChecker* MakeClock(const char* name = "TimeChecker") {
        return engine::GameObject::Create(name)->AddComponent<TimeChecker>();
    }
};

TEST_F(TimeCheckerTest, FetchesThenAdvancesOneSecondPerSecondOfGameTime) {
    MakeClock();
    ASSERT_TRUE(StepUntil([] { return TimeChecker::isServerReady; }));
    // The server says 12:00:00, and the first local step has been taken by the time the ready flag
    // is seen.
    EXPECT_EQ(TimeChecker::timeNow, engine::DateTime::FromCivil(2025, 7, 4, 12, 0, 1)) << "one step right away";
    Step(600, 1.0 / 60.0);  // ten seconds
    EXPECT_EQ(TimeChecker::timeNow, engine::DateTime::FromCivil(2025, 7, 4, 12, 0, 11));

    engine::Time::SetTimeScale(0);
    Step(300, 1.0 / 60.0);
    EXPECT_EQ(TimeChecker::timeNow, engine::DateTime::FromCivil(2025, 7, 4, 12, 0, 11)) << "paused";
    engine::Time::SetTimeScale(0.5f);
    // 240 frames of 1/60 s are four seconds, and at half speed two seconds of game time: 12:00:11
    // becomes 12:00:13.
    Step(240, 1.0 / 60.0);  // four real seconds
    EXPECT_EQ(TimeChecker::timeNow, engine::DateTime::FromCivil(2025, 7, 4, 12, 0, 13));
}

TEST_F(TimeCheckerTest, AFailedFetchLeavesTheClockAsItWas) {
    auto* clock = MakeClock();
    ASSERT_TRUE(StepUntil([] { return TimeChecker::isServerReady; }));
    auto before = TimeChecker::timeNow;
    server->faults().Set("time_now/", gameserver::Fault::Http500);
    // Regaining focus starts a new fetch, which now meets the error 500. The flag servetTimeStart
    // is up while it runs and drops on failure too.
    eng().SendApplicationFocus(true);
    EXPECT_TRUE(clock->servetTimeStart);
    ASSERT_TRUE(StepUntil([&] { return !clock->servetTimeStart; }));
    EXPECT_TRUE(TimeChecker::isServerReady);
    // The number of frames the failure takes is not fixed, so the time is held between two bounds
    // instead of to an exact value.
    EXPECT_GE(TimeChecker::timeNow, before);
    EXPECT_LE(TimeChecker::timeNow.SecondsSince(before), 30.0) << "only the local steps moved it";
}

TEST_F(TimeCheckerTest, TwoFocusRegainsDuringAFetchStartOne) {
    auto* clock = MakeClock();
    // The clock has started its fetch on creation and no frame has run since, so both focus calls
    // fall within it and must add no routine.
    size_t routines = eng().routineCount();
    eng().SendApplicationFocus(true);
    eng().SendApplicationFocus(true);
    EXPECT_EQ(eng().routineCount(), routines);
    EXPECT_TRUE(clock->servetTimeStart);
}

TEST_F(TimeCheckerTest, ASecondClockLeavesAtOnceWithoutTouchingTheFirst) {
    auto* first = MakeClock();
    ASSERT_TRUE(StepUntil([] { return TimeChecker::isServerReady; }));
    size_t inFlight = engine::net::HttpClient::Instance().inFlight();
    // A handle turns false once the object is gone, where a raw pointer would dangle after the
    // step below.
    engine::Handle<engine::GameObject> second(MakeClock("TimeChecker2")->gameObject());
    EXPECT_TRUE(TimeChecker::isServerReady);
    EXPECT_EQ(engine::net::HttpClient::Instance().inFlight(), inFlight) << "the copy sent a fetch of its own";
    Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(TimeChecker::Instance.get(), first);
    auto t = TimeChecker::timeNow;
    // 120 frames are two seconds. A second clock still stepping the shared time would move it
    // further.
    Step(120, 1.0 / 60.0);
    EXPECT_EQ(TimeChecker::timeNow, t.AddSeconds(2)) << "the first keeps stepping";
}

TEST_F(TimeCheckerTest, TwoMenuLoadsLeaveOneClockAndTheFlagUp) {
    RegisterGameScenes();
    engine::SceneManager::LoadScene("Mainmenu");
    ASSERT_TRUE(StepUntil([] { return TimeChecker::isServerReady && MainmenuManager::is_daily_bonus_checked; }));
    // Other menu requests must finish first, or the count of zero at the end would say nothing
    // about the clock.
    ASSERT_TRUE(StepUntil([] { return engine::net::HttpClient::Instance().inFlight() == 0; }));
    TimeChecker* clock = eng().FindObjectOfType<TimeChecker>();
    // A clock request now would hang, and show as one in flight.
    server->faults().Set("time_now/", gameserver::Fault::Stall);
    engine::SceneManager::LoadScene("Mainmenu");
    Step();
    EXPECT_TRUE(TimeChecker::isServerReady);
    Step(5);
    EXPECT_EQ(eng().FindObjectsOfType<TimeChecker>().size(), 1u);
    // The surviving clock is the one from the first load, not a replacement made by the second.
    EXPECT_EQ(eng().FindObjectOfType<TimeChecker>(), clock);
    EXPECT_TRUE(TimeChecker::isServerReady);
    EXPECT_FALSE(clock->servetTimeStart);
    EXPECT_EQ(engine::net::HttpClient::Instance().inFlight(), 0u) << "a second clock request went out";
    server->faults().Clear("time_now/");
}

}  // namespace
