// The trick demonstrations: the catalogue plays its trees one trick per real second on the
// demo rider with the combo badge counting, its entries unlock by progress and its buttons
// highlight their groups; the preview stage borrows the gameplay camera and gives it back; the
// scrub tool plays the climb onto the seat by two held buttons.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "anim/Animator.h"
#include "menu/ChildLookup.h"
#include "menu/MainmenuManager.h"
#include "ride/StoryModeScript.h"
#include "ride/TestControlAnimator.h"
#include "ride/TricksDemo.h"
#include "ride/tricks_New.h"
#include "ui/Image.h"
#include "ui/EventSystem.h"
#include "ui/WidgetFactory.h"

using engine::GameObject;

namespace {

// A state machine with the rider's parameter, one empty state per trick and the climb.
std::shared_ptr<engine::anim::AnimatorController> RiderLike() {
    auto ctl = std::make_shared<engine::anim::AnimatorController>();
    ctl->name = "RiderLike";
    // The parameter starts at -1, the value StopAnimation also leaves behind, so a rider that has
    // not been given a trick reads as neutral.
    ctl->parameters = {{"TrickNo", -1}};
    engine::anim::AnimatorLayer layer;
    auto climb = std::make_shared<engine::anim::AnimationClip>();
    climb->name = "climb";
    // One second long, so the 60 steps the scrub test waits for are enough to cross the whole clip
    // in either direction.
    climb->SetLength(1);
    layer.states = {{"neutral", nullptr, 1}, {"jumpToSeatStander", climb, 1}};
    ctl->layers.push_back(layer);
    return ctl;
}

// Builds the smallest scene the demo needs: a bike with the rider as its child, the demo on the
// bike, and a canvas with the badge and one play button. The demo is wired by hand through its
// public fields, so a new reference it depends on has to be set in SetUp too.
class TricksDemoTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::Engine::BuildScope scope;
        bike = GameObject::Create("bikeFroTrickDemo");
        rider = GameObject::Create("Player", bike->transform())->AddComponent<engine::anim::Animator>();
        rider->SetController(RiderLike());
        demo = bike->AddComponent<TricksDemo>();
        demo->playerAnimator = rider;
        auto* canvas = engine::ui::CreateCanvas("trickCanvas");
        demo->trickCanvas = canvas->gameObject();
        demo->comboShowUI = engine::ui::CreateImage("ComboBadge", canvas->transform(), {{80, 80}});
        // The pixels are all alike; only the texture object tells one badge from another, which is
        // what ShownCombo compares.
        for (int k = 0; k < 12; ++k)
            demo->comboImgs.push_back(std::make_shared<engine::render::Texture>(1, 1, std::vector<uint8_t>(4, 255), "badge" + std::to_string(k)));
        // Index 0 is the idle icon and index 1 the playing one. They reuse badge textures, which
        // does no harm because the button and the badge are separate images.
        demo->playingImg = {demo->comboImgs[0], demo->comboImgs[1]};
        button = engine::ui::CreateImage("PlayButton", canvas->transform(), {{80, 80}});
        group = GameObject::Create("Group");
    }

    // Turns the badge's sprite back into a number. Entry k stands for k + 1 and the last entry for
    // the empty badge, so comboImgs[2] gives 3 and comboImgs[11] gives 0; -1 means the sprite is
    // none of them.
    int ShownCombo() const {
        for (size_t k = 0; k < demo->comboImgs.size(); ++k)
            if (demo->comboShowUI->sprite == demo->comboImgs[k]) return k + 1 == demo->comboImgs.size() ? 0 : static_cast<int>(k) + 1;
        return -1;
    }

    // Plays the range and samples "TrickNo" and the badge once per real second, mid-second.
    std::vector<std::pair<int, int>> Play(int start, int end, float timeScale = 1) {
        engine::Time::SetTimeScale(timeScale);
        demo->AnimStartId(start);
        demo->AnimEndId(end);
        // The play call receives only the group, and nothing else hands the demo this button, so
        // it has to be the selected object beforehand for its icon to change.
        engine::ui::EventSystem::SetSelectedGameObject(button->gameObject());
        demo->AnimPlayFromStratToEnd(group->transform());
        std::vector<std::pair<int, int>> seen;
        // Half a second in, so the samples fall at 0.5, 1.5, 2.5 and so on, well away from the
        // moment one trick gives way to the next.
        Step(30);
        // Twelve samples outlast the longest case of seven tricks, so the range has ended by the
        // time the caller checks animStartId, endACombo and the icon.
        for (int s = 0; s < 12; ++s) {
            seen.emplace_back(rider->GetInteger("TrickNo"), ShownCombo());
            Step(60);
        }
        return seen;
    }

    GameObject* bike = nullptr;
    GameObject* group = nullptr;
    engine::anim::Animator* rider = nullptr;
    TricksDemo* demo = nullptr;
    engine::ui::Image* button = nullptr;
};

