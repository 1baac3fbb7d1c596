// The guided lesson inside a ride on "scene1": the wheelie lesson (power band, lift, hold, the
// three action tricks; steps 0 to 5) and the stoppie lesson (top speed, lean forward, brake into
// a stoppie, land; steps 6 to 9). The step counter tutSteps is class-level, so a crash's scene
// reload keeps it; the controller's own state (lights, timers) starts afresh with the reload.
//
// Every step shows a localised message, hints and a smiley rating of the wheelie, and the
// on-screen controls appear stage by stage. The lesson ends by raising the run-end request;
// the body trigger then shows the lesson's finish screen.
#include <algorithm>
#include <memory>

#include "Localisation/LocalisationSystem.h"
#include "bike/BlinkAnimation.h"
#include "bike/BodyTrigger.h"
#include "bike/LessonRules.h"
#include "bike/Motorcycle_Controller.h"
#include "bike/SceneLookup.h"
#include "menu/MainmenuManager.h"
#include "menu/analytics_manager.h"
#include "ride/GamePlayManager.h"
#include "ride/StoryModeScript.h"
#include "ui/Graphic.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "ui/WidgetRect.h"
#include "ui/tween/Tween.h"

using engine::GameObject;
using RideBalance::Between;
namespace ui = engine::ui;

