/*
 * Creates the overlays of a watched run in code, then points each bike model's recorder and replay
 * at them. Build comes first and returns three roots in a Built; WireRecorders copies those
 * pointers into the model it is given, so several models can share one set of panels. Buttons
 * reach their targets through a component pointer and a method name passed as text. The dimmed
 * panels and the opponent's score start inactive and stay off the screen until something activates
 * them.
 */
#include "record/scenes/ReplayPanels.h"

#include <cmath>

#include "anim/Animator.h"
#include "menu/MainmenuManager.h"
#include "record/ReadRecorder.h"
#include "record/RecordJson.h"
#include "ride/GamePlayManager.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "ui/WidgetFactory.h"

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
namespace ui = engine::ui;

namespace {

// Red, green, blue and alpha, each from 0 to 1; kCard alone is slightly see-through.
const Color kWhite{0.97f, 0.97f, 0.99f, 1};
const Color kDim{0.75f, 0.79f, 0.86f, 1};
const Color kGold{1, 0.84f, 0.25f, 1};
const Color kCard{0.08f, 0.10f, 0.15f, 0.95f};
const Color kCardLight{0.18f, 0.21f, 0.29f, 1};
const Color kGreen{0.2f, 0.68f, 0.38f, 1};

// The controls of these panels. The bike models each carry a replay, so the buttons reach the
// replay's ways out through this one object.
class ReplayControls : public engine::Component {
public:
    void Back() { ReadRecorder::BackFromWatch(); }
    void ToTournament() { ReadRecorder::BackToTournament(); }
    ENGINE_METHODS(ReplayControls, ENGINE_METHOD(Back), ENGINE_METHOD(ToTournament))
};

// The seconds until the next part of a match, counted down on the opponent's panel.
class MatchCountdown : public engine::Component {
public:
    ui::Text* caption = nullptr;
    ui::Text* seconds = nullptr;
    // Each activation starts the count again from 3, so one panel can serve several parts of a
    // match. Mode 18 is tested first and wins over whosTurn when the caption is chosen.
    void OnEnable() override {
        left_ = 3;
        if (caption)
            caption->text = MainmenuManager::gameMode == 18 ? "BACK TO THE TOURNAMENT IN"
                            : MainmenuManager::whosTurn == 1 ? "YOUR RUN STARTS IN"
                                                             : "YOUR RESULT IN";
        Show();
    }
    void Update() override {
        left_ -= engine::Time::deltaTime();
        Show();
    }

private:
    void Show() {
        // Rounds up and stops at 1: 2.4 shows 3, 0.3 shows 1, and -0.5, which rounds to 0, still
        // shows 1. Running out triggers nothing here; the text just holds.
        if (seconds) seconds->text = std::to_string(std::max(1, static_cast<int>(std::ceil(left_))));
    }
    float left_ = 3;
};

ui::Text* Label(const std::string& name, Transform* parent, const ui::Place& place, const std::string& text, float size,
                Color c = kWhite, bool bold = false) {
    auto* t = ui::CreateText(name, parent, place, text, size, c);
    t->bold = bold;
    return t;
}

ui::Image* Card(const std::string& name, Transform* parent, const ui::Place& place) {
    auto* img = ui::CreateImage(name, parent, place, kCard);
    img->cornerRadius = 20;
    return img;
}

GameObject* Dimmer(const std::string& name, Transform* parent, float alpha) {
    GameObject* go = ui::CreateStretched(name, parent)->gameObject();
    // The panel's contents are parented to this object, so its one active flag hides and shows
    // them together with the dimming.
    go->AddComponent<ui::Image>()->color = {0, 0, 0, alpha};
    go->SetActive(false);
    return go;
}

// The method name must match one the target registers with ENGINE_METHOD, so renaming a method
// means changing the text here too. With a null target the button is made but no call is attached.
ui::Button* ButtonTo(const std::string& name, Transform* parent, const ui::Place& place, const std::string& caption, Color c,
                     engine::Component* target, const char* method, engine::Arg arg = {}) {
    auto* b = ui::CreateButton(name, parent, place, caption, c);
    // Half the height gives fully round ends: a button 76 high gets a radius of 38.
    if (auto* img = b->GetComponent<ui::Image>()) img->cornerRadius = place.size.y / 2;
    if (target) b->onClick.AddCall(target, method, arg);
    return b;
}

GameObject* ChallengerPanel(GamePlayManager* gpm, ReplayControls* controls) {
    // A missing canvas costs only this panel: challengerUI stays null and Build goes on to make
    // the other two.
    if (!gpm->challengerCanvas) {
        engine::log::Error("ride scene: no challenger canvas for the challenger panel");
        return nullptr;
    }
    // While the run is watched: whose run it is, over the map.
    Transform* canvas = gpm->challengerCanvas->transform();
    // Parented to the canvas, not to the dimmed panel, so it can be seen during the run while that
    // panel is still inactive.
    auto* banner = ui::CreateImage("WatchBanner", canvas, {{560, 64}, {0, -56}, {0.5f, 1}, {0.5f, 1}}, kCard);
    banner->cornerRadius = 32;
    Label("WatchTitle", banner->transform(), {{520, 56}}, "THE CHALLENGER'S RUN", 30, kGold, true);
    GameObject* panel = Dimmer("ChallengerUI", canvas, 0.55f);
    Transform* card = Card("ChallengerCard", panel->transform(), {{660, 360}})->transform();
    Label("ChallengerTitle", card, {{600, 60}, {0, 128}}, "THE CHALLENGER'S RUN IS OVER", 34, kGold, true);
    ui::CreateText("ScoreToBeatLabel", card, {{560, 40}, {0, 62}}, "SCORE TO BEAT", 26, kDim);
    Label("ChallengerScoreText", card, {{560, 80}, {0, 4}}, "0", 64, kWhite, true);
    // Two buttons 240 wide, centred 140 to either side, leave a gap of 40 between them.
    ButtonTo("RideNow", card, {{240, 76}, {-140, -112}}, "RIDE NOW", kGreen, gpm, "Run");
    ButtonTo("WatchBack", card, {{240, 76}, {140, -112}}, "BACK", kCardLight, controls, "Back");
    return panel;
}

GameObject* OpponentPanel() {
    auto* canvas = ui::CreateCanvas("MultiOppCanvas", 7);
    GameObject* finish = ui::CreateRect("oppfinish", canvas->transform(), {{620, 300}})->gameObject();
    Transform* card = Card("OppFinishCard", finish->transform(), {{620, 300}})->transform();
    Label("OppTitle", card, {{560, 50}, {0, 104}}, "OPPONENT'S SCORE", 32, kGold, true);
    Label("oppScore", card, {{560, 80}, {0, 38}}, "0", 64, kWhite, true);
    GameObject* countdown = ui::CreateRect("CountDown", card, {{560, 110}, {0, -80}})->gameObject();
    // The component is added before its two texts exist, which is why MatchCountdown checks both
    // pointers. The caption stays empty until an activation that follows the wiring.
    auto* cd = countdown->AddComponent<MatchCountdown>();
    cd->caption = Label("CountDownCaption", countdown->transform(), {{560, 40}, {0, 26}}, "", 24, kDim);
    cd->seconds = Label("CountDownSeconds", countdown->transform(), {{560, 60}, {0, -24}}, "3", 48, kGold, true);
    // Inactive separately from the panel around it, so the score can be shown without a countdown;
    // the count needs both active.
    countdown->SetActive(false);
    finish->SetActive(false);
    // This is the canvas, not the hidden panel: activating it alone shows nothing, as "oppfinish"
    // below it has its own flag. ResultPanel returns its canvas in the same way, whereas
    // ChallengerPanel returns the panel itself.
    return canvas->gameObject();
}

GameObject* ResultPanel(GamePlayManager* gpm) {
    auto* canvas = ui::CreateCanvas("OnlineFinishCanvas", 8);
    GameObject* panel = Dimmer("OnlinePlayFinishUI", canvas->transform(), 0.6f);
    Transform* card = Card("ResultCard", panel->transform(), {{700, 420}})->transform();
    Label("PlayerNickName", card, {{620, 60}, {0, 150}}, "", 40, kGold, true);
    ui::CreateText("MedalLabel", card, {{300, 40}, {-150, 70}}, "MEDALS", 24, kDim);
    Label("winAndGetMedal", card, {{300, 60}, {-150, 20}}, "0", 44, kWhite, true);
    ui::CreateText("CashLabel", card, {{300, 40}, {150, 70}}, "CASH", 24, kDim);
    Label("cashReward", card, {{300, 60}, {150, 20}}, "0", 44, kWhite, true);
    ButtonTo("Continue", card, {{260, 76}, {0, -140}}, "CONTINUE", kGreen, gpm, "ButtonsAtOnlineFinish", 0);
    return canvas->gameObject();
}

}  // namespace

