// The staggered panel effects and the small menu components: the orbit camera, keyboard paging
// through a button list, list highlights, the spinner and the self-hiding controls.
#include <cmath>

#include "GameFixture.h"
#include "input/Input.h"
#include "menu/ButtonSelectionController.h"
#include "menu/MenuUIEffect.h"
#include "menu/MouseOrbitImproved.h"
#include "menu/SelectOption.h"
#include "menu/SmallMenuComponents.h"
#include "ui/UI.h"
#include "ui/WidgetFactory.h"

namespace {

using engine::GameObject;
using engine::anim::Animator;

// Steps the menu components frame by frame and reads the outcome from their public fields,
// transforms and animator state names. StateOf gives the name of the state on layer 0, which the
// panel effect tests compare. Two fixtures hold the common start: a panel with four animated
// children, and an orbit camera on a pivot. Both end SetUp with a Step, so a test begins after the
// components' first frame. The remaining tests build their own canvas and objects, or call a
// static function without any scene.
std::string StateOf(Animator* a) { return a->GetCurrentAnimatorStateInfo(0).name; }

// The children are stored in the order they are created under the panel, and the tests rely on
// that order: children[i] is the machine whose turn comes after i others.
class MenuUIEffectTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        effect = GameObject::Create("MenuUIEffect")->AddComponent<MenuUIEffect>();
        panel = GameObject::Create("Panel");
        for (int i = 0; i < 4; ++i) {
            auto* child = GameObject::Create("Child" + std::to_string(i), panel->transform());
            children.push_back(AddPanelEffect(child, PanelEffectStyle::Pop));
        }
        // After this frame an animator that no effect has touched reads "Shown", the state the
        // tests treat as "not yet played".
        Step();
    }
    MenuUIEffect* effect = nullptr;
    GameObject* panel = nullptr;
    std::vector<Animator*> children;
};

TEST_F(MenuUIEffectTest, EntryPlaysEachMachineATenthOfASecondApart) {
    // No Step comes between this call and the two checks, so the first machine has to start inside
    // the call itself while the second still waits.
    effect->EntryEffect(panel);
    EXPECT_EQ(StateOf(children[0]), "EntryAnimation") << "the first one plays at once";
    EXPECT_EQ(StateOf(children[1]), "Shown");
    // When each machine starts, at 50 frames a second.
    std::vector<double> started(4, -1);
    started[0] = 0;
    // 40 frames of 0.02 s are 0.8 s, well over the 3 * 0.12 = 0.36 s that the three waits may
    // take. A machine that never starts keeps -1, which makes its gap negative and fails the lower
    // bound.
    for (int frame = 1; frame <= 40; ++frame) {
        Step(1, 0.02);
        for (size_t i = 1; i < 4; ++i)
            if (started[i] < 0 && StateOf(children[i]) == "EntryAnimation") started[i] = frame * 0.02;
    }
    for (size_t i = 1; i < 4; ++i) {
        // A tenth of a second is 5 frames of 0.02 s, and the upper bound allows a sixth, 0.12 s.
        // Measuring from the previous machine lets every wait be rounded up to a frame by itself;
        // the 1e-9 absorbs floating-point error in the products.
        double gap = started[i] - started[i - 1];
        // A tenth of a second of game time, seen at the first frame at or after it.
        EXPECT_GE(gap, 0.1 - 1e-9) << "machine " << i;
        EXPECT_LE(gap, 0.12 + 1e-9) << "machine " << i;
    }
    EXPECT_TRUE(panel->activeSelf());
}

TEST_F(MenuUIEffectTest, ExitShowsEachEndPoseOneFrameApartThenHidesThePanel) {
    effect->ExitEffect(panel);
    EXPECT_EQ(StateOf(children[0]), "ExitAnimation");
    // A normalized time of 1 is the end of the clip. The exit is therefore not seen playing: the
    // pose, with its scale of 0.85, is applied within the call, before any frame.
    EXPECT_FLOAT_EQ(children[0]->GetCurrentAnimatorStateInfo(0).normalizedTime, 1) << "its final pose at once";
    EXPECT_FLOAT_EQ(children[0]->transform()->localScale().x, 0.85f);
    for (int frame = 1; frame <= 3; ++frame) {
        Step();
        EXPECT_EQ(StateOf(children[static_cast<size_t>(frame)]), "ExitAnimation") << "frame " << frame;
        EXPECT_TRUE(panel->activeSelf());
    }
    // All four end poses are up by now, yet the exit still counts as running; it takes one more
    // frame to hide the panel, so the last pose is seen before it goes.
    EXPECT_TRUE(effect->IsExiting(panel));
    Step();
    EXPECT_FALSE(panel->activeSelf()) << "hidden after the fourth frame";
    EXPECT_FALSE(effect->IsExiting(panel));
}