namespace {

void Show(GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

GameObject* Child(GameObject* go, int i) {
    if (!go || i < 0 || i >= static_cast<int>(go->transform()->childCount())) return nullptr;
    return go->transform()->GetChild(static_cast<size_t>(i))->gameObject();
}

void SetTextEnabled(std::string_view name, bool on) {
    if (auto* t = FindSceneComponent<ui::Text>(name)) t->SetEnabled(on);
}

bool FirstStoryRide() { return MainmenuManager::gameMode == 10 && StoryModeScript::runNo == 0; }

void SetTimeScale1() { engine::Time::SetTimeScale(1); }

// The action buttons whose prompts the trick stage asks to be answered.
constexpr const char* kLessonTricks[] = {"Action1", "Action2", "Action4"};

bool Blinking(GameObject* go) {
    auto* blink = go ? go->GetComponent<BlinkAnimation>() : nullptr;
    return blink && blink->enabled();
}

void StopBlinking(GameObject* go) {
    if (!go) return;
    if (auto* blink = go->GetComponent<BlinkAnimation>()) blink->SetEnabled(false);
    if (auto* outline = go->GetComponent<ui::Outline>()) outline->SetEnabled(false);
    go->transform()->SetLocalScale({1, 1, 1});
}

}  // namespace

// --- messages and panel ----------------------------------------------------------------------------

void Motorcycle_Controller::TutorialMsgs(int msgCounter) {
    // Message 11 only starts the world again after a crash.
    if (msgCounter == 11) {
        SetTimeScale1();
        return;
    }
    // The wheelie lesson keeps its own prompt where a too-fast warning would go.
    if (msgCounter == 8 && tutorial_mode == 0) return;
    if (msgCounter < 0 || msgCounter >= static_cast<int>(turorialMsgs.size())) return;
    Show(tapAnim, false);
    Show(breakHoldAnim, false);
    if (tutorialText) tutorialText->gameObject()->SetActive(true);
    if (tutorial_mode == 0) Show(msg_parent, true);
    if (tutorialText) tutorialText->text = LocalisationSystem::GetLocalisedString(turorialMsgs[static_cast<size_t>(msgCounter)]);
    if (msgCounter == 3 || msgCounter == 13) return;
    SetTimeScale1();
}

void Motorcycle_Controller::DisableMsg() {
    if (tutorialText) tutorialText->gameObject()->SetActive(false);
    if (tutorial_mode == 0) Show(msg_parent, false);
    if (tutSmilyPanel) tutSmilyPanel->gameObject()->SetActive(false);
    Show(tapAnim, false);
    Show(breakHoldAnim, false);
}

void Motorcycle_Controller::DisableGrayPanel() {
    Show(tutorialPanel, false);
    for (GameObject* hint : tutSubImages) Show(hint, false);
    DisableMsg();
}

void Motorcycle_Controller::ShowHint(int k, bool shown) {
    if (k >= 0 && k < static_cast<int>(tutSubImages.size())) Show(tutSubImages[static_cast<size_t>(k)], shown);
}

void Motorcycle_Controller::ShowSmiley(int k) {
    if (!tutSmilyPanel || k < 0 || k >= static_cast<int>(tutSmilies.size())) return;
    tutSmilyPanel->sprite = tutSmilies[static_cast<size_t>(k)];
    tutSmilyPanel->gameObject()->SetActive(true);
}

void Motorcycle_Controller::ReportLessonStage(int stage) const {
    // Only the first story ride reports its stages; its skip button is shown for exactly that ride.
    if (!skip_button || !skip_button->activeSelf()) return;
    analytics_manager::TutorialStageCompleted(stage);
}

void Motorcycle_Controller::EnableTutorial() {
    if (tutSteps == 0) {
        usingAccelerometer = false;
        tutSteps = 1;
        TutorialMsgs(0);
        if (tutorial_mode != 0) ShowHint(0, true);
        TutorialMsgs(12);
    }
    if (tutSteps == 2 && is_accelaration_toutorial_achieved && frontWheelDown) {
        usingAccelerometer = true;
        ShowHint(1, true);
        is_allow_wheele = true;
        TutorialMsgs(13);
    }
    if (tutSteps == 3) {
        TutorialMsgs(2);
        ShowSmiley(0);
        Show(tapAnim, true);
        TutorialMsgs(13);
        timer = 0;
    }
    if (tutSteps == 4) TutorialMsgs(15);
    if (tutSteps == 6) {
        usingAccelerometer = false;
        TutorialMsgs(0);
        if (tutorial_mode != 0) ShowHint(0, true);
    }
    Show(tutorialPanel, true);
}

// --- set-up and control stages ---------------------------------------------------------------------

void Motorcycle_Controller::set_initial_values_tutorial() {
    tutSteps = 0;
    tlights.clear();
    Show(tut_updation, true);
    lessonLeds.clear();
    lessonLedPositions.clear();
    if (tut_updation)
        for (engine::Transform* led : tut_updation->transform()->children()) {
            if (lessonLeds.size() == 7) break;
            lessonLeds.push_back(led->gameObject());
            lessonLedPositions.push_back(led->localPosition());
        }
    // During the power-band stage the lights stand in the frame beside the throttle, large,
    // filling from the bottom.
    if (powerband) {
        for (size_t k = 0; k < lessonLeds.size(); ++k) {
            engine::Transform* t = lessonLeds[k]->transform();
            t->SetParent(powerband->transform(), false);
            t->SetLocalPosition({0, (3.0f - static_cast<float>(k)) * 40, 0});
            if (auto* r = lessonLeds[k]->GetComponent<ui::WidgetRect>()) r->SetSizeDelta({35, 35});
        }
        const int n = static_cast<int>(powerband->transform()->childCount());
        for (int k = 0; k < 7 && 6 - k < n; ++k)
            if (auto* img = Child(powerband, 6 - k)->GetComponent<ui::Image>()) tlights.push_back(img);
    }
    for (GameObject* go : {powerband, powerband_indicator, powerband_red_leds}) Show(go, true);
    // The ordinary five lights give way to the lesson's seven.
    Show(FindSceneObject("tlights"), false);
    disable_buttons_for_tutorial();
    for (const char* name : {"ScoreLabel", "ScoreText", "longStoppieText", "StoppieLabel", "mapPrgressCompleted"})
        SetTextEnabled(name, false);
    // The chain points show only while a chain runs (TrickPoints).
    if (temScoreText) temScoreText->text.clear();
    if (msg_parent) {
        if (auto* frame = msg_parent->GetComponent<ui::Image>()) frame->SetEnabled(true);
        if (auto* r = msg_parent->GetComponent<ui::WidgetRect>()) {
            r->SetOffsetMin({-20, -20});
            r->SetOffsetMax({300, -50});
        }
        if (GameObject* first = Child(msg_parent, 0)) {
            if (auto* r = first->GetComponent<ui::WidgetRect>()) {
                r->SetAnchors({0, 0}, {1, 1});
                r->SetOffsetMin({10, 10});
                r->SetOffsetMax({-10, -10});
            }
            if (auto* t = first->GetComponent<ui::Text>()) {
                t->color = {1, 0.92156863f, 0.015686275f, 1};
                t->font = "HudCondensed Medium";
            }
        }
    }
    Show(Child(FindSceneObject("TuttorialPanel"), 0), false);
    if (GameObject* hint3 = Child(tutSubImages[3], 0)) {
        hint3->transform()->SetLocalScale({0.75f, 0.75f, 0.75f});
        if (auto* r = hint3->GetComponent<ui::WidgetRect>()) {
            r->SetOffsetMin({-122, r->offsetMin().y});
            r->SetOffsetMax({-122, r->offsetMax().y});
        }
    }
}

void Motorcycle_Controller::disable_buttons_for_tutorial() {
    if (GameObject* controls = FindSceneObject("ControlUI")) {
        const int n = static_cast<int>(controls->transform()->childCount());
        for (int i = 0; i < n; ++i)
            if (i != 4 && i != 5 && i != 9) Show(Child(controls, i), false);
    }
    is_allow_wheele = false;
}

void Motorcycle_Controller::enable_buttons_for_tutorial() {
    // A lesson that reached the tricks before a crash has reported this stage already.
    if (tutorial_stages_completed < 2) ReportLessonStage(3);
    tutorial_stages_completed = 2;
    GameObject* controls = FindSceneObject("ControlUI");
    GameObject* tricks = Child(controls, 0);
    if (!tricks || tricks->activeSelf()) return;
    tricks->SetActive(true);
    for (int i = 0; i < 3; ++i)
        if (GameObject* b = Child(tricks, i)) {
            if (auto* blink = b->GetComponent<BlinkAnimation>()) blink->SetEnabled(true);
            if (auto* outline = b->GetComponent<ui::Outline>()) outline->SetEnabled(true);
        }
    Show(Child(controls, 2), true);
    Show(Child(controls, 6), true);
}

// --- power band (step 0) -------------------------------------------------------------------------------

void Motorcycle_Controller::LessonThrottlePressed() {
    // The first press answers the blinking prompt.
    if (tutorial_mode != 0 || !ThrottleAnimator || !ThrottleAnimator->enabled()) return;
    ThrottleAnimator->SetEnabled(false);
    if (ThrottleButton) {
        if (auto* outline = ThrottleButton->GetComponent<ui::Outline>()) outline->SetEnabled(false);
        ThrottleButton->transform()->SetLocalScale({1, 1, 1});
    }
    if (powerband_indicator) {
        if (auto* blink = powerband_indicator->GetComponent<BlinkAnimation>()) blink->SetEnabled(false);
        powerband_indicator->transform()->SetLocalScale({1, 1, 1});
    }
}

void Motorcycle_Controller::PowerBandStep(int level, float dt) {
    (void)dt;
    const LessonRules::Lights lit = LessonRules::PowerBandLights(level, is_accelaration_toutorial_achieved);
    for (size_t i = 0; i < tlights.size(); ++i) {
        const engine::render::Sprite& s = leds[static_cast<int>(i) < lit.green ? 1 : 0];
        if (tlights[i] && tlights[i]->sprite != s) tlights[i]->sprite = s;
    }
    for (int i = 0; i < 3; ++i)
        if (GameObject* red = Child(powerband_red_leds, i))
            if (auto* img = red->GetComponent<ui::Image>()) img->color.a = i < lit.red ? 1.0f : 0.2f;
    if (!is_accelaration_toutorial_achieved && !is_accelaration_toutorial_achived_called) {
        if (overspeed) timer_for_powerband = 0;
        else delay_fn__accelaration_toutourial_second_one();
        overspeed = false;
    }
    toofastspeedmeter_throttle_large(LessonRules::TooMuchThrottle(level));
    if (ThrottleAnimator) ThrottleAnimator->SetEnabled(level == 0);
}

void Motorcycle_Controller::delay_fn__accelaration_toutourial_second_one() {
    timer_for_powerband += engine::Time::fixedDeltaTime();
    if (LessonRules::Passed(timer_for_powerband, 2)) {
        is_accelaration_toutorial_achived_called = true;
        StartCoroutine(accelartion_tutorial_achieved());
    }
}

void Motorcycle_Controller::toofastspeedmeter_throttle_large(bool value) {
    if (ThrottleButton) {
        ThrottleButton->transform()->SetLocalScale(value ? engine::Vector3{2, 2, 2} : engine::Vector3{1, 1, 1});
        if (auto* img = ThrottleButton->GetComponent<ui::Image>()) {
            // "White" is the button's own colour: the tint is taken off again.
            if (!throttleColour_) throttleColour_ = img->color;
            const float a = img->color.a;
            const engine::Color own = *throttleColour_;
            img->color = value ? engine::Color{1, 0.2f, 0.2f, a} : engine::Color{own.r, own.g, own.b, a};
        }
    }
    Show(too_much_throttle, value && !is_accelaration_toutorial_achieved);
}

engine::Routine Motorcycle_Controller::accelartion_tutorial_achieved() {
    is_accelaration_toutorial_achived_called = true;
    ReportLessonStage(2);
    // All lights lit while they fly home: the unlit sprite stands in for the lit one meanwhile.
    const engine::render::Sprite unlit = leds[0];
    leds[0] = leds[1];
    for (ui::Image* img : tlights)
        if (img) img->sprite = leds[1];
    for (GameObject* go : {powerband_red_leds, powerband_indicator, too_much_throttle}) Show(go, false);
    // Shared with the last tween's call-back, which may outlive this routine.
    auto arrived = std::make_shared<bool>(lessonLeds.empty() || !tut_updation);
    if (!*arrived) {
        for (size_t k = 0; k < lessonLeds.size(); ++k) {
            engine::Transform* t = lessonLeds[k]->transform();
            t->SetParent(tut_updation->transform(), true);
            ui::TweenOptions o;
            o.ease = ui::Ease::OutQuad;
            o.delay = 0.0625f * static_cast<float>(k);
            if (k + 1 == lessonLeds.size()) o.onComplete = [arrived] { *arrived = true; };
            ui::Tween::MoveLocal(t, lessonLedPositions[k], 0.25f, o);
        }
        // Game time: a paused ride holds the flight.
        const float deadline = engine::Time::time() + 2;
        while (!*arrived && engine::Time::time() <= deadline) co_await engine::NextFrame{};
    }
    leds[0] = unlit;
    throttleON = false;
    Show(Child(FindSceneObject("ControlUI"), 1), true);
    for (size_t k = 0; k < lessonLeds.size(); ++k) {
        if (tut_updation) lessonLeds[k]->transform()->SetParent(tut_updation->transform(), false);
        lessonLeds[k]->transform()->SetLocalPosition(lessonLedPositions[k]);
        if (auto* r = lessonLeds[k]->GetComponent<ui::WidgetRect>()) r->SetSizeDelta({28, 28});
    }
    is_accelaration_toutorial_achieved = true;
    tutorial_stages_completed = std::max(tutorial_stages_completed, 1);
    if (power_band_temp)
        for (GameObject* led : lessonLeds) led->transform()->SetParent(power_band_temp->transform(), false);
    Show(tut_updation, false);
    Show(powerband, false);
    tutSteps = 2;
    EnableTutorial();
}

// --- wheelie (steps 2 and 3) ----------------------------------------------------------------------------

engine::Routine Motorcycle_Controller::TutorialWheelieTimer(int duration) {
    timer += engine::Time::fixedDeltaTime();
    if (!LessonRules::Passed(timer, duration) || wheelieHeld_) co_return;
    // Held long enough: one wait, however often the hold is counted meanwhile.
    wheelieHeld_ = true;
    if (Between(bodyZRot, 58, 65)) TutorialMsgs(14);
    co_await engine::WaitForSeconds{1};
    if (tutSteps != 3) co_return;
    tutSteps = 4;
    // After a crash in the trick stage the reloaded lesson comes back here with its buttons
    // hidden again: they are shown once more (the stage is reported only the first time).
    enable_buttons_for_tutorial();
}

void Motorcycle_Controller::LessonWheelieState() {
    if (!tutorialOn) return;
    const float p = bodyZRot;
    auto startTimer = [this] { StartCoroutine(TutorialWheelieTimer(3)); };
    if (tutSteps == 2) {
        if (Between(p, 21, 95)) {
            TutorialMsgs(4);
            ShowSmiley(1);
            startTimer();
            tutSteps = 3;
        }
    } else if (tutSteps == 3) {
        if (Between(p, 58, 95)) {
            inBreak = false;
            TutorialMsgs(4);
            ShowSmiley(1);
            startTimer();
        }
        if (Between(p, 20, 50)) {
            TutorialMsgs(2);
            ShowSmiley(0);
            Show(tapAnim, true);
            startTimer();
        }
        if (Between(p, 65, 95)) {
            ShowSmiley(3);
            startTimer();
        }
        if (Between(p, 95, 120)) {
            if (body && body->angularVelocity().x < 2.9f) {
                TutorialMsgs(3);
                Show(breakHoldAnim, true);
                if (!inBreak) SetTimeScale1();
            }
            ShowSmiley(2);
            // Too steep: the hold counts again from nothing.
            timer = 0;
        }
        if (tempScore > 200) EnableTutorial();
    } else if (tutSteps == 4 && tempScore > 10) {
        EnableTutorial();
    }
}

// --- speed, stoppie and landing hooks -------------------------------------------------------------------

void Motorcycle_Controller::LessonSpeedChecks() {
    if (!tutorialOn) return;
    const float fill = speedFill ? speedFill->fillAmount() : 0;
    if (tutSteps == 2 && frontWheelDown) {
        if (fill > 0.2f && fill < 0.35f) {
            DisableMsg();
            EnableTutorial();
        } else if (fill >= 0.35f) {
            ShowHint(1, false);
            SetTimeScale1();
            TutorialMsgs(8);
        } else {
            DisableMsg();
        }
    }
    if (tutSteps >= 0 && tutSteps <= 5) {
        bool tooFast = fill >= 0.35f;
        if (tutSteps == 2 && frontWheelDown && bodyZRot >= 20) tooFast = false;
        Show(tooFastSpeedMeter, tooFast);
    }
    if (tutSteps == 7 || tutSteps == 8) {
        if (topSpeedLight_) {
            EnableTutorial();
            ShowHint(7, true);
            usingAccelerometer = true;
        } else if (fill < 0.5f) {
            ShowHint(7, false);
        }
    }
}

void Motorcycle_Controller::LessonStoppieState() {
    if (!tutorialOn || tutSteps != 8 || !Between(bodyZRot, 200, 300)) return;
    tutSteps = 9;
    EnableTutorial();
    TutorialMsgs(10);
    ShowHint(5, true);
}

void Motorcycle_Controller::LessonLanding() {
    if (!tutorialOn) return;
    if (tutSteps == 3) DisableMsg();
    if (tutSteps == 8 || tutSteps == 9) {
        DisableGrayPanel();
        BodyTrigger::runEnd = true;
    }
}

void Motorcycle_Controller::LessonScoreBanked() {
    if (!tutorialOn || tutSteps != 5) return;
    if (MainmenuManager::gameMode == -1) {
        DisableGrayPanel();
        if (tutorial_mode != 0) BodyTrigger::runEnd = true;
    } else if (FirstStoryRide()) {
        tutSteps = 6;
        BodyTrigger::runEnd = true;
    }
}

// --- tricks (step 4) ---------------------------------------------------------------------------------

void Motorcycle_Controller::LessonActionPressed(const char* button) {
    if (frontWheelDown || tutorial_mode != 0) return;
    StopBlinking(FindSceneObject(button));
    StartCoroutine(check_is_toutorial_over());
}

engine::Routine Motorcycle_Controller::check_is_toutorial_over() {
    for (const char* name : kLessonTricks)
        if (Blinking(FindSceneObject(name))) co_return;
    co_await engine::WaitForSeconds{3};
    // A crash during the wait ends the attempt, whether it is still pending or already handled
    // (the wreck must not finish the lesson); a press while an earlier check waits completes it
    // no second time.
    if (crash || crashed || BodyTrigger::runEnd || BodyTrigger::finish || is_toutorial_completed || tutSteps != 4) co_return;
    ReportLessonStage(4);
    is_toutorial_completed = true;
    score += static_cast<int>(tempScore);
    tutSteps = 5;
    BodyTrigger::runEnd = true;
}

// --- skip, retry, incomplete lesson -------------------------------------------------------------------

void Motorcycle_Controller::skip_button_pressed() {
    Show(skip_loading, true);
    if (auto* bt = FindSceneComponent<BodyTrigger>("BodyTrigger")) bt->Ontriggerenter_dup();
    // The physics step runs the finish evaluation on its next step.
    BodyTrigger::finish = true;
    finishYet = false;
    StartCoroutine(delay());
}

engine::Routine Motorcycle_Controller::delay() {
    co_await engine::WaitForSeconds{2};
    if (auto* gpm = gc_object ? gc_object->GetComponent<GamePlayManager>() : nullptr) gpm->ContinueStory();
    ContinueAfterFinish();
    // The crash-test script (cc_object) has nothing to send after the first ride.
    StoryModeScript::runNo = 1;
}

void Motorcycle_Controller::retrybuttonpressed() {
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().buildIndex());
}

void Motorcycle_Controller::tut_incomplete_des(GameObject* tut_lost_des) {
    for (int row = 0; row < 2; ++row) {
        if (tutorial_stages_completed <= row) break;
        GameObject* r = Child(tut_lost_des, row);
        if (!r) break;
        if (auto* img = r->GetComponentInChildren<ui::Image>(true)) {
            img->sprite = tick_symbol;
            img->color = engine::Color::white();
        }
        if (auto* t = r->GetComponentInChildren<ui::Text>(true)) t->color = engine::Color::white();
    }
}
