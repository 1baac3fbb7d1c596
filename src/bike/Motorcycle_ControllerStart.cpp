// The start step of the bike controller: the HUD it drives, the ratings and wear of the ride's
// bike record, the game mode's set-up, the rider as an animated figure and the collision rules.
#include <fmt/format.h>

#include "audio/AudioSource.h"
#include "bike/BikeLayers.h"
#include "bike/BlinkAnimation.h"
#include "bike/LoderClass.h"
#include "bike/Motorcycle_Controller.h"
#include "bike/SceneLookup.h"
#include "Localisation/LocalisationSystem.h"
#include "input/Input.h"
#include "menu/ChildLookup.h"
#include "menu/MainmenuManager.h"
#include "physics/Collider.h"
#include "physics/Physics.h"
#include "render/ParticleEmitter.h"
#include "ride/GamePlayManager.h"
#include "ride/StoryModeScript.h"
#include "store/Preferences.h"
#include "ui/EventSystem.h"
#include "ui/Image.h"
#include "ui/Text.h"

using engine::GameObject;
namespace ui = engine::ui;

namespace {

bool In(int mode, std::initializer_list<int> modes) {
    for (int m : modes)
        if (m == mode) return true;
    return false;
}

void Show(GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

void SetText(ui::Text* t, const std::string& s) {
    if (t) t->text = s;
}

// Gives null when the parent, the child or its text is missing; SetText accepts that, so callers
// need no checks of their own.
ui::Text* ChildText(GameObject* parent, std::string_view name) {
    GameObject* go = parent ? getChildObject(parent, name) : nullptr;
    return go ? go->GetComponent<ui::Text>() : nullptr;
}

}  // namespace

// Run from Start before the sound setting is applied, since the muting there works on the sources
// found here. The winning sound is looked up only when the scene has its music object; otherwise
// both fields keep what they held.
void Motorcycle_Controller::TakeHud() {
    FastIndication = FindSceneObject("FastIndication");
    Show(FastIndication, false);
    comboChangeAudio = FindSceneComponent<engine::audio::AudioSource>("ComboChangeAudio");
    crashAudio = FindSceneComponent<engine::audio::AudioSource>("CrashAudio");
    if (FindSceneObject("BGMusic")) {
        bgMusic = FindSceneComponent<engine::audio::AudioSource>("BGMusic");
        winningAudio = FindSceneComponent<engine::audio::AudioSource>("WinningAudio");
    }
}

void Motorcycle_Controller::BindKeysToButtons() {
    // On a keyboard the touch controls are played by keys: up and down hold the throttle and
    // the rear brake, C the clutch, and the action keys the action buttons (the tilt keys lean).
    using engine::input::Key;
    using ES = engine::ui::EventSystem;
    // Several keys may share one button, as the arrow and letter keys do for throttle and rear
    // brake.
    const std::pair<Key, const char*> bindings[] = {
        {Key::UpArrow, "ThrottleButton"}, {Key::W, "ThrottleButton"},     {Key::DownArrow, "RearBrakeButton"},
        {Key::S, "RearBrakeButton"},      {Key::C, "ClutchButton"},      {Key::I, "Action1"},
        {Key::Alpha1, "Action1"},         {Key::L, "Action2"},           {Key::Alpha2, "Action2"},
        {Key::J, "Action4"},              {Key::Alpha4, "Action4"}};
    for (auto [key, name] : bindings) ES::BindKey(key, name);
    keysBound_ = true;
}

// Later steps lean on earlier ones: the track length must be final before the start offset is
// divided by it, the lesson flags before the score display is decided, and the ratings before the
// wheels get their spin limit. Scene objects that are not found are skipped, so a scene may lack
// parts of the HUD.
void Motorcycle_Controller::Start() {
    const int mode = MainmenuManager::gameMode;
    const int runNo = StoryModeScript::runNo;

    // 1-4: the mode's panels and the track length.
    if (tutorial_mode == 0) tutSteps = 0;
    if (In(mode, {54, 55, 58, 100, 101})) {
        GameObject* board = FindSceneObject("score_board");
        eventUI = board ? getChildObject(board, "EventTrickUI") : nullptr;
        trickNameUIText = ChildText(eventUI, "EventTrickName");
        trickScoreText = ChildText(eventUI, "TempEventScore");
        if (mode == 54) SetText(trickNameUIText, LocalisationSystem::GetLocalisedString("stander"));
        if (mode == 55) SetText(trickNameUIText, LocalisationSystem::GetLocalisedString("half_old"));
        if (mode == 58) SetText(trickNameUIText, LocalisationSystem::GetLocalisedString("trick_sit_nohandler"));
        // The event rides' panel (modes 100 and 101) is set up with the event scoring.
    }
    if (In(mode, {20, 30, 22, 32}) && challengeCompleteUI) {
        // The enclosing test admits only four modes, so the last arm stands for mode 32; a mode
        // added to that list needs its own arm here.
        const char* goal = mode == 20   ? "[Do 9x combo in 20 seconds]"
                           : mode == 30 ? "[Do 11x combo in 20 seconds]"
                           : mode == 22 ? "[Do a stoppie distance of 200 with out gyro]"
                                        : "[Do a stoppie distance of 230 with out gyro]";
        if (auto* t = challengeCompleteUI->GetComponentInChildren<ui::Text>(true)) t->text = goal;
        challengeCompleteUI->SetActive(true);
    }
    // Track length. A story run that finishes at a checkpoint measures its progress to that
    // checkpoint, so its 100 % end and its finish line agree. The first ride's lesson keeps half
    // the map (its bar fills at twice the progress, over the whole map).
    if (mode == 10 && runNo == 0) {
        mapLength /= 2;
    } else if (const char* finish = mode == 10 ? GamePlayManager::StoryFinishCheckpoint(runNo) : nullptr) {
        // Replaces the map's length by the distance from the bike's holder to the checkpoint along
        // x: a checkpoint at 950 and a holder at 50 give 900. If either is missing, the length
        // stays as it was.
        GameObject* cp = FindSceneObject(finish);
        engine::Transform* model = body ? body->transform()->parent() : nullptr;
        // The models stand on their holder at the start line.
        if (cp && model && model->parent())
            mapLength = static_cast<int>(cp->transform()->position().x - model->parent()->position().x);
    }
    // A shorter length makes progress reach 100 sooner: a map of 1000 counts as 600 here, and as
    // 400 in mode 55 below.
    if (mode == 50 || mode == 56) mapLength = static_cast<int>(static_cast<float>(mapLength) * 0.6f);
    if (mode == 55) mapLength = static_cast<int>(static_cast<float>(mapLength) * 0.4f);

    // 5: smoke, sounds.
    brake_smoke_emision = brake_smoke ? brake_smoke->GetComponentInChildren<engine::render::ParticleEmitter>(true) : nullptr;
    burnout_smoke_emision = burnout_smoke ? burnout_smoke->GetComponentInChildren<engine::render::ParticleEmitter>(true) : nullptr;
    burnout_smoke_audio = burnout_smoke ? burnout_smoke->GetComponentInChildren<engine::audio::AudioSource>(true) : nullptr;
    TakeHud();

    // 7: the lesson.
    if (mode == -1 || (mode == 10 && runNo == 0)) {
        // Only the story's first run forces tutorial_mode to 0; mode -1 keeps the value it came
        // with, which later picks between the lesson layout and the plain one.
        if (mode == 10) {
            tutorial_mode = 0;
            Show(skip_button, true);
            Show(FindSceneObject("checkpont7"), false);
            ReportLessonStage(1);
        }
        tutorialOn = true;
        EnableTutorial();
    } else {
        // Any value but 0 selects the five-light throttle display in ThrottleBandStep, so an
        // ordinary ride gets that one.
        tutorial_mode = -1;
    }

    // 8: sounds off.
    if (engine::store::Preferences::Main().GetInt("SoundStatus") == 1) {
        // A stored SoundStatus of 1 means sound off; a missing source is passed over.
        for (auto* a : {comboChangeAudio, crashAudio, winningAudio})
            if (a) a->SetMute(true);
        // Only the first two audio sources of the object are muted; the counter leaves further
        // ones as they are.
        if (GameObject* b = FindSceneObject("Body"))
            for (size_t i = 0; auto* a : b->GetComponents<engine::audio::AudioSource>())
                if (i++ < 2) a->SetMute(true);
    }

    // 9: keyboard controls in the development editor; the touch buttons answer keys otherwise.
    if (engine::input::Input::isEditor()) forMobile = false;
    // Must follow the editor check above, which clears forMobile and thereby keeps the keys from
    // being bound to the buttons.
    if (forMobile) BindKeysToButtons();

    // 10-16: start position, HUD.
    if (body && body->transform()->parent()) {
        // A holder standing behind the start line is moved up to x 0, keeping its height and
        // depth. This comes before the start offset is taken below, so that offset does not begin
        // negative.
        engine::Transform* p = body->transform()->parent();
        engine::Vector3 lp = p->localPosition();
        if (lp.x < 0) p->SetLocalPosition({0, lp.y, lp.z});
    }
    Show(victory, false);
    // In modes 2 and 13 the stoppie texts are not looked up; the code that writes them checks for
    // null.
    if (mode != 2 && mode != 13) {
        longStoppieText = FindSceneComponent<ui::Text>("longStoppieText");
        // The stoppie challenges show the distance kept by the menu, the other modes this
        // controller's own longStoppie.
        SetText(longStoppieText, std::to_string(In(mode, {12, 22, 32}) ? MainmenuManager::challengeLongestStoppie : longStoppie));
        stoppieText = FindSceneComponent<ui::Text>("stoppieText");
    }
    gyro = FindSceneObject("gyro");
    if (In(mode, {12, 100, 101})) {
        // Taken over from the menu's whole points; ApplyEffects writes the remainder back as it is
        // spent, so the amount carries over between rides.
        gyroValue = static_cast<float>(MainmenuManager::gyroValue);
        gyroFill = FindSceneComponent<ui::Image>("gyroFill");
        if (gyroFill) gyroFill->SetFillAmount(gyroValue / 100);
        Show(gyro, true);
    } else {
        Show(gyro, false);
    }
    speedFill = FindSceneComponent<ui::Image>("speedFill");
    healthFill = FindSceneComponent<ui::Image>("healthFill");
    // The answer depends on tutorialOn, so this has to stay below the lesson step.
    if (ScoreDisplayApplies()) {
        scoreText = FindSceneComponent<ui::Text>("ScoreText");
        temScoreText = FindSceneComponent<ui::Text>("TempScore");
        SetText(scoreText, "0");
        SetText(temScoreText, "0");
    }
    // The part of the track already behind the bike at the start, which TrackProgress adds to the
    // distance ridden: a holder at 100 on a length of 1000 gives 0.1. Hence mapLength must not
    // change after this line.
    if (!In(mode, {11, 15, 20, 21, 30, 31, 51, 53, 54}) && body && body->transform()->parent())
        lastMapProgress = body->transform()->parent()->localPosition().x / static_cast<float>(mapLength);

    // 17-18: wear and ratings from the ride's record.
    const std::shared_ptr<BikeObject> record = LoderClass::bikeObj;
    if (!record) engine::log::Error("bike controller: there is no bike record; the ride keeps its default ratings");
    if (record) {
        bikeHealth = record->bikeHealth;
        // Stored as a whole percentage and used as a share: 85 becomes 0.85.
        bikeAsthetic = static_cast<float>(record->bikeAstetic) / 100;
        healthDecRate = record->healthDecRate;
        speed = static_cast<float>(record->bikeSpeed);
        speedCap = static_cast<float>(record->speedCap);
        // speedCap is a float, so nothing is cut off in these divisions. For types 0 and 3 a cap
        // of 200 gives 40 / 20 + 65 = 67; for the other types a cap of 220 gives 20 / 5 + 45 = 49.
        baseup = record->bikeTypeNo == 0 || record->bikeTypeNo == 3 ? (speedCap - 160) / 20 + 65 : (speedCap - 200) / 5 + 45;
    }
    // -1 marks that no wear has been noted yet. IsBIkeHealthUpdated compares the bike's wear with
    // this value to decide whether there is anything to send, so a value already held must not be
    // overwritten.
    if (startBikeHealth == -1) startBikeHealth = bikeHealth;
    engineIcon = FindSceneComponent<ui::Image>("engin_icon");
    speedLight = FindSceneComponent<engine::anim::Animator>("speed_icon");
    // Needs the engine icon found just above and the wear read from the record.
    ShowWear();
    if (healthFill) healthFill->SetFillAmount(bikeHealth);

    // 19: the throttle lights.
    tlights.clear();
    // The order of the children becomes the order of the lights, and ThrottleBandStep lights them
    // from the first one on; children without an image are left out.
    if (GameObject* lights = FindSceneObject("tlights"))
        for (engine::Transform* child : lights->transform()->children())
            if (auto* img = child->gameObject()->GetComponent<ui::Image>()) tlights.push_back(img);

    // 20-22: the rider rides as an animated figure; the bike's parts pass through each other.
    DisableRagdoll();
    engine::input::Input::SetMultiTouchEnabled(true);
    // Update starts the crash response when crash is set and crashed is not, so both must be
    // cleared for a new ride.
    crash = crashed = false;
    isControllable = true;
    _crash = false;
    auto colliderOf = [](engine::physics::Rigidbody* rb) { return rb ? rb->GetComponent<engine::physics::Collider>() : nullptr; };
    // The wheels sit within reach of the frame's collider; without this their contacts would push
    // the bike's own parts apart. A body without a collider is skipped.
    if (auto* frame = colliderOf(body))
        for (auto* wheel : {colliderOf(frontWheel), colliderOf(rearWheel)})
            if (wheel) engine::physics::Physics::IgnoreCollision(wheel, frame);
    BikeLayers::ApplyRideCollisionRules();
    rearRB = rearWheel;
    frontRB = frontWheel;
    // Uses the speed rating, so it must follow the reading of the record. Update repeats it for
    // the rear wheel only; the front wheel keeps the limit given here.
    for (auto* w : {rearRB, frontRB})
        if (w) w->SetMaxAngularVelocity(speed);

    // 23: the rider is shown again in a recorded ride.
    MarkWith(-9);

    // 24: the lesson's layout.
    if (tutorial_mode == 0) {
        if (ThrottleAnimator) ThrottleAnimator->SetEnabled(true);
        set_initial_values_tutorial();
        auto& prefs = engine::store::Preferences::Main();
        // Written only when absent, so a value stored by an earlier ride survives.
        if (!prefs.HasKey("first_time_toutorial")) prefs.SetInt("first_time_toutorial", 1);
    } else if (engine::SceneManager::GetActiveScene().name() == "scene1") {
        if (auto* frame = msg_parent ? msg_parent->GetComponent<ui::Image>() : nullptr) frame->SetEnabled(false);
        // The indication is made smaller and turned into a faint black, with 0.4 opacity, except
        // when tutorial_mode is 1.
        if (tutorial_mode != 1 && FastIndication) {
            FastIndication->transform()->SetLocalScale({0.8f, 0.8f, 0.8f});
            if (auto* img = FastIndication->GetComponent<ui::Image>()) img->color = {0, 0, 0, 0.4f};
        }
    }

    // 25-27.
    is_toutorial_completed = false;
    // The last two conditions exclude exactly the rides that step 7 treats as lessons.
    // TrackProgress fills the bar for lesson rides only, so elsewhere it is hidden.
    if (engine::SceneManager::GetActiveScene().name() == "scene1" && mode != -1 && !(mode == 10 && runNo == 0)) {
        Show(filling_bar, false);
        if (FastIndication && FastIndication->transform()->childCount() > 1)
            FastIndication->transform()->GetChild(1)->gameObject()->SetActive(false);
    }
    if (mode == -1 && tutSteps > 5 && engine::SceneManager::GetActiveScene().name() == "scene1") Show(filling_bar, false);
    if ((mode == 15 || mode == 17) && MainmenuManager::whosTurn == 1) {
        // The opponent's score; anything missing or unreadable is passed over.
        GameObject* label = FindSceneObject("ScoreLabel");
        GameObject* text = FindSceneObject("ScoreText");
        if (label && label->transform()->childCount() > 0) label->transform()->GetChild(0)->gameObject()->SetActive(true);
        if (text && text->transform()->childCount() > 0) {
            GameObject* shown = text->transform()->GetChild(0)->gameObject();
            shown->SetActive(true);
            const auto& opp = MainmenuManager::opponentDetails;
            // The score may arrive as a whole number or as text; other kinds, such as a fraction
            // or null, leave the label unchanged.
            if (auto* t = shown->GetComponent<ui::Text>(); t && opp.is_object() && opp.contains("score")) {
                const auto& s = opp["score"];
                if (s.is_number_integer()) t->text = std::to_string(s.get<int>());
                else if (s.is_string()) {
                    try {
                        // Goes through a number to tidy the text: "0042" shows 42 and "120 pts"
                        // shows 120. Text without leading digits, or a number too large for an
                        // int, throws, and the label keeps its old text.
                        t->text = std::to_string(std::stoi(s.get<std::string>()));
                    } catch (const std::exception&) {
                    }
                }
            }
        }
    }
}

// Wear counts upwards, and exactly 1 means worn out. At 0.85 there is no smoke, at 0.9 the damage
// smoke shows, and at 1 it gives way to the engine smoke and the warning icon. A value above 1
// would not count as worn out, so the wear has to stop at 1. The icon is not set back here when
// the wear drops.
void Motorcycle_Controller::ShowWear() {
    const bool worn = bikeHealth == 1;
    if (damaged_smoke) damaged_smoke->SetActive(!worn && bikeHealth > 0.85f);
    if (worn) {
        if (engineIcon && enginLight.size() > 1) engineIcon->sprite = enginLight[1];
        // With particles switched off, SmokeSwitches turns this off again in the next physics
        // step.
        if (engine_smoke) engine_smoke->SetActive(true);
    } else if (engine_smoke && engine_smoke->activeSelf()) {
        engine_smoke->SetActive(false);
    }
}

// The excluded modes win over everything, even a running lesson: mode 12 never shows the score.
// Modes 1 to 9 show it only during a lesson, mode 10 in any case.
bool Motorcycle_Controller::ScoreDisplayApplies() const {
    const int mode = MainmenuManager::gameMode;
    return (tutorialOn || mode == 0 || mode > 9) && !In(mode, {12, 13, 22, 32});
}

// Turns the rider's bodies into passive parts that follow the animation: kinematic, so forces do
// not move them, without gravity, and without collisions that could push against the bike. The
// list is kept in playerRigid and is empty when there is no rider, which makes the loop do
// nothing.
void Motorcycle_Controller::DisableRagdoll() {
    playerRigid = Player ? Player->GetComponentsInChildren<engine::physics::Rigidbody>(true)
                         : std::vector<engine::physics::Rigidbody*>{};
    for (auto* rb : playerRigid) {
        rb->SetIsKinematic(true);
        rb->SetUseGravity(false);
        rb->SetDetectCollisions(false);
    }
}
