// The ride controls: the handlers of the on-screen buttons, the clutch and the per-frame input
// reading. They only write the control state; the physics step and the frame act on it.
#include "bike/Motorcycle_Controller.h"
#include "bike/RigidbodyRideBodies.h"
#include "bike/SceneLookup.h"
#include "input/Input.h"

using engine::input::Input;
using engine::input::Key;

// Turns input into the flags that the rest of the controller reads, such as throttleON, brake,
// left and right. On mobile, ReadControls takes only the tilt, so throttle and brakes come from
// the button handlers; otherwise it polls keys and gamepad and calls some of the same handlers.
// Several handlers also move the tutorial on: the step in tutSteps decides whether a press
// advances it, hides the grey panel or restarts stopped time. Tricks 20 and 21 block the throttle
// and front brake handlers.
void Motorcycle_Controller::ThrottleButtonPressed() {
    LessonThrottlePressed();
    if (trickChange == 20 || trickChange == 21) {
        throttleON = false;
        return;
    }
    throttleON = true;
    if (tutorialOn && (tutSteps == 1 || tutSteps == 6)) {
        ++tutSteps;
        DisableGrayPanel();
    }
}

void Motorcycle_Controller::FrontBreakButtonPressed() {
    if (trickChange == 20 || trickChange == 21) return;
    frontBreakON = true;
    // Step 7 moves to 8 on this press. Step 9 stays as it is and only gets normal time and a clear
    // screen back.
    if (tutorialOn && tutSteps == 7) {
        tutSteps = 8;
        DisableGrayPanel();
    } else if (tutorialOn && tutSteps == 9) {
        engine::Time::SetTimeScale(1);
        DisableGrayPanel();
    }
}

void Motorcycle_Controller::BreakFunction(bool brakeStatus) {
    if (trickChange == 20) return;
    brake = brakeStatus;
    const float ts = engine::Time::timeScale();
    // The tutorial holds time at 0 or 0.25 while it waits for the brake at step 3. At normal speed
    // this block is skipped, so an ordinary brake press only sets the flag.
    if (tutSteps == 3 && (ts == 0 || ts == 0.25f)) {
        engine::Time::SetTimeScale(1);
        inBreak = true;
        if (RideBalance::Between(bodyZRot, 58, 64) && rearWheel)
            rearWheel->AddTorque({0, 0, speed * 0.1f * 100 * engine::Time::deltaTime()}, engine::physics::ForceMode::Impulse);
    }
}

void Motorcycle_Controller::Clutch() {
    auto b = Bodies();
    // The balance rules get the controller itself and change its state directly; the last argument
    // only says whether the scene has an object named "quad".
    RideBalance::ClutchPressed(*this, b, FindSceneObject("quad") != nullptr);
}

void Motorcycle_Controller::ClutchRelease() {
    auto b = Bodies();
    RideBalance::ClutchReleased(*this, b, engine::Time::deltaTime());
}

void Motorcycle_Controller::ResumeAndReleaseButtons() {
    // Time must be back to 1 before BreakFunction(false) below, because at scale 0 or 0.25 in step
    // 3 that call would count as the awaited brake press and set inBreak.
    engine::Time::SetTimeScale(1);
    frontBreakON = false;
    throttleON = false;
    ActionOneReleased();
    ActionTwoReleased();
    ActionFourReleased();
    BreakFunction(false);
}

void Motorcycle_Controller::ReadKeyboardActions() {
    // GetKeyDown and GetKeyUp fire only in the frame of the change, so a held key starts its
    // action once. Releasing either key of a pair releases the action.
    if (Input::GetKeyDown(Key::I) || Input::GetKeyDown(Key::Alpha1)) ActionOnePressed();
    if (Input::GetKeyDown(Key::L) || Input::GetKeyDown(Key::Alpha2)) ActionTwoPressed();
    if (Input::GetKeyDown(Key::J) || Input::GetKeyDown(Key::Alpha4)) ActionFourPressed();
    if (Input::GetKeyUp(Key::I) || Input::GetKeyUp(Key::Alpha1)) ActionOneReleased();
    if (Input::GetKeyUp(Key::L) || Input::GetKeyUp(Key::Alpha2)) ActionTwoReleased();
    if (Input::GetKeyUp(Key::J) || Input::GetKeyUp(Key::Alpha4)) ActionFourReleased();
    if (Input::GetKeyDown(Key::C)) Clutch();
    if (Input::GetKeyUp(Key::C)) ClutchRelease();
}

void Motorcycle_Controller::ReadControls() {
    const float p = bodyZRot;
    if (forMobile) {
        // Cleared on each read, so a tilt between -0.3 and 0.3 leaves both leans off.
        left = right = false;
        if (usingAccelerometer) {
            const float tilt = Input::acceleration().x;
            if (tilt > 0.3f) {
                if (tutorialOn && tutSteps == 7) {
                    TutorialMsgs(9);
                    ShowHint(7, false);
                    ShowHint(4, true);
                }
                // The lean is refused once the bike is already far over that way: a tilt of 0.4 at
                // angle 310 leaves right false, while at angle 20 it sets it.
                if (!RideBalance::Between(p, 300, 330)) right = true;
            } else if (tilt < -0.3f) {
                if (tutorialOn && tutSteps == 2) {
                    TutorialMsgs(2);
                    ShowHint(1, false);
                    engine::Time::SetTimeScale(1);
                    if (tapAnim) tapAnim->SetActive(true);
                }
                if (!RideBalance::Between(p, 58, 120)) left = true;
            }
        }
        return;
    }
    ReadKeyboardActions();
    if (is_allow_wheele && !clutchActive) {
        const float h = Input::GetAxis("Horizontal");
        right = h > 0 && !RideBalance::Between(p, 300, 330);
        left = h < 0 && !RideBalance::Between(p, 58, 100);
    }
    // Called on each read while the input is held. The tutorial still advances once per hold,
    // since step 1 becomes 2 and 6 becomes 7, and neither result is a step the handler advances.
    if (Input::GetAxis("Vertical") > 0 || Input::GetGamepadButton(2)) ThrottleButtonPressed();
    else throttleON = false;
    brake = Input::GetAxis("Vertical") < 0 || Input::GetGamepadButton(1);
}
