/*
 * Builds the riding part of the screen on its own canvas: score texts, gauges, warning lights,
 * touch buttons and the hidden panels of the special modes, plus the ride's sound objects. The
 * widgets reach the bike controller in two ways: some pointers and sprite lists are stored on it
 * here, and the rest are left under fixed object names. Touches travel the other way, from a
 * button to a controller method given by its name as a string. The small helpers above the builder
 * make one kind of widget each, so the builder itself is mostly layout. RidePanels works on the
 * finished result and moves some of these texts, so it has to run afterwards.
 */
#include "ride/scenes/RideHud.h"

#include "bike/BgMusicController.h"

#include <fmt/format.h>

#include <cmath>

#include "anim/Animator.h"
#include "audio/AudioClip.h"
#include "audio/AudioSource.h"
#include "audio/GeneratedSounds.h"
#include "bike/BgMusicController.h"
#include "bike/Motorcycle_Controller.h"
#include "render/Texture.h"
#include "ui/WidgetFactory.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;
namespace ui = engine::ui;

namespace {

constexpr Vector2 kTopLeft{0, 1}, kTopRight{1, 1}, kBottomLeft{0, 0}, kBottomRight{1, 0}, kTop{0.5f, 1}, kCentre{0.5f, 0.5f};

// A round light of one colour, with a soft rim, for the throttle and top-speed lights.
engine::render::Sprite Dot(const std::string& name, Color c) {
    // The image is 32 by 32 pixels with four bytes each, stored row by row as red, green, blue and
    // alpha.
    constexpr int n = 32;
    std::vector<uint8_t> px(n * n * 4);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Takes the centre of the pixel and maps it to -1..1, so the circle is symmetrical: x
            // = 0 gives -0.96875 and x = 31 gives 0.96875.
            float dx = (static_cast<float>(x) + 0.5f) / n * 2 - 1, dy = (static_cast<float>(y) + 0.5f) / n * 2 - 1;
            float r = std::sqrt(dx * dx + dy * dy);
            // Opaque up to r = 0.875, then fading to nothing at r = 1; r = 0.9375 gives one half.
            // The clamp keeps the corners, where r is above 1, from going negative.
            float a = std::clamp((1 - r) * 8, 0.0f, 1.0f);
            float shade = r < 0.75f ? 1.0f : 0.7f;
            uint8_t* p = &px[static_cast<size_t>((y * n + x) * 4)];
            // The colour is not clamped, so callers must pass channels within 0..1; a larger
            // product would not fit the byte. The alpha of the given colour is ignored, since the
            // disc's shape decides it.
            p[0] = static_cast<uint8_t>(c.r * shade * 255);
            p[1] = static_cast<uint8_t>(c.g * shade * 255);
            p[2] = static_cast<uint8_t>(c.b * shade * 255);
            p[3] = static_cast<uint8_t>(a * 255);
        }
    return std::make_shared<engine::render::Texture>(n, n, std::move(px), name);
}

// Uses the same corner for both anchor fields, so offsets run from that corner of the screen to
// the same corner of the widget. The rear brake, 140 wide at x = 30, therefore ends at 170, and
// the front brake at 190 leaves a gap of 20.
ui::Place At(Vector2 size, Vector2 pos, Vector2 anchor) { return {size, pos, anchor, anchor}; }

GameObject* Group(const std::string& name, engine::Transform* parent, const ui::Place& place) {
    return ui::CreateRect(name, parent, place)->gameObject();
}

// A bar with its filled image, named as the controller finds it.
ui::Image* Bar(const std::string& frame, const std::string& fill, engine::Transform* parent, const ui::Place& place, Color colour,
               const std::string& label) {
    auto* back = ui::CreateImage(frame, parent, place, {0.08f, 0.09f, 0.12f, 0.75f});
    back->cornerRadius = 6;
    // The fill is 6 smaller than its frame both ways, which leaves a border of 3 all round: a 300
    // by 22 bar holds a 294 by 16 fill. It starts empty and shows nothing until its fill amount is
    // set.
    auto* f = ui::CreateImage(fill, back->transform(), {place.size - Vector2{6, 6}}, colour);
    f->type = ui::ImageType::Filled;
    f->fillMethod = ui::FillMethod::Horizontal;
    f->SetFillAmount(0);
    f->raycastTarget = false;
    back->raycastTarget = false;
    ui::CreateText(frame + "Label", back->transform(), {{place.size.x, 20}, {0, 0}}, label, 15, {1, 1, 1, 0.9f});
    return f;
}

