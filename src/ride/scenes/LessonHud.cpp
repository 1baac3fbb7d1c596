/*
 * Creates the riding lessons' widgets under an existing hud and finish screen and stores pointers
 * to most of them in the Motorcycle_Controller, which is how they are reached afterwards. Build is
 * the one entry point: it first regroups the hud's own buttons, then adds the lights, messages,
 * hints, prompts, skip button and finish parts. Small helpers make the labels, cards and blinking
 * prompts, and two pictures are painted in code. Nearly everything starts hidden or disabled.
 * Several parts are known by their array slot or child number, so the order of creation matters.
 */
#include "ride/scenes/LessonHud.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "bike/BlinkAnimation.h"
#include "bike/Motorcycle_Controller.h"
#include "ride/GamePlayManager.h"
#include "render/Texture.h"
#include "ui/Button.h"
#include "ui/Graphic.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "ui/WidgetFactory.h"

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
namespace ui = engine::ui;

namespace {

// Anchors are fractions of the parent, with y upward: {0, 0} is its bottom left corner and {1, 1}
// its top right.
constexpr Vector2 kTop{0.5f, 1}, kTopRight{1, 1}, kBottomRight{1, 0}, kBottomLeft{0, 0}, kCentre{0.5f, 0.5f};
const Color kWhite{0.97f, 0.97f, 0.99f, 1};
const Color kYellow{1, 0.92156863f, 0.015686275f, 1};
const Color kGreen{0.25f, 1, 0.35f, 1};
const Color kRed{1, 0.2f, 0.15f, 1};

// The anchor doubles as the pivot, so pos runs from the parent's corner to the same corner of the
// widget. With kBottomRight and {-20, 200} the right edge stands 20 units inside the parent and
// the bottom edge 200 above its floor.
ui::Place At(Vector2 size, Vector2 pos, Vector2 anchor) { return {size, pos, anchor, anchor}; }

// A picture painted once it is first drawn: a round face with two eyes and a mouth whose
// curve rates the wheelie (positive smiles).
engine::render::Sprite Face(const std::string& name, Color c, float smile) {
    constexpr int n = 64;
    // The colour and the curve are captured by value because the painter runs after this call has
    // returned.
    return std::make_shared<engine::render::Texture>(n, n, [c, smile] {
        std::vector<uint8_t> px(n * n * 4);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                // Takes pixel centres to -1..1 and turns y over, since row 0 is the top: x = 0
                // gives u = -0.984, y = 0 gives v = 0.984.
                const float u = (static_cast<float>(x) + 0.5f) / n * 2 - 1, v = 1 - (static_cast<float>(y) + 0.5f) / n * 2;
                const float r = std::sqrt(u * u + v * v);
                // Opaque up to r = 0.95, then fading to nothing at r = 1, a soft edge about 1.6
                // pixels wide. The corners, beyond r = 1, stay clear.
                float a = std::clamp((1 - r) * 20, 0.0f, 1.0f);
                Color col = c;
                // Taking |u| mirrors a single eye at (0.33, 0.28) to both sides.
                const bool eye = std::hypot(std::fabs(u) - 0.33f, v - 0.28f) < 0.11f;
                // A parabola whose ends rise over its middle when smile is positive. For smile = 1
                // the middle lies at -0.65 and the ends (u = 0.45) at about -0.41; for -0.7 they
                // lie at -0.14 and about -0.31, a frown.
                const float mouthY = -0.35f - smile * (0.3f - u * u * 1.2f);
                const bool mouth = std::fabs(u) < 0.45f && std::fabs(v - mouthY) < 0.07f;
                const bool rim = r > 0.9f;
                if (eye || mouth || rim) col = {0.12f, 0.1f, 0.08f, 1};
                uint8_t* p = &px[static_cast<size_t>((y * n + x) * 4)];
                // The casts cut the fraction off (0.55 gives 140) and need channels within 0 to 1,
                // as a larger value would not fit the byte.
                p[0] = static_cast<uint8_t>(col.r * 255);
                p[1] = static_cast<uint8_t>(col.g * 255);
                p[2] = static_cast<uint8_t>(col.b * 255);
                p[3] = static_cast<uint8_t>(a * 255);
            }
        return px;
    }, name);
}