TEST_F(MenuUIEffectTest, HiddenAndSwitchedOffMachines) {
    // A hidden panel has no machines to play.
    panel->SetActive(false);
    effect->EntryEffect(panel);
    // 0.6 s is longer than a full staggered run of four machines, so an effect wrongly queued for
    // the hidden panel would have had time to show itself.
    Step(30, 0.02);
    panel->SetActive(true);
    Step();
    for (auto* a : children) EXPECT_EQ(StateOf(a), "Shown");

    // A switched-off machine is skipped but still takes its tenth of a second.
    children[1]->SetEnabled(false);
    effect->EntryEffect(panel);
    // 7 frames are 0.14 s: past the turn of the switched-off machine, but short of the 0.2 s at
    // which the third is due.
    Step(7, 0.02);
    EXPECT_EQ(StateOf(children[1]), "Shown");
    EXPECT_EQ(StateOf(children[2]), "Shown") << "the switched-off one still took its turn";
    // Now 13 frames, 0.26 s, have passed, which covers two waits even when both are rounded up to
    // 0.12 s.
    Step(6, 0.02);
    EXPECT_EQ(StateOf(children[2]), "EntryAnimation");

    // A panel without machines hides at once.
    auto* bare = GameObject::Create("Bare");
    effect->ExitEffect(bare);
    EXPECT_FALSE(bare->activeSelf());
}

TEST_F(MenuUIEffectTest, ShowingAPanelAgainCancelsItsPendingExit) {
    effect->ExitEffect(panel);
    // The exit is one frame in, of the four it needs, so it is still pending when the entry
    // starts.
    Step();
    effect->EntryEffect(panel);
    Step(10);
    EXPECT_TRUE(panel->activeSelf());
    // A panel re-shown without an effect starts from its resting pose.
    effect->ExitEffect(panel);
    Step(5);
    ASSERT_FALSE(panel->activeSelf());
    // Activating the panel directly bypasses EntryEffect, so the scale of 1 below has to come from
    // the machines resetting themselves and not from an entry animation.
    panel->SetActive(true);
    Step();
    EXPECT_FLOAT_EQ(children[0]->transform()->localScale().x, 1);
}

class OrbitCameraTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        auto* pivot = GameObject::Create("Pivot");
        pivot->transform()->SetPosition({2, 0, 5});
        cam = GameObject::Create("GarageCam")->AddComponent<MouseOrbitImproved>();
        // The pivot is set before the first Step, after which the tests expect a camParent
        // standing at the pivot's x of 2 with the camera as its child.
        cam->pivotPoint = pivot;
        Step();
    }
    float Yaw() { return cam->ParentYaw(); }
    MouseOrbitImproved* cam = nullptr;
};

TEST_F(OrbitCameraTest, TurnsTheShortWayToAnAngleAndStopsThere) {
    ASSERT_TRUE(cam->camParent);
    EXPECT_EQ(cam->transform()->parent(), cam->camParent->transform());
    EXPECT_NEAR(cam->camParent->transform()->position().x, 2, 1e-5);
    // From 10 to 350 the short way is 20 degrees down through 0, the long way 340 up. A first
    // frame that lowers the yaw shows which one was taken.
    cam->camParent->transform()->SetLocalEulerAngles({0, 10, 0});
    cam->RotateToThisAngle(350);
    Step();
    float after = Yaw();
    EXPECT_LT(after, 10) << "through 0, not up through 180";
    Step(300);
    // Arrival is judged on whole degrees, so a yaw such as 350.4 counts as 350. The later exact
    // comparison then demands that not even the fraction moves.
    EXPECT_EQ(std::trunc(Yaw()), 350);
    float settled = Yaw();
    Step(30);
    EXPECT_EQ(Yaw(), settled) << "no more easing once the whole degrees read 350";
}

TEST_F(OrbitCameraTest, ATouchCancelsATurnAndTheIdleSpinFollows) {
    cam->RotateToThisAngle(90);
    cam->pointerEnterFun();
    EXPECT_FALSE(cam->rotateToAngle);
    cam->pointerExitFun();
    // Read with no frame since the pointer left, so the whole difference is idle spin. A turn to
    // 90 that was still running would break the 0.05 tolerance.
    float before = Yaw();
    Step(60);  // one second
    EXPECT_NEAR(Yaw() - before, 2, 0.05) << "two degrees a second";
}

TEST_F(OrbitCameraTest, ADragTurnsByTheSensitivity) {
    cam->pointerEnterFun();
    float before = Yaw();
    engine::input::Input::MouseButton(0, true, {100, 300});
    Step();
    engine::input::Input::PointerMove(0, {150, 300});
    Step();
    // 50 pixels at 0.3 are 15 degrees. One frame of idle spin adds about 0.033, more than the
    // tolerance of 0.01, so the spin has to be held during the drag.
    EXPECT_NEAR(Yaw() - before, 50 * 0.3f, 0.01);
    engine::input::Input::MouseButton(0, false, {150, 300});
    Step();
}