// The handlers are given as method names, so renaming one on the controller means changing the
// string here too; the compiler will not notice a mismatch. The two arguments let one method serve
// both press and release.
ui::Button* TouchButton(const std::string& name, engine::Transform* parent, const ui::Place& place, const std::string& label,
                        Color colour, Motorcycle_Controller* mc, const char* down, const char* up, engine::Arg downArg = {},
                        engine::Arg upArg = {}) {
    auto* b = ui::CreateButton(name, parent, place, label, colour);
    if (auto* img = b->GetComponent<ui::Image>()) {
        img->color.a = 0.72f;
        // Half the height as radius turns the square buttons into circles: 140 high gives 70.
        img->cornerRadius = place.size.y / 2;
    }
    b->onPointerDown.AddCall(mc, down, downArg);
    b->onPointerUp.AddCall(mc, up, upArg);
    return b;
}

// A sound object; one that starts disabled plays when it is switched on (the crash).
engine::audio::AudioSource* Sound(const std::string& name, bool enabled) {
    // The object has no parent, so hiding the HUD does not touch its sounds. One name serves both
    // as the object's name and as the key of the clip.
    auto* go = GameObject::Create(name);
    auto* a = go->AddComponent<engine::audio::AudioSource>();
    a->SetClip(engine::audio::AudioClip::Find(name));
    a->SetPlayOnAwake(!enabled);
    if (!enabled) a->SetEnabled(false);
    return a;
}

}  // namespace