TEST_F(TricksDemoTest, ARangePlaysItsTreesOneTrickPerRealSecondWithTheBadgeCounting) {
    struct Case {
        int start, end;
        float timeScale;
        std::vector<int> tricks;  // a second each
        std::vector<int> combo;   // the badge meanwhile
    };
    // In trees 0 to 1 the count runs on across the tree boundary, from 3 to 4, and trick 3 coming
    // round again leaves it at 5. Tree 4 likewise stays at 2 when trick 0 returns. Opening with
    // trick 0 shows an empty badge, while opening with -1 shows 1.
    const Case cases[] = {
        {0, 1, 1, {0, 1, 3, 4, 5, 7, 3}, {0, 1, 2, 3, 4, 5, 5}},
        {4, 4, 1, {0, 2, 7, 0, 18}, {0, 1, 2, 2, 3}},
        {10, 10, 0, {-1, 22}, {1, 2}},  // -1 counts; a paused game still shows the tricks
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + ".." + std::to_string(c.end));
        // Clears what the previous case left, so each range starts counting from an empty badge.
        demo->StopAnimation();
        auto seen = Play(c.start, c.end, c.timeScale);
        // The loop is bounded by tricks but also indexes combo, so both lists of a case must have
        // the same length, and no more than the twelve entries Play returns.
        for (size_t i = 0; i < c.tricks.size(); ++i) {
            EXPECT_EQ(seen[i].first, c.tricks[i]) << "second " << i;
            EXPECT_EQ(seen[i].second, c.combo[i]) << "second " << i;
        }
        // The start id doubles as the cursor: it moves on as trees finish, so 0..1 ends at 2.
        // Playing a range again therefore means setting the start again, as Play does.
        EXPECT_EQ(demo->animStartId, c.end + 1) << "one past the last tree";
        EXPECT_TRUE(demo->endACombo);
        EXPECT_EQ(button->sprite, demo->playingImg[0]) << "the icon is back to idle";
    }
    // The last case leaves the time scale at 0, and it is set through a static call rather than on
    // the fixture, so it has to be put back here.
    engine::Time::SetTimeScale(1);
}

TEST_F(TricksDemoTest, TheIconShowsPlayingUntilTheLastTreeAndTheBikeTipsForTheFirstTrick) {
    demo->AnimStartId(0);
    demo->AnimEndId(1);
    engine::ui::EventSystem::SetSelectedGameObject(button->gameObject());
    demo->AnimPlayFromStratToEnd(group->transform());
    // Read without a single step in between, so the tilt must be applied inside the play call
    // itself.
    EXPECT_NEAR(bike->transform()->localEulerAngles().z, 63, 1e-3f) << "tree 0 starts in a wheelie";
    EXPECT_TRUE(group->activeSelf());
    // Five seconds lie beyond the four tricks of tree 0 and inside tree 1, so the icon must not
    // fall back to idle between trees.
    Step(60 * 5);  // past the first tree (four tricks)
    EXPECT_EQ(button->sprite, demo->playingImg[1]);
    Step(60 * 4);
    EXPECT_EQ(button->sprite, demo->playingImg[0]);

    // Stopping: neutral, empty badge; the menu scene alone turns the bike back level.
    demo->StopAnimation();
    EXPECT_EQ(rider->GetInteger("TrickNo"), -1);
    EXPECT_EQ(ShownCombo(), 0);
    EXPECT_TRUE(demo->comboTree.empty());
}

TEST_F(TricksDemoTest, EntriesUnlockByStoryRunsUpToFourAndByChallengersBeaten) {
    // Builds one catalogue entry: a holder with a marker child carrying the looked-up name, an
    // icon whose name is a number and a label whose name is not. All start grey, and the numbered
    // icon is returned because it is the one that should turn white.
    auto entry = [&](const std::string& name) {
        auto* holder = engine::ui::CreateRect(name + "_entry", demo->trickCanvas->transform(), {{100, 40}})->gameObject();
        GameObject::Create(name, holder->transform());
        auto* icon = engine::ui::CreateImage("7", holder->transform(), {{20, 20}}, {0.3f, 0.3f, 0.3f, 1});
        engine::ui::CreateImage("label", holder->transform(), {{20, 20}}, {0.3f, 0.3f, 0.3f, 1});
        return icon;
    };
    std::map<std::string, engine::ui::Image*> icons;
    // Run 5 lies above the cap of four, so it has to stay grey even with nine runs done. Challenge
    // j opens once j challengers are beaten, which leaves challenge 0 open from the start.
    for (int i = 0; i <= 5; ++i) icons["watch_run" + std::to_string(i)] = entry("watch_run" + std::to_string(i));
    for (int j = 0; j <= 3; ++j) icons["watch_challenge" + std::to_string(j)] = entry("watch_challenge" + std::to_string(j));
    struct Case {
        int runNo, challengers;
        std::vector<std::string> white;
    };
    const Case cases[] = {
        {9, 0, {"watch_run0", "watch_run1", "watch_run2", "watch_run3", "watch_run4", "watch_challenge0"}},
        {1, 2, {"watch_run0", "watch_run1", "watch_challenge0", "watch_challenge1", "watch_challenge2"}},
    };
    for (const Case& c : cases) {
        // The second case unlocks fewer runs than the first, so white left over from the first
        // would be taken for an unlock.
        for (auto& [name, img] : icons) img->color = {0.3f, 0.3f, 0.3f, 1};
        StoryModeScript::runNo = c.runNo;
        MainmenuManager::chalengeComplete = c.challengers;
        demo->setLock();
        for (auto& [name, img] : icons) {
            const bool white = std::find(c.white.begin(), c.white.end(), name) != c.white.end();
            EXPECT_EQ(img->color == engine::Color(1, 1, 1, 1), white) << name << " run " << c.runNo;
        }
    }
    // Only the numbered children turn white.
    auto* label = getChildObject(demo->trickCanvas, "watch_run0_entry")->transform()->Find("label");
    EXPECT_NE(label->gameObject()->GetComponent<engine::ui::Image>()->color, engine::Color(1, 1, 1, 1));
}