TEST(ButtonSelectionRules, AListOfOneStaysAtTheTop) {
    EXPECT_FLOAT_EQ(ButtonSelectionController::VerticalPositionFor(0, 1), 1);
    EXPECT_FLOAT_EQ(ButtonSelectionController::VerticalPositionFor(0, 0), 1);
    // With five entries the values fit 1 - index / (count - 1), here 1 - 2/4. For a single entry
    // that divisor is 0, so the result of 1 needs a case of its own.
    EXPECT_FLOAT_EQ(ButtonSelectionController::VerticalPositionFor(2, 5), 0.5f);
    EXPECT_FLOAT_EQ(ButtonSelectionController::VerticalPositionFor(4, 5), 0);
}

class MenuComponentsTest : public GameTest {};

TEST_F(MenuComponentsTest, TheArrowKeysPageThroughTheButtons) {
    auto* canvas = engine::ui::CreateCanvas("Canvas");
    auto* list = engine::ui::CreateScrollView("List", canvas->transform(), {{300, 200}}, {300, 600});
    for (int i = 0; i < 3; ++i)
        engine::ui::CreateButton("Entry" + std::to_string(i), list->content->transform(), {{280, 80}}, "x");
    auto* pager = list->gameObject()->AddComponent<ButtonSelectionController>();
    Step();
    EXPECT_EQ(engine::ui::EventSystem::currentSelectedGameObject()->name(), "Entry0");
    // The key is down for one frame and up for the next, so a following tap is a new press and
    // moves the index by one step at most.
    auto tap = [&](engine::input::Key k) {
        engine::input::Input::PressKey(k);
        Step();
        engine::input::Input::ReleaseKey(k);
        Step();
    };
    tap(engine::input::Key::UpArrow);
    EXPECT_EQ(pager->m_index, 0) << "the first button ignores up";
    tap(engine::input::Key::DownArrow);
    EXPECT_EQ(pager->m_index, 1);
    EXPECT_EQ(engine::ui::EventSystem::currentSelectedGameObject()->name(), "Entry1");
    // Index 1 of 3 gives 1 - 1/2.
    EXPECT_FLOAT_EQ(pager->m_verticalPosition, 0.5f);
    engine::input::Input::PressKey(engine::input::Key::UpArrow);
    engine::input::Input::PressKey(engine::input::Key::DownArrow);
    Step();
    EXPECT_EQ(pager->m_index, 1) << "both at once do nothing";
}

TEST_F(MenuComponentsTest, HighlightsSpinnerAndSelfHidingControls) {
    auto* canvas = engine::ui::CreateCanvas("Canvas");
    auto* listImage = engine::ui::CreateImage("Paints", canvas->transform(), {{200, 200}});
    auto* a = engine::ui::CreateImage("A", listImage->transform(), {{50, 50}});
    auto* lock = engine::ui::CreateImage("Locked", a->transform(), {{20, 20}}, engine::Color::red());
    auto* b = engine::ui::CreateImage("B", listImage->transform(), {{50, 50}});
    auto* select = listImage->gameObject()->AddComponent<SelectOption>();
    // Selecting B clears the alpha of its sibling A but leaves the icon nested under A;
    // ExtraSelect further down clears that nested icon too.
    select->PaintSelect(b);
    EXPECT_FLOAT_EQ(a->color.a, 0);
    EXPECT_FLOAT_EQ(lock->color.a, 1) << "lock icons stay";
    EXPECT_FLOAT_EQ(b->color.a, 1);
    select->ExtraSelect(a);
    EXPECT_FLOAT_EQ(lock->color.a, 0);
    select->selectChange(12);
    EXPECT_FLOAT_EQ(listImage->transform()->localPosition().y, 12);

    auto* spinner = GameObject::Create("Spinner")->AddComponent<RotateObject>();
    // A frame of no length lets the new component start without turning, so the angle below comes
    // from the 30 frames of 0.01 s alone.
    Step(1, 0);
    Step(30, 0.01);
    EXPECT_NEAR(spinner->transform()->localEulerAngles().z, 300, 0.5) << "-200 degrees a second: 0.3 s is -60";

    auto* popup = GameObject::Create("Popup");
    popup->AddComponent<OnDisablescript>()->AnimEnd();
    EXPECT_FALSE(popup->activeSelf());
    auto* mask = GameObject::Create("MaskButton");
    auto* camAnim = GameObject::Create("Cam")->AddComponent<MainCamAnimationController>();
    // The mask is never handed to the controller. Both objects exist before this frame, and the
    // toggles then have to reach the mask by themselves.
    Step();
    camAnim->ToggleMaskButton();
    EXPECT_FALSE(mask->activeSelf());
    camAnim->ToggleMaskButton();
    EXPECT_TRUE(mask->activeSelf());
}

}  // namespace