namespace RideHud {

GameObject* Build(Motorcycle_Controller* mc) {
    // Comes first because Sound looks its clips up by name further down.
    engine::audio::RegisterGeneratedSounds();
    auto* canvas = ui::CreateCanvas("RideCanvas", 5);
    engine::Transform* root = canvas->transform();
    GameObject* main = ui::CreateStretched("MainUI", root)->gameObject();
    engine::Transform* hud = main->transform();
    const Color white{0.97f, 0.97f, 0.99f, 1};

    // Score and chain, top left.
    ui::CreateText("ScoreLabel", hud, At({200, 26}, {24, -18}, kTopLeft), "SCORE", 18, {1, 1, 1, 0.8f}, ui::TextAnchor::MiddleLeft);
    ui::CreateText("ScoreText", hud, At({240, 44}, {24, -44}, kTopLeft), "0", 36, white, ui::TextAnchor::MiddleLeft)->bold = true;
    ui::CreateText("TempScore", hud, At({240, 34}, {24, -84}, kTopLeft), "0", 26, white, ui::TextAnchor::MiddleLeft);
    // RidePanels later finds this label and longStoppieText by name directly under MainUI and
    // moves both onto the stoppie board, so the positions given here do not last.
    ui::CreateText("StoppieLabel", hud, At({220, 22}, {24, -116}, kTopLeft), "BEST STOPPIE", 15, {1, 1, 1, 0.8f},
                   ui::TextAnchor::MiddleLeft);
    ui::CreateText("longStoppieText", hud, At({220, 26}, {24, -136}, kTopLeft), "0", 20, white, ui::TextAnchor::MiddleLeft);
    ui::CreateText("stoppieText", hud, At({420, 34}, {0, -120}, kTop), "", 26, {1, 0.86f, 0.25f, 1});
    // Kept on the controller because RidePanels moves this text under its map background and
    // reaches it through this pointer.
    mc->mapPrgressCompleted = ui::CreateText("mapPrgressCompleted", hud, At({320, 30}, {0, -22}, kTop), "COMPLETED 0%", 20, white);

    // Gauges, top right.
    GameObject* gauges = Group("Gauges", hud, At({320, 170}, {-14, -10}, kTopRight));
    engine::Transform* g = gauges->transform();
    Bar("speedBar", "speedFill", g, At({300, 22}, {-10, -12}, kTopRight), {0.25f, 0.8f, 0.95f, 1}, "SPEED");
    Bar("healthBar", "healthFill", g, At({300, 22}, {-10, -40}, kTopRight), {0.95f, 0.45f, 0.2f, 1}, "WEAR");
    GameObject* gyro = Group("gyro", g, At({300, 22}, {-10, -68}, kTopRight));
    Bar("gyroBar", "gyroFill", gyro->transform(), {{300, 22}}, {0.7f, 0.5f, 1, 1}, "GYRO");
    // Index 0 is the dark light and index 1 the lit one. The list must be filled before the lights
    // below, which start with leds[0].
    mc->leds = {Dot("led_off", {0.22f, 0.24f, 0.26f, 1}), Dot("led_on", {0.25f, 1, 0.35f, 1})};
    GameObject* lights = Group("tlights", g, At({200, 30}, {-110, -104}, kTopRight));
    for (int i = 0; i < 5; ++i) {
        // The five lights sit at x = -80, -40, 0, 40 and 80, centred on their group; 28 wide, they
        // leave gaps of 12.
        auto* l = ui::CreateImage(fmt::format("tlight{}", i), lights->transform(), {{28, 28}, {-80.0f + 40.0f * i, 0}});
        l->sprite = mc->leds[0];
        l->raycastTarget = false;
    }
    auto* topSpeed = ui::CreateImage("speed_icon", g, At({32, 32}, {-60, -104}, kTopRight));
    topSpeed->sprite = mc->leds[0];
    topSpeed->raycastTarget = false;
    // The animator starts disabled, so the icon keeps still until something enables it.
    topSpeed->gameObject()->AddComponent<engine::anim::Animator>()->SetEnabled(false);
    // Same order as the throttle lights: the normal state first, the warning second.
    mc->enginLight = {Dot("engine_ok", {0.55f, 0.58f, 0.62f, 1}), Dot("engine_worn", {1, 0.2f, 0.15f, 1})};
    auto* engineIcon = ui::CreateImage("engin_icon", g, At({32, 32}, {-16, -104}, kTopRight));
    engineIcon->sprite = mc->enginLight[0];
    engineIcon->raycastTarget = false;

    // Combo badge and the too-fast warning, centre.
    // One more badge than the largest combo goal (11 in the second combo challenge): a goal is
    // met only while the chain is shorter than the badge count.
    mc->comboImgs.clear();
    // Badge k is stored at index k - 1. Green climbs from 0.58 at k = 1 to 0.91 at k = 12, so the
    // badges go from orange toward yellow and stay within the range Dot needs.
    for (int k = 1; k <= 12; ++k) mc->comboImgs.push_back(Dot(fmt::format("combo_{}", k), {1, 0.55f + 0.03f * k, 0.1f, 1}));
    mc->comboShowUi = ui::CreateImage("ComboBadge", hud, At({86, 86}, {0, 170}, kCentre));
    mc->comboShowUi->raycastTarget = false;
    ui::CreateText("ComboText", mc->comboShowUi->transform(), {{86, 86}}, "", 30, {0.1f, 0.08f, 0.05f, 1})->bold = true;
    auto* fast = ui::CreateImage("FastIndication", hud, At({520, 90}, {0, 60}, kCentre), {0.8f, 0.1f, 0.1f, 0.6f});
    // The band lies across the middle of the screen, so it must not catch touches.
    fast->raycastTarget = false;
    ui::CreateText("FastText", fast->transform(), {{520, 90}}, "", 26, white);

    // Touch controls: brakes left, throttle and clutch right, the tricks above them.
    const Color brake{0.85f, 0.25f, 0.2f, 1}, gas{0.2f, 0.75f, 0.3f, 1}, trick{0.95f, 0.6f, 0.1f, 1}, clutch{0.45f, 0.5f, 0.6f, 1};
    // Press and release both call BreakFunction, with true and false; the other controls have a
    // method for each.
    TouchButton(kRearBrake, hud, At({140, 140}, {30, 30}, kBottomLeft), "BRAKE", brake, mc, "BreakFunction", "BreakFunction", true, false);
    TouchButton(kFrontBrake, hud, At({110, 110}, {190, 30}, kBottomLeft), "FRONT", brake, mc, "FrontBreakButtonPressed",
                "FrontBreakButtonReleased");
    mc->ThrottleButton = TouchButton(kThrottle, hud, At({150, 150}, {-30, 30}, kBottomRight), "GAS", gas, mc, "ThrottleButtonPressed",
                                     "ThrottleButtonReleased")
                             ->gameObject();
    TouchButton(kClutch, hud, At({100, 100}, {-200, 30}, kBottomRight), "CLUTCH", clutch, mc, "Clutch", "ClutchRelease");
    // The trick buttons start at y = 200, clear of the throttle, whose top is at 30 + 150 = 180.
    // They are 90 wide at steps of 100, which leaves gaps of 10.
    TouchButton("Action1", hud, At({90, 90}, {-40, 200}, kBottomRight), "1", trick, mc, "ActionOnePressed", "ActionOneReleased");
    TouchButton("Action2", hud, At({90, 90}, {-140, 200}, kBottomRight), "2", trick, mc, "ActionTwoPressed", "ActionTwoReleased");
    TouchButton("Action4", hud, At({90, 90}, {-240, 200}, kBottomRight), "4", trick, mc, "ActionFourPressed", "ActionFourReleased");

    // Panels of the modes and the lesson, hidden until used.
    GameObject* board = Group("score_board", hud, At({400, 80}, {0, -70}, kTop));
    GameObject* eventUi = Group("EventTrickUI", board->transform(), {{400, 80}});
    ui::CreateText("EventTrickName", eventUi->transform(), {{400, 30}, {0, 18}}, "", 20, white);
    ui::CreateText("TempEventScore", eventUi->transform(), {{400, 30}, {0, -14}}, "", 22, white);
    // The two score-to-beat texts have switches of their own, so showing EventTrickUI does not
    // bring them up.
    ui::CreateText("ScoreToBeatName", eventUi->transform(), {{200, 24}, {-100, -44}}, "SCORE TO BEAT", 16, white)->gameObject()->SetActive(false);
    ui::CreateText("ScoreToBeatScore", eventUi->transform(), {{200, 24}, {100, -44}}, "", 16, white)->gameObject()->SetActive(false);
    eventUi->SetActive(false);
    mc->challengeCompleteUI = Group("challengeCompleteUI", hud, At({640, 40}, {0, -160}, kTop));
    ui::CreateText("ChallengeGoal", mc->challengeCompleteUI->transform(), {{640, 40}}, "", 22, white);
    mc->challengeCompleteUI->SetActive(false);
    mc->victory = ui::CreateText("victory", hud, At({500, 80}, {0, 0}, kCentre), "VICTORY", 56, {1, 0.85f, 0.2f, 1})->gameObject();
    mc->filling_bar = Group("filling_bar", hud, At({300, 16}, {0, -52}, kTop));
    auto* fill = ui::CreateImage("fill", mc->filling_bar->transform(), {{300, 16}}, {0.3f, 0.9f, 0.4f, 1});
    fill->type = ui::ImageType::Filled;
    fill->SetFillAmount(0);
    mc->filling_bar->SetActive(false);

    // The ride's sounds.
    mc->comboChangeAudio = Sound("ComboChangeAudio", true);
    Sound("CrashAudio", false);
    Sound("WinningAudio", true);
    BgMusicController::Build();
    // Returns the whole canvas, not MainUI, because the pause and finish panels are built beside
    // MainUI under the same root.
    return canvas->gameObject();
}

}  // namespace RideHud