TEST_F(TricksDemoTest, ButtonsHighlightTheirGroup) {
    for (int i = 0; i < 10; ++i) demo->trickIndicators.push_back(GameObject::Create("marker" + std::to_string(i)));
    // The pairs follow no formula. Button 12 has no marker and comes last on purpose: the one
    // shown for button 17 must then be hidden as well.
    const std::pair<int, int> cases[] = {{3, 6}, {4, 7}, {5, 8}, {6, 9}, {7, 4}, {8, 5}, {9, 2}, {10, 0}, {11, 1}, {17, 3}, {12, -1}};
    for (auto [id, shown] : cases) {
        demo->switchBg(id);
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(demo->trickIndicators[static_cast<size_t>(i)]->activeSelf(), i == shown) << "button " << id << " marker " << i;
    }
}

TEST_F(TricksDemoTest, ThePreviewBorrowsTheCameraAndStepsThroughItsThreeViews) {
    auto* cam = GameObject::Create("Main Camera");
    cam->transform()->SetPosition({3, 4, -10});
    auto* panel = GameObject::Create("tricksPreview");
    // Kept inactive while it is wired, so that activating it below finds the camera, bike and
    // views already in place.
    panel->SetActive(false);
    auto* preview = panel->AddComponent<tricks_New>();
    preview->gameplayCamera = cam->transform();
    preview->demoBike = bike;
    preview->camParent = GameObject::Create("camParent", panel->transform());
    for (int i = 0; i < 3; ++i) GameObject::Create("cam" + std::to_string(i), preview->camParent->transform())->SetActive(false);
    bike->SetActive(false);

    panel->SetActive(true);
    Step();
    EXPECT_EQ(cam->transform()->position(), tricks_New::kCameraAt);
    EXPECT_TRUE(bike->activeSelf());
    EXPECT_EQ(bike->transform()->position(), tricks_New::kBikeAt);
    EXPECT_NEAR(bike->transform()->localEulerAngles().z, 63, 1e-3f);
    EXPECT_EQ(preview->CurrentcamNo, -1);
    std::vector<int> order;
    for (int press = 0; press < 3; ++press) {
        // Only views that go from hidden to shown are recorded, so a press that switched on two
        // views would make the list too long and fail.
        std::vector<bool> before;
        for (int i = 0; i < 3; ++i) before.push_back(preview->camParent->transform()->GetChild(i)->gameObject()->activeSelf());
        preview->CamChanged();
        for (int i = 0; i < 3; ++i)
            if (!before[static_cast<size_t>(i)] && preview->camParent->transform()->GetChild(i)->gameObject()->activeSelf())
                order.push_back(i);
    }
    // The first press goes to view 1, not view 0; the third wraps round.
    EXPECT_EQ(order, (std::vector<int>{1, 2, 0}));

    panel->SetActive(false);
    EXPECT_FALSE(bike->activeSelf());
    EXPECT_EQ(cam->transform()->position(), (engine::Vector3{3, 4, -10}));
}

TEST_F(TricksDemoTest, TheScrubToolPlaysTheClimbForwardWhileHeldAndBackWhenLetGo) {
    rider->SetInteger("TrickNo", 99);  // no trick's transition takes the state machine away
    auto* scrub = rider->gameObject()->AddComponent<TestControlAnimator>();
    scrub->anim = rider;
    rider->Play("jumpToSeatStander", 0, 0);
    Step();
    // With neither button used the tool holds the clip still, so the climb moves only through Up
    // and Down.
    EXPECT_EQ(rider->speed(), 0);
    // One call is enough to keep the clip running: the test steps a full second without calling Up
    // again. The upper bound of 1.0 below also requires it to stop at the end instead of running
    // past it.
    scrub->Up();
    Step(60);
    const float up = rider->GetCurrentAnimatorStateInfo(0).normalizedTime;
    EXPECT_EQ(rider->GetCurrentAnimatorStateInfo(0).name, "jumpToSeatStander");
    EXPECT_GT(up, 0.8f);
    EXPECT_LE(up, 1.0f);
    scrub->Down();
    Step(60);
    EXPECT_LT(rider->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.2f);
}

}  // namespace
