// Every ride map ridden from the start line to the finish on the default bike (the starter a new
// account owns), as a story run, by a plain rider: throttle held, leaning against the pitch. The
// ride must reach the finish without a crash, and the finish panel must come up with a result to
// upload. The early story runs, which finish at a checkpoint, end there.
#include <gtest/gtest.h>

#include "bike/RideFixture.h"
#include "bike/SceneLookup.h"
#include "menu/MainmenuManager.h"
#include "ride/StoryModeScript.h"
#include "ride/Track.h"

namespace {

class PlainRider : public RideTest {
protected:
    // A plain rider: full throttle; when the front wheel climbs too high he leans forward (and
    // eases off the gas if it goes on climbing), in the air he leans back when the nose drops.
    // Rides until the finish or the budget of game time runs out.
    void RideToTheFinish(double budget) {
        Throttle(true);
        bool crashedBefore = false;
        Motorcycle_Controller* riding = mc;
        for (double t = 0; t < budget && !BodyTrigger::finish; t += 0.05) {
            if (mc && mc->body) {
                const bool airborne = !mc->onGround && !mc->frontWheelDown;
                const float pitch = Pitch();
                Lean(pitch > 20 ? 1.0f : airborne && pitch < -6 ? -1.0f : 0.0f);
                Throttle(pitch < 30);
            }
            Seconds(0.05);
            if (Motorcycle_Controller::crash && !crashedBefore) {
                ++crashes;
                if (mc && mc->body && firstCrashX.empty()) firstCrashX = fmt::format("{:.0f}", X());
            }
            crashedBefore = Motorcycle_Controller::crash;
            if (mc != riding && mc && mc->body) {
                // The crash reloaded the scene: the rider takes the throttle again on the new bike.
                riding = mc;
                Throttle(false);
                Step(1, kFrame);
                Throttle(true);
            }
        }
        Throttle(false);
    }
    void Launch(const char* scene, int runNo) {
        crashes = 0;
        firstCrashX.clear();
        MainmenuManager::gameMode = 10;
        StoryModeScript::runNo = runNo;
        auto starter = ShopRecord(0);
        ASSERT_NE(starter, nullptr);
        MainmenuManager::bikePurchaseList.push_back(starter);
        MainmenuManager::shopBikeSelected = 1;  // as the menu's first start leaves it
        engine::SceneManager::LoadScene(scene);
        Step(1, kFrame);
        Settle();
        EXPECT_EQ(LoderClass::bikeObj, starter) << "the owned starter bike rides";
    }
    int crashes = 0;
    std::string firstCrashX;
};

class MapRideTest : public PlainRider, public ::testing::WithParamInterface<const char*> {};

TEST_P(MapRideTest, TheDefaultBikeRidesToTheFinish) {
    const char* scene = GetParam();
    auto track = TrackData::Load(scene);
    ASSERT_TRUE(track.has_value());
    Launch(scene, 30);  // a late story run finishes at the map's own finish line
    const float startX = X();
    EXPECT_NEAR(startX, BodyTrigger::kStartLine, 2.0f);
    RideToTheFinish((track->FinishX() - startX) / 6.0 + 20);
    ASSERT_TRUE(BodyTrigger::finish) << scene << ": stuck at x " << (mc && mc->body ? X() : 0) << " after " << crashes
                                     << " crashes";
    EXPECT_EQ(crashes, 0) << scene << " should ride clean; first crash at x " << firstCrashX;
    Seconds(0.2);
    mc = Controller();
    ASSERT_NE(mc, nullptr);
    EXPECT_TRUE(mc->finishYet);
    EXPECT_FALSE(mc->hashString.empty()) << "a finished story run has a result to upload";
    EXPECT_FALSE(MainmenuManager::continueStory) << "the menu waits for the upload";
    engine::GameObject* finish = FindSceneObject("FinishUI");
    ASSERT_NE(finish, nullptr);
    EXPECT_TRUE(finish->activeInHierarchy());
}

// The early story runs finish at a checkpoint: the run ends there, under the finish arch, with
// the progress at 100 % just as the line is crossed.
class ShortStoryRunTest : public PlainRider {};

TEST_F(ShortStoryRunTest, StoryRunsEndAtTheirTaggedCheckpoint) {
    struct Case {
        int runNo;
        const char* finish;
    };
    for (Case c : {Case{5, "checkpont7"}, Case{20, "checkpont10"}}) {
        SCOPED_TRACE(c.finish);
        ResetAllClassState();
        Launch("scene1", c.runNo);
        const float finishX = FindSceneObject(c.finish)->transform()->position().x;
        EXPECT_FLOAT_EQ(FindSceneObject("FinishArch")->transform()->position().x, finishX);
        RideToTheFinish((finishX - X()) / 6.0 + 20);
        ASSERT_TRUE(BodyTrigger::finish) << "stuck at x " << X();
        mc = Controller();
        ASSERT_NE(mc, nullptr);
        EXPECT_NEAR(X(), finishX, 3.0f) << "the run ended at its finish line";
        EXPECT_GE(mc->mapPrgressValue, 99) << "the progress reached its end there";
        EXPECT_EQ(crashes, 0) << "first crash at x " << firstCrashX;
    }
}

INSTANTIATE_TEST_SUITE_P(Maps, MapRideTest,
                         ::testing::Values("scene1", "scene2", "scene3", "scene4", "scene5", "scene6", "scene7"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