// A green tick on a clear ground.
engine::render::Sprite Tick() {
    constexpr int n = 32;
    return std::make_shared<engine::render::Texture>(n, n, [] {
        // The vector starts zeroed, so pixels the loop skips stay fully transparent.
        std::vector<uint8_t> px(n * n * 4);
        auto near = [](float x, float y, float x0, float y0, float x1, float y1) {
            const float dx = x1 - x0, dy = y1 - y0;
            // The point's projection on the segment, clamped to its ends, which rounds the
            // stroke's tips. The two ends must differ, or the division is by zero.
            const float t = std::clamp(((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
            return std::hypot(x - (x0 + t * dx), y - (y0 + t * dy)) < 3.2f;
        };
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                const float fx = static_cast<float>(x), fy = static_cast<float>(y);
                // Two strokes sharing the corner (13, 25): a short one down to it from the left
                // and a long one up to the right, y counting downward here.
                if (!near(fx, fy, 5, 16, 13, 25) && !near(fx, fy, 13, 25, 27, 7)) continue;
                uint8_t* p = &px[static_cast<size_t>((y * n + x) * 4)];
                p[0] = 60, p[1] = 220, p[2] = 90, p[3] = 255;
            }
        return px;
    }, "tick_symbol");
}

// Labels ignore raycasts so that a caption lying over a button does not take its presses.
ui::Text* Label(const std::string& name, Transform* parent, const ui::Place& place, const std::string& text, float size,
                Color c = kWhite, bool bold = true) {
    auto* t = ui::CreateText(name, parent, place, text, size, c);
    t->bold = bold;
    t->raycastTarget = false;
    return t;
}

// A hint: a dark rounded card with its caption as the first child, hidden until its step.
GameObject* Hint(const std::string& name, Transform* parent, const ui::Place& place, const std::string& caption) {
    auto* card = ui::CreateImage(name, parent, place, {0.05f, 0.06f, 0.09f, 0.78f});
    card->cornerRadius = 14;
    card->raycastTarget = false;
    Label("Caption", card->transform(), {place.size}, caption, 22, kYellow);
    card->gameObject()->SetActive(false);
    return card->gameObject();
}

// A blinking prompt beside a control.
GameObject* Prompt(const std::string& name, Transform* parent, const ui::Place& place, const std::string& caption, Color c) {
    auto* back = ui::CreateImage(name, parent, place, {c.r, c.g, c.b, 0.85f});
    // Half the height as radius makes the ends round: a 46-unit prompt gets 23.
    back->cornerRadius = place.size.y / 2;
    back->raycastTarget = false;
    Label("Caption", back->transform(), {place.size}, caption, 20, {0.08f, 0.08f, 0.1f, 1});
    back->gameObject()->AddComponent<BlinkAnimation>();
    back->gameObject()->SetActive(false);
    return back->gameObject();
}

// Gives null for a name that is not found, which lets callers skip a control this hud lacks.
GameObject* Find(Transform* hud, const char* name) {
    Transform* t = hud->Find(name);
    return t ? t->gameObject() : nullptr;
}

// Gives an existing button a blink and a yellow outline, both disabled, so it looks as usual until
// they are enabled. A null button is ignored.
void AddPrompt(GameObject* button) {
    if (!button) return;
    button->AddComponent<BlinkAnimation>()->SetEnabled(false);
    auto* outline = button->AddComponent<ui::Outline>();
    outline->effectColor = kYellow;
    outline->effectDistance = {3, -3};
    outline->SetEnabled(false);
}

// Gathers the hud's existing controls under one stretched holder, so they can be shown or hidden
// together. The holder then takes ComboBadge's place among the siblings, pushing the badge and
// what follows it above; without a badge it goes to the very back.
void BuildControls(Transform* hud) {
    GameObject* controls = ui::CreateStretched("ControlUI", hud)->gameObject();
    // A group inside ControlUI: hiding the controls hides the trick buttons too, while the tricks
    // can also be switched alone.
    GameObject* tricks = ui::CreateStretched("TrickButtons", controls->transform())->gameObject();
    for (const char* name : {"Action1", "Action2", "Action4"})
        if (GameObject* b = Find(hud, name)) {
            // With false the local placement is kept, and as the holders stretch over the hud, the
            // button stays where it was on screen.
            b->transform()->SetParent(tricks->transform(), false);
            AddPrompt(b);
        }
    for (const char* name : {"RearBrakeButton", "ClutchButton", "SceenShare", "ThrottleButton", "PAUSE", "FrontBrakeButton",
                             "CameraButton", "stoppie_bord", "Gauges"})
        if (GameObject* go = Find(hud, name)) go->transform()->SetParent(controls->transform(), false);
    // The panels drawn over the controls stay above them.
    controls->transform()->SetSiblingIndex(static_cast<int>(Find(hud, "ComboBadge") ? Find(hud, "ComboBadge")->transform()->GetSiblingIndex() : 0));
}

// Builds the message widgets of both lessons: the stoppie lesson's titled panel, the shared text
// in its frame, and the smiley that rates a wheelie.
void BuildMessages(Transform* hud, Motorcycle_Controller* mc) {
    auto* panel = ui::CreateImage("TuttorialPanel", hud, At({780, 176}, {0, -84}, kTop), {0.32f, 0.34f, 0.38f, 0.55f});
    panel->cornerRadius = 18;
    panel->raycastTarget = false;
    Label("StoppieLessonTitle", panel->transform(), {{780, 30}, {0, 68}}, "STOPPIE TRAINING", 18, {1, 1, 1, 0.7f});
    panel->gameObject()->SetActive(false);
    mc->tutorialPanel = panel->gameObject();

    // The wheelie lesson lays the frame out around its holder (set_initial_values_tutorial).
    GameObject* holder = ui::CreateRect("TutorialMsgHolder", hud, At({400, 140}, {-160, -88}, kTop))->gameObject();
    auto* frame = ui::CreateImage("TutorialMsgFrame", holder->transform(), {{400, 140}}, {0.04f, 0.05f, 0.08f, 0.82f});
    if (auto* r = frame->rect()) r->StretchToParent();
    frame->cornerRadius = 16;
    frame->raycastTarget = false;
    mc->msg_parent = frame->gameObject();
    mc->tutorialText = ui::CreateText("TutorialText", frame->transform(), {{680, 100}}, "", 28, kWhite);
    mc->tutorialText->bold = true;
    mc->tutorialText->raycastTarget = false;
    // Only the text's object is switched off. The frame's object stays active with just its image
    // disabled, so activating the text is enough to show it without the frame.
    mc->tutorialText->gameObject()->SetActive(false);
    // The stoppie lesson shows its messages without the frame; the wheelie lesson's layout
    // switches the frame's picture on.
    frame->SetEnabled(false);

    // Slots 0 to 3 are low, good, steep and best; the order must stay in step with whatever picks
    // a face by index.
    mc->tutSmilies = {Face("smiley_low", {1, 0.8f, 0.25f, 1}, -0.1f), Face("smiley_good", {0.55f, 0.95f, 0.35f, 1}, 0.6f),
                      Face("smiley_steep", {1, 0.45f, 0.3f, 1}, -0.7f), Face("smiley_best", {0.3f, 1, 0.5f, 1}, 1.0f)};
    mc->tutSmilyPanel = ui::CreateImage("tutSmilyPanel", hud, At({84, 84}, {430, -100}, kTop));
    mc->tutSmilyPanel->raycastTarget = false;
    mc->tutSmilyPanel->gameObject()->SetActive(false);
}

void BuildHints(Transform* hud, Motorcycle_Controller* mc) {
    // A row's position is its slot in tutSubImages, so HintBrake is slot 3; inserting or moving a
    // row changes which card a slot shows. The three centre cards share one spot and would cover
    // each other if shown together.
    const struct {
        const char* name;
        ui::Place place;
        const char* caption;
    } hints[8] = {
        {"HintThrottle", At({240, 60}, {-20, 200}, kBottomRight), "HOLD GAS  >>"},
        {"HintTiltBack", At({300, 70}, {0, -40}, kCentre), "<<  TILT BACK / LEFT KEY"},
        {"HintBalance", At({300, 70}, {0, -40}, kCentre), "HOLD THE BALANCE"},
        {"HintBrake", At({260, 60}, {30, 190}, kBottomLeft), "TAP THE BRAKE"},
        {"HintTiltForward", At({320, 70}, {0, -40}, kCentre), "TILT FORWARD / RIGHT KEY  >>"},
        {"HintRelease", At({320, 70}, {190, 160}, kBottomLeft), "LET GO OF THE FRONT BRAKE"},
        {"HintTricks", At({320, 60}, {-40, 300}, kBottomRight), "PRESS 1, 2 AND 4 IN THE AIR"},
        {"HintTopSpeed", At({300, 60}, {-14, -190}, kTopRight), "TOP SPEED! NOW THE FRONT BRAKE"},
    };
    for (size_t k = 0; k < 8; ++k) mc->tutSubImages[k] = Hint(hints[k].name, hud, hints[k].place, hints[k].caption);
}

// Prompts come back hidden but with their blink enabled, so activating the object is enough,
// unlike the buttons from AddPrompt, whose blink must be enabled as well.
void BuildPrompts(Transform* hud, Motorcycle_Controller* mc) {
    mc->tapAnim = Prompt("tapAnim", hud, At({120, 46}, {-45, 190}, kBottomRight), "TAP", kYellow);
    mc->breakHoldAnim = Prompt("breakHoldAnim", hud, At({200, 46}, {0, 180}, kBottomLeft), "HOLD BRAKE", kRed);
    mc->tooFastSpeedMeter = Prompt("tooFastSpeedMeter", hud, At({160, 40}, {-170, -50}, kTopRight), "TOO FAST", kRed);
    mc->too_much_throttle = Prompt("too_much_throttle", hud, At({280, 46}, {-30, 340}, kBottomRight), "TOO MUCH THROTTLE!", kRed);
}

void BuildPowerBand(Transform* hud, Motorcycle_Controller* mc) {
    // The lesson's seven lights stand where the ordinary five do, filling from the left.
    GameObject* strip = ui::CreateRect("tut_updation", hud, {{300, 30}, {-274, -129}, kTopRight, kCentre})->gameObject();
    for (int i = 0; i < 7; ++i) {
        // Light 0 is the rightmost at x = 120 and light 6 the leftmost at -120, so filling from
        // the left means counting down from 6.
        auto* led = ui::CreateImage(fmt::format("tutLed{}", i), strip->transform(), {{28, 28}, {120.0f - 40.0f * i, 0}});
        // Reads the sprite as it is now, so the controller's leds must be set before Build runs.
        led->sprite = mc->leds[0];
        led->raycastTarget = false;
    }
    strip->SetActive(false);
    mc->tut_updation = strip;
    // An empty rect with the strip's exact size, place and pivot. It draws nothing, so it can stay
    // active; move both together.
    GameObject* temp = ui::CreateRect("power_band_temp", hud, {{300, 30}, {-274, -129}, kTopRight, kCentre})->gameObject();
    mc->power_band_temp = temp;

    // Beside the throttle: the frame the lights sit in during the power-band stage, its pointer
    // at the band (lights 3 to 5) and the three red lights above it.
    // Centred pivots: the lights are placed from the frame's middle.
    auto* band = ui::CreateImage("powerband", hud, {{56, 300}, {-224, 190}, kBottomRight, kCentre}, {0.05f, 0.06f, 0.09f, 0.7f});
    band->cornerRadius = 12;
    band->raycastTarget = false;
    mc->powerband = band->gameObject();
    // Centred 68 units left of the frame, which leaves a gap of 5 between their edges (-257 and
    // -252).
    auto* pointer = ui::CreateImage("powerband_indicator", hud, {{70, 126}, {-292, 190}, kBottomRight, kCentre}, {0.25f, 1, 0.35f, 0.35f});
    pointer->cornerRadius = 10;
    pointer->raycastTarget = false;
    Label("Band", pointer->transform(), {{70, 126}}, "POWER\nBAND", 13, kWhite);
    pointer->gameObject()->AddComponent<BlinkAnimation>();
    mc->powerband_indicator = pointer->gameObject();
    // The frame's top is at 190 + 150 = 340 and this group's bottom at 410 - 65 = 345, so the red
    // lights sit just above it.
    GameObject* reds = ui::CreateRect("powerband_red_leds", hud, {{56, 130}, {-224, 410}, kBottomRight, kCentre})->gameObject();
    for (int i = 0; i < 3; ++i) {
        auto* red = ui::CreateImage(fmt::format("redLed{}", i), reds->transform(), {{35, 35}, {0, -40.0f + 40.0f * i}}, kRed);
        red->cornerRadius = 17;
        // Dims this light's own copy of the colour; kRed is unchanged.
        red->color.a = 0.2f;
        red->raycastTarget = false;
    }
    mc->powerband_red_leds = reds;
    // Outside the lesson none of this shows; set_initial_values_tutorial shows the strip.
    for (GameObject* go : {mc->powerband, mc->powerband_indicator, mc->powerband_red_leds}) go->SetActive(false);
}

void BuildSkip(Transform* hud, GamePlayManager* gpm, Motorcycle_Controller* mc) {
    auto* skip = ui::CreateButton("skip_button", hud, At({150, 52}, {-356, -196}, kTopRight), "SKIP", {0.18f, 0.21f, 0.29f, 1});
    // The handler is bound by its name as a string, so renaming the controller's method means
    // changing this text too.
    skip->onClick.AddCall(mc, "skip_button_pressed");
    skip->gameObject()->SetActive(false);
    mc->skip_button = skip->gameObject();
    // Beside MainUI, which the finish hides.
    GameObject* cover = ui::CreateStretched("skip_loading", hud->parent() ? hud->parent() : hud)->gameObject();
    cover->AddComponent<ui::Image>()->color = {0, 0, 0, 0.75f};
    Label("LoadingText", cover->transform(), {{600, 80}}, "LOADING...", 40);
    cover->SetActive(false);
    mc->skip_loading = cover;
    mc->gc_object = gpm ? gpm->gameObject() : nullptr;
}

// Children 1 to 11 of the finish screen, hidden outside the wheelie lesson.
void BuildFinish(GameObject* finishUI, GamePlayManager* gpm, Motorcycle_Controller* mc) {
    // Without a finish screen none of these parts is made, and tick_symbol is left as it was.
    if (!finishUI) return;
    Transform* f = finishUI->transform();
    // Creation order sets the child numbers: the banner is 1, the badge 4, the buttons 7, the
    // offer 8, the stars 9 and 10, the incomplete card 11. That holds while the screen has exactly
    // one child beforehand; a part added in between shifts those after it.
    std::vector<GameObject*> parts;
    parts.push_back(Label("LessonBanner", f, At({760, 60}, {0, -40}, kTop), "TRAINING", 40, kYellow)->gameObject());
    parts.push_back(Label("LessonReward", f, {{300, 70}, {170, -180}}, "", 56, {1, 0.84f, 0.25f, 1})->gameObject());
    parts.push_back(Label("LessonRewardLabel", f, {{300, 40}, {-150, -180}}, "TRAINING REWARD", 26, {1, 0.84f, 0.25f, 1})->gameObject());
    auto* badge = ui::CreateImage("LessonComplete", f, {{420, 64}, {0, -180}}, {0.2f, 0.68f, 0.38f, 0.95f});
    badge->cornerRadius = 32;
    Label("Caption", badge->transform(), {{420, 64}}, "TRAINING COMPLETE!", 30);
    badge->gameObject()->AddComponent<BlinkAnimation>()->SetEnabled(false);
    parts.push_back(badge->gameObject());
    GameObject* skills = ui::CreateRect("LessonSkills", f, At({900, 30}, {0, 40}, {0.5f, 0}))->gameObject();
    const char* learnt[] = {"POWER BAND", "WHEELIE", "BALANCE", "TRICKS"};
    for (int i = 0; i < 4; ++i)
        Label(fmt::format("Skill{}", i), skills->transform(), {{220, 30}, {-330.0f + 220.0f * i, 0}}, learnt[i], 18, kGreen);
    parts.push_back(skills);
    parts.push_back(Label("LessonNote", f, At({760, 30}, {0, -92}, kTop), "", 18, {1, 1, 1, 0.7f}, false)->gameObject());
    GameObject* buttons = ui::CreateRect("LessonButtons", f, At({760, 80}, {0, 110}, {0.5f, 0}))->gameObject();
    // Takes child 0, which makes the leave button child 1 and the retry button child 2.
    ui::CreateRect("Spacer", buttons->transform(), {{10, 10}});
    auto* leave = ui::CreateButton("LeaveTraining", buttons->transform(), {{300, 70}, {-170, 0}}, "", {0.18f, 0.21f, 0.29f, 1});
    leave->onClick.AddCall(gpm, "ContinueStory");
    auto* retry = ui::CreateButton("RetryTraining", buttons->transform(), {{300, 70}, {170, 0}}, "", {0.18f, 0.5f, 0.9f, 1});
    retry->onClick.AddCall(mc, "retrybuttonpressed");
    // Both buttons are off by themselves and have no caption yet, so activating LessonButtons
    // alone shows neither.
    leave->gameObject()->SetActive(false);
    retry->gameObject()->SetActive(false);
    parts.push_back(buttons);
    // A tiny holder whose button is disabled and has no caption; it still counts as child 8, so
    // removing it would renumber the stars.
    GameObject* offer = ui::CreateRect("LessonOffer", f, {{10, 10}, {0, -260}})->gameObject();
    auto* offerButton = ui::CreateButton("LessonOfferButton", offer->transform(), {{10, 10}}, "");
    offerButton->SetEnabled(false);
    parts.push_back(offer);
    for (const char* name : {"LessonStarLeft", "LessonStarRight"}) {
        // "LessonStar" is ten characters long, so index 10 is the L or R that tells the sides
        // apart.
        const bool left = name[10] == 'L';
        auto* star = ui::CreateImage(name, f, At({40, 40}, {left ? -140.0f : 140.0f, -40}, kTop), kYellow);
        star->cornerRadius = 20;
        star->raycastTarget = false;
        parts.push_back(star->gameObject());
    }
    auto* lost = ui::CreateImage("LessonIncomplete", f, At({620, 130}, {0, -110}, kTop), {0.08f, 0.1f, 0.15f, 0.95f});
    lost->cornerRadius = 16;
    GameObject* rows = ui::CreateRect("tut_lost_des", lost->transform(), {{620, 110}})->gameObject();
    const char* stages[] = {"KEEP THE THROTTLE IN THE POWER BAND", "HOLD A WHEELIE"};
    for (int i = 0; i < 2; ++i) {
        // The rows stand at y = 26 and -26, each 44 high, leaving 8 units between them.
        GameObject* row = ui::CreateRect(fmt::format("Stage{}", i), rows->transform(), {{600, 44}, {0, 26.0f - 52.0f * i}})->gameObject();
        auto* box = ui::CreateImage("Tick", row->transform(), {{36, 36}, {-270, 0}}, {1, 1, 1, 1});
        // The box starts as a plain grey square; the tick picture is kept apart in tick_symbol.
        box->sprite = nullptr;
        box->color = {0.3f, 0.32f, 0.36f, 1};
        ui::CreateText("Text", row->transform(), {{520, 40}, {30, 0}}, stages[i], 22, {0.55f, 0.57f, 0.62f, 1}, ui::TextAnchor::MiddleLeft);
    }
    parts.push_back(lost->gameObject());
    // Goes through the list and not the screen's children, so what the screen already held keeps
    // its state.
    for (GameObject* p : parts) p->SetActive(false);
    mc->tick_symbol = Tick();
}

}  // namespace

namespace LessonHud {

// Run it once for a hud: each call creates the whole set again. Without a hud or a controller it
// does nothing. BuildControls comes first, so the lesson's widgets, added later, are drawn above
// the regrouped controls.
void Build(Transform* hud, GameObject* finishUI, GamePlayManager* gpm, Motorcycle_Controller* mc) {
    if (!hud || !mc) return;
    BuildControls(hud);
    // Cleared first so that a hud without a throttle button leaves no old pointer behind.
    mc->ThrottleAnimator = nullptr;
    if (mc->ThrottleButton) {
        AddPrompt(mc->ThrottleButton);
        // Has to follow AddPrompt, which adds the component fetched here.
        mc->ThrottleAnimator = mc->ThrottleButton->GetComponent<BlinkAnimation>();
    }
    BuildPowerBand(hud, mc);
    BuildMessages(hud, mc);
    BuildHints(hud, mc);
    BuildPrompts(hud, mc);
    BuildSkip(hud, gpm, mc);
    BuildFinish(finishUI, gpm, mc);
}

}  // namespace LessonHud
