// A tournament ride on the real bike is recorded from its start, across a reload of the scene,
// to the finish, where the ride text is handed over in its wrapper once a score is there.
#include <gtest/gtest.h>

#include "bike/RideFixture.h"
#include "menu/MainmenuManager.h"
#include "record/RecordJson.h"
#include "record/RideText.h"
#include "ride/TimerScript.h"

namespace {

using MC = Motorcycle_Controller;
using MM = MainmenuManager;

class TournamentRecordingTest : public RideTest {
protected:
    void SetUp() override {
        RideTest::SetUp();
        MM::gameMode = 15;
        MM::whosTurn = 2;  // the opponent's run comes second: the wrapper waits for it
        MM::opponentDetails = {{"score", "900"}, {"dispname", "rival"}};
        MM::bikePurchaseList.push_back(ShopRecord(0));
        MM::shopBikeSelected = 1;
        TimerScript::timeLeft = TimerScript::timeLeftMax = 30;
    }
    static int OpeningMarks() {
        int n = 0;
        for (const auto& m : MC::recordInputList) n += m.recordFun == -1 && m.time == 0;
        return n;
    }
};

TEST_F(TournamentRecordingTest, TheRideIsRecordedAcrossAReloadAndHandedOverAtTheFinish) {
    engine::SceneManager::LoadScene("scene5");
    Step(1, kFrame);
    Settle();
    ASSERT_TRUE(MC::recordtStarted);
    ASSERT_GE(MC::recordInputList.size(), 2u);
    EXPECT_EQ(MC::recordInputList[0].recordFun, -1);
    EXPECT_EQ(MC::recordInputList[0].time, 0);
    EXPECT_EQ(MC::recordInputList[1].recordFun, -9) << "the controller's start while recording";
    Throttle(true);
    Seconds(2);
    const size_t samplesBefore = MC::iList.size() / 5;
    EXPECT_NEAR(static_cast<double>(samplesBefore), (40 * kFrame + 2) / 0.035, 3);
    EXPECT_EQ(MC::iList.size(), MC::rotation.size());

    // The scene opened again during the recording (as a crash's reload does).
    Throttle(false);
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().buildIndex());
    Step(1, kFrame);
    Settle();
    EXPECT_TRUE(MC::recordtStarted);
    EXPECT_GT(MC::iList.size() / 5, samplesBefore) << "the same recording goes on";
    EXPECT_EQ(OpeningMarks(), 1) << "no second opening mark";

    // A wheelie with a trick, then the finish.
    Throttle(true);
    Seconds(1);
    Lean(-1);
    for (int f = 0; f < 120 && mc->TrickNo() != 0; ++f) Step(1, kFrame);
    SetKey(engine::input::Key::J, true);
    Seconds(0.5);
    SetKey(engine::input::Key::J, false);
    Lean(0);
    Throttle(false);
    const size_t marksAtFinish = MC::recordInputList.size();
    const size_t samplesAtFinish = MC::iList.size() / 5;
    Motorcycle_Controller::score = 1234;
    BodyTrigger::runEnd = true;
    for (int f = 0; f < 120 && MM::onlineRecordData.empty(); ++f) Step(1, kFrame);
    ASSERT_FALSE(MM::onlineRecordData.empty()) << "the wrapper waits for the opponent's run";
    EXPECT_FALSE(MC::recordtStarted);
    EXPECT_TRUE(MC::iList.empty() && MC::recordInputList.empty());

    auto wrapper = nlohmann::json::parse(MM::onlineRecordData, nullptr, false);
    ASSERT_TRUE(wrapper.is_object());
    EXPECT_EQ(wrapper["mode"], 0);
    EXPECT_EQ(MM::onlineRecordData.rfind("{\"jsondata\" :[[", 0), 0u);
    auto ride = RideText::Read(wrapper["jsondata"]);
    EXPECT_FALSE(ride.problems.any()) << ride.problems.Describe();
    EXPECT_GE(ride.samples.size(), samplesAtFinish);
    EXPECT_GE(ride.marks.size(), marksAtFinish);
    bool trick = false;
    for (const auto& m : ride.marks) trick = trick || m.recordFun > 0;
    EXPECT_TRUE(trick) << "the trick is marked";
    // The ride is where the bike rode: from the start line on, and back to it after the reload.
    float furthest = -1e9f;
    for (const auto& s : ride.samples) furthest = std::max(furthest, s.position[0].x);
    EXPECT_NEAR(ride.samples.front().position[0].x, BodyTrigger::kStartLine, 2);
    EXPECT_GT(furthest, BodyTrigger::kStartLine + 5);
    bool backAtStart = false;
    for (size_t k = samplesBefore; k < ride.samples.size(); ++k)
        backAtStart = backAtStart || std::fabs(ride.samples[k].position[0].x - BodyTrigger::kStartLine) < 2;
    EXPECT_TRUE(backAtStart);

    const std::string handedOver = MM::onlineRecordData;
    Step(30, kFrame);
    EXPECT_EQ(MM::onlineRecordData, handedOver) << "the finish is processed once";
}

}  // namespace