namespace ReplayPanels {

// Needs a non-null manager, since ChallengerPanel reads its canvas at once. The controls object is
// made first because the BACK button is wired to it.
Built Build(GamePlayManager* gpm) {
    Built out;
    auto* controls = GameObject::Create("ReplayControls")->AddComponent<ReplayControls>();
    out.challengerUI = ChallengerPanel(gpm, controls);
    out.multiOppCanvas = OpponentPanel();
    out.onlineFinishCanvas = ResultPanel(gpm);
    return out;
}

void WireRecorders(GameObject* model, const Built& panels) {
    if (!model) return;
    Transform* body = model->transform()->Find("Body");
    if (!body) return;
    // The parts are looked up on the model, beside "Body", in the order the indexes below rely on:
    // front wheel, rear wheel, rear fork, front fork. A part that is not found is passed on as
    // null.
    Transform* parts[] = {model->transform()->Find("FrontWheel"), model->transform()->Find("RearWheel"),
                          model->transform()->Find("RearFork"), model->transform()->Find("FrontFork")};
    if (auto* rec = body->gameObject()->GetComponent<RecordJson>()) {
        rec->FrontWheel = parts[0];
        rec->BackWheel = parts[1];
        rec->Backfork = parts[2];
        rec->Frontfork = parts[3];
    }
    if (auto* rep = body->gameObject()->GetComponent<ReadRecorder>()) {
        rep->FrontWheel = parts[0];
        rep->BackWheel = parts[1];
        rep->Backfork = parts[2];
        rep->Frontfork = parts[3];
        rep->challengerUI = panels.challengerUI;
        rep->multiOppnentUI = panels.multiOppCanvas;
        // The rider is looked up under the body, not under the model; without one, playerObj and
        // playerAnimator keep the values they had.
        if (Transform* rider = body->Find("Player")) {
            rep->playerObj = rider->gameObject();
            rep->playerAnimator = rider->gameObject()->GetComponentInChildren<engine::anim::Animator>(true);
        }
    }
}

}  // namespace ReplayPanels
