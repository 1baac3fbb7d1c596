// The trick catalogue behind the menu's TRICKS button, as the player uses it: the camera goes
// to the stage with the demo bike and comes back on the way out, the entries the player's
// progress opens show white, an entry plays its chain on the demo rider's own trick states,
// and the camera button steps the view round the rider.
#include <gtest/gtest.h>

#include "anim/Animator.h"
#include "menu/MenuSceneFixture.h"
#include "ride/StoryModeScript.h"
#include "ride/TricksDemo.h"
#include "ride/tricks_New.h"
#include "ui/Image.h"

using engine::GameObject;
using engine::Vector3;

namespace {

class TrickCatalogueTest : public MenuSceneTest {
protected:
    void Open() {
        ASSERT_NO_FATAL_FAILURE(LoadMenu());
        restPose = menu->mainCam->transform()->position();
        ASSERT_TRUE(Click("TricksButton"));
        ASSERT_TRUE(Shown(menu->trickCanvas));
        demo = menu->bikeFroTrickDemo->GetComponent<TricksDemo>();
        ASSERT_NE(demo, nullptr);
        ASSERT_NE(demo->playerAnimator, nullptr) << "the demo bike carries a rider";
    }
    engine::Color Stripe(int entry) {
        return Object("TrickEntry" + std::to_string(entry))->transform()->Find("0")->gameObject()->GetComponent<engine::ui::Image>()->color;
    }
    std::string State() const { return demo->playerAnimator->GetCurrentAnimatorStateInfo(0).name; }

    Vector3 restPose;
    TricksDemo* demo = nullptr;
};

TEST_F(TrickCatalogueTest, TheStageTakesTheCameraAndEntriesOpenByProgress) {
    StoryModeScript::runNo = 3;
    MainmenuManager::chalengeComplete = 4;
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_EQ(menu->mainCam->transform()->position(), tricks_New::kCameraAt);
    EXPECT_TRUE(menu->bikeFroTrickDemo->activeInHierarchy());
    EXPECT_EQ(menu->bikeFroTrickDemo->transform()->position(), tricks_New::kBikeAt);

    // Stander (run 0), the flamingo chain (run 3), Christ pose (2 beaten), surfer and superman
    // (4 beaten) are open; the leg over (run 4) and the no hander (8 beaten) on are not.
    const bool open[] = {true, true, false, true, true, true, false, false, false, false, false};
    for (int k = 0; k < 11; ++k) EXPECT_EQ(Stripe(k) == engine::Color(1, 1, 1, 1), open[k]) << "entry " << k;

    ASSERT_TRUE(Click("BackButton"));
    EXPECT_FALSE(Shown(menu->trickCanvas));
    EXPECT_FALSE(menu->bikeFroTrickDemo->activeInHierarchy());
    EXPECT_EQ(menu->mainCam->transform()->position(), restPose) << "the camera is given back";
}

TEST_F(TrickCatalogueTest, AnEntryPlaysItsChainOnTheDemoRidersTrickStates) {
    ASSERT_NO_FATAL_FAILURE(Open());
    // The seat kneel and high tower entry: tree 0, 2, 12, 13, a trick a second, in a wheelie.
    ASSERT_TRUE(engine::ui::Tap("TrickPlay7"));
    Step(30);
    EXPECT_NEAR(menu->bikeFroTrickDemo->transform()->localEulerAngles().z, 63, 1e-3f) << "up in a wheelie";
    EXPECT_TRUE(Shown("Playing7"));
    EXPECT_TRUE(Shown("Highlight7"));
    std::vector<std::string> states;
    for (int s = 0; s < 4; ++s) {
        states.push_back(State());
        Step(60);
    }
    EXPECT_EQ(states, (std::vector<std::string>{"riding", "stander", "seat_kneel", "high_tower"}));

    // Another entry takes over: its own group and highlight, the other's hidden.
    ASSERT_TRUE(engine::ui::Tap("TrickPlay3"));
    Step(90);
    EXPECT_EQ(State(), "christ_pose");
    EXPECT_FALSE(Shown("Playing7"));
    EXPECT_TRUE(Shown("Playing3"));
    EXPECT_FALSE(Shown("Highlight7"));
    EXPECT_NEAR(menu->bikeFroTrickDemo->transform()->localEulerAngles().z, 0, 1e-3f) << "rolling on both wheels";
}

TEST_F(TrickCatalogueTest, TheCameraButtonStepsTheViewRoundTheRider) {
    ASSERT_NO_FATAL_FAILURE(Open());
    const Vector3 bike = menu->bikeFroTrickDemo->transform()->position();
    std::vector<Vector3> seen;
    for (int press = 0; press < 3; ++press) {
        ASSERT_TRUE(Click("CamButton"));
        Step(60);  // past the blend
        const Vector3 at = menu->mainCam->transform()->position();
        EXPECT_LT(Vector3::Distance(at, bike), 1.2f) << "press " << press << ": close to the rider";
        for (const Vector3& before : seen) EXPECT_GT(Vector3::Distance(at, before), 0.1f) << "press " << press << ": a new view";
        seen.push_back(at);
    }
    ASSERT_TRUE(Click("BackButton"));
    EXPECT_EQ(menu->mainCam->transform()->position(), restPose);
}

}  // namespace
