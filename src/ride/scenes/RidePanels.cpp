/*
 * Adds the ride's panels to a canvas and HUD that RideHud has already built: the pause, finish,
 * crash-test and confirmation screens, the tutorial cards and two separate canvases for watched
 * rides. Buttons mostly call GamePlayManager methods by name, and the panels that the manager
 * opens and closes are stored in its fields. Other widgets are known only by their object names,
 * so those names are part of the contract. Most panels are built once and start inactive, and
 * showing one is a matter of switching its object on. Where a group and something inside it are
 * switched separately, both have to be active before it is seen.
 */
#include "ride/scenes/RidePanels.h"

#include <fmt/format.h>

#include "InApp/RewardAdUnit.h"
#include "Localisation/TextLocaliserUI.h"
#include "bike/Motorcycle_Controller.h"
#include "anim/Animation.h"
#include "ride/CountDown.h"
#include "ride/CrashChallengerScript.h"
#include "ride/DisableSafeMode.h"
#include "ride/GamePlayManager.h"
#include "ride/TimerScript.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "ui/Toggle.h"
#include "ui/WidgetFactory.h"

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
namespace ui = engine::ui;

namespace {

constexpr Vector2 kTopLeft{0, 1}, kTopRight{1, 1}, kTop{0.5f, 1}, kBottom{0.5f, 0};
const Color kWhite{0.97f, 0.97f, 0.99f, 1};
const Color kDim{0.75f, 0.79f, 0.86f, 1};
const Color kGold{1, 0.84f, 0.25f, 1};
const Color kCard{0.08f, 0.10f, 0.15f, 0.95f};
const Color kCardLight{0.18f, 0.21f, 0.29f, 1};
const Color kGreen{0.2f, 0.68f, 0.38f, 1};
const Color kRed{0.78f, 0.24f, 0.22f, 1};
const Color kBlue{0.18f, 0.5f, 0.9f, 1};
const Color kOrange{0.95f, 0.55f, 0.1f, 1};

// Offsets run inward from the given corner or edge, because the same point serves as both anchor
// fields.
ui::Place At(Vector2 size, Vector2 pos, Vector2 anchor) { return {size, pos, anchor, anchor}; }

// A container without an image: it draws nothing and only lets its children be placed and switched
// together.
GameObject* Group(const std::string& name, Transform* parent, const ui::Place& place, bool shown = true) {
    GameObject* go = ui::CreateRect(name, parent, place)->gameObject();
    go->SetActive(shown);
    return go;
}

// A full-screen layer that takes every touch under it (so nothing behind it can be pressed).
GameObject* Dimmer(const std::string& name, Transform* parent, float alpha, bool shown = false) {
    // Starts hidden unless told otherwise, the opposite of Group. The alpha decides how much of
    // the ride stays visible, from 0.15 behind the crash result to 0.7 behind the loading text.
    GameObject* go = ui::CreateStretched(name, parent)->gameObject();
    auto* img = go->AddComponent<ui::Image>();
    img->color = {0, 0, 0, alpha};
    go->SetActive(shown);
    return go;
}

ui::Image* Card(const std::string& name, Transform* parent, const ui::Place& place, Color c = kCard) {
    auto* img = ui::CreateImage(name, parent, place, c);
    img->cornerRadius = 20;
    return img;
}

ui::Text* Label(const std::string& name, Transform* parent, const ui::Place& place, const std::string& text, float size,
                Color c = kWhite, bool bold = false) {
    auto* t = ui::CreateText(name, parent, place, text, size, c);
    t->bold = bold;
    return t;
}

// With a null target the button is built without a click call and the method name is not used; the
// caller or another builder wires it afterwards. Otherwise the method is given as a string, so its
// spelling must match the target's exactly, odd spellings included.
ui::Button* ButtonTo(const std::string& name, Transform* parent, const ui::Place& place, const std::string& caption, Color c,
                     engine::Component* target, const char* method, engine::Arg arg = {}) {
    auto* b = ui::CreateButton(name, parent, place, caption, c);
    // Half the height as radius gives the button fully round ends.
    if (auto* img = b->GetComponent<ui::Image>()) img->cornerRadius = place.size.y / 2;
    if (target) b->onClick.AddCall(target, method, arg);
    return b;
}

// A label that shows a localisation key's text (and follows the language).
void Localised(ui::Text* label, const char* key) {
    // Accepts null, so the result of a lookup can be passed straight in. The labels using it are
    // created with empty text, because the localiser supplies the words.
    if (!label) return;
    auto* loc = label->gameObject()->AddComponent<TextLocaliserUI>();
    loc->textField = label;
    loc->key = key;
}
void Localised(ui::Button* button, const char* key) {
    // The caption is searched for with inactive objects included, since the panel around the
    // button is already hidden when this runs.
    if (button) Localised(button->gameObject()->GetComponentInChildren<ui::Text>(true), key);
}

// One row of the finish panel: a label on the left, its value on the right.
void ResultRow(Transform* parent, float y, const char* labelName, const std::string& label, const char* valueName) {
    // Both texts line up with the edges of the row: the label, 300 wide at -150, starts at -300,
    // and the value, 260 wide at 170, ends at 300. The value's object name is how it is found when
    // the result is written.
    ui::CreateText(labelName, parent, {{300, 40}, {-150, y}}, label, 24, kDim, ui::TextAnchor::MiddleLeft);
    ui::CreateText(valueName, parent, {{260, 40}, {170, y}}, "0", 30, kWhite, ui::TextAnchor::MiddleRight)->bold = true;
}

// The countdown's beats: its animation calls NextNumber every 0.8 s, 3, 2, 1 and gone.
std::shared_ptr<const engine::anim::AnimationClip> CountDownClip() {
    // Built on the first call and then shared; the clip is const, so no ride can change it for
    // another.
    static const auto clip = [] {
        auto c = std::make_shared<engine::anim::AnimationClip>();
        c->name = "countdown";
        // The last beat, at 2.45 s, must stay inside the clip's length of 2.5 s. Adding or moving
        // beats means checking the length below.
        for (float t : {0.05f, 0.85f, 1.65f, 2.45f}) c->AddEvent({t, "NextNumber", {}});
        c->SetLength(2.5f);
        return c;
    }();
    return clip;
}

// The last two parameters are names of GamePlayManager methods, one for closing the card and one
// for not showing it again. The dimmer behind the card keeps the riding controls from being
// pressed while it is open.
GameObject* TutorialCard(const std::string& name, Transform* parent, const std::string& text, GamePlayManager* gpm,
                         const char* ok, const char* never) {
    GameObject* go = Dimmer(name, parent, 0.45f);
    Transform* card = Card("Card", go->transform(), {{640, 260}})->transform();
    Label("Text", card, {{580, 120}, {0, 40}}, text, 26);
    ButtonTo("OkButton", card, {{220, 64}, {-130, -80}}, "GOT IT", kGreen, gpm, ok);
    ButtonTo("NeverButton", card, {{260, 64}, {130, -80}}, "DON'T SHOW AGAIN", kCardLight, gpm, never);
    return go;
}

void BuildHudParts(Transform* hud, GamePlayManager* gpm, Motorcycle_Controller* mc) {
    // The ride's own controls beside the gauges.
    ButtonTo("PAUSE", hud, At({96, 52}, {-32, -196}, kTopRight), "II", kCardLight, gpm, "GamePause");
    // The three buttons are 96 wide at steps of 108, which leaves gaps of 12 in the row under the
    // gauges.
    ButtonTo("SceenShare", hud, At({96, 52}, {-140, -196}, kTopRight), "VIEW", kCardLight, gpm, "ScreenSharePause");
    // Wired to the camera control by the ride cameras.
    ButtonTo("CameraButton", hud, At({96, 52}, {-248, -196}, kTopRight), "CAM", kCardLight, nullptr, nullptr);

    // Map progress; the controller writes its text. Timed modes show the timer instead.
    GameObject* mapBg = Group("mapBg", hud, At({340, 40}, {0, -12}, kTop));
    // The controller holds a pointer to this text, so it can go on writing to it after the move.
    // The parent changes without keeping the old place, and the position is then reset, because
    // the offset from MainUI's top edge would be wrong inside mapBg.
    if (mc->mapPrgressCompleted) {
        mc->mapPrgressCompleted->transform()->SetParent(mapBg->transform(), false);
        mc->mapPrgressCompleted->transform()->SetLocalPosition({0, 0, 0});
    }
    gpm->mapBg = mapBg;
    // Takes nearly the same place at the top as mapBg and starts hidden, so a timed mode has to
    // hide one and show the other.
    GameObject* timerBg = Group("timerBg", hud, At({150, 64}, {0, -10}, kTop), false);
    Card("TimerCard", timerBg->transform(), {{150, 64}}, {0.08f, 0.1f, 0.15f, 0.8f});
    auto* timerText = Label("TimerText", timerBg->transform(), {{150, 64}}, "0", 40, kGold, true);
    timerBg->AddComponent<TimerScript>()->timerText = timerText;
    gpm->timerBg = timerBg;

    // The stoppie board holds the best-stoppie texts the controller writes.
    GameObject* stoppieBoard = Group("stoppie_bord", hud, At({240, 50}, {24, -112}, kTopLeft));
    // These texts were made by RideHud directly under MainUI. Moving them onto the board lets one
    // switch show or hide both; a name that is not found is skipped.
    const std::pair<const char*, float> rows[] = {{"StoppieLabel", -4}, {"longStoppieText", -24}};
    for (auto [name, y] : rows)
        if (Transform* t = hud->Find(name)) {
            t->SetParent(stoppieBoard->transform(), false);
            t->SetLocalPosition({0, y, 0});
        }

    // The text, the CountDown script and the animation share one object, so that the clip's
    // NextNumber events have the script beside them. The text starts empty and stays so until the
    // first beat, 0.05 s in.
    auto* countdown = Label("countdown", hud, {{400, 140}, {0, 40}}, "", 120, kGold, true);
    countdown->gameObject()->AddComponent<CountDown>()->countdown = countdown;
    auto* beats = countdown->gameObject()->AddComponent<engine::anim::Animation>();
    beats->AddClip(CountDownClip());
    beats->SetClip("countdown");
    countdown->gameObject()->SetActive(false);
    gpm->countdown = countdown->gameObject();

    gpm->stoppi_tutorial =
        TutorialCard("stoppi_tutorial", hud, "Brake with the front wheel and lean forward to hold the longest stoppie.", gpm,
                     "HideStoppieTurt", "DontShowStoppieTut");
    gpm->crash_tutorial = TutorialCard("crash_tutorial", hud, "Crash as hard as you can: every part that flies scores.", gpm,
                                       "HideCrashTurt", "DontShowCrashTut");
    gpm->do_the_best_crash_msg = Label("do_the_best_crash_msg", hud, {{700, 60}, {0, 120}}, "DO YOUR BEST CRASH!", 40, kOrange, true)
                                     ->gameObject();
    gpm->do_the_best_crash_msg->SetActive(false);

    // The two-page lesson panel.
    GameObject* tut = Dimmer("tutorial", hud, 0.45f);
    // Both pages lie in the same place and only Page0 starts active. Their NEXT buttons call the
    // same method, so the manager has to keep track of the page being shown.
    for (int page = 0; page < 2; ++page) {
        GameObject* p = Card(fmt::format("Page{}", page), tut->transform(), {{700, 300}})->gameObject();
        Label("Text", p->transform(), {{640, 160}, {0, 40}},
              page == 0 ? "Hold GAS to ride. Lean back for a wheelie, forward for a stoppie." : "Tricks: hold 1, 2 or 4 in the air.", 28);
        ButtonTo("Next", p->transform(), {{200, 64}, {0, -100}}, "NEXT", kBlue, gpm, "TutNext");
        p->SetActive(page == 0);
    }
    gpm->tutorial = tut;
}

void BuildPause(Transform* canvas, GamePlayManager* gpm) {
    // Created after MainUI under the same canvas, so the layer lies over the controls and stops
    // their touches.
    GameObject* pause = Dimmer("PausePanel", canvas, 0.55f);
    gpm->pauseUI = pause;
    Transform* card = Card("PauseCard", pause->transform(), {{860, 560}})->transform();
    gpm->defaultWindow = card->gameObject();
    Label("PauseTitle", card, {{600, 60}, {0, 236}}, "PAUSED", 44, kGold, true);

    // On: the score; off: the settings.
    auto* tab = ui::CreateToggle("ScoreTab", card, {{280, 40}, {-270, 236}}, "SCORE / SETTINGS", true);
    tab->onValueChanged.AddCall(gpm, "PauseSettings");

    GameObject* scorePanel = Group("ScorePanel", card, {{800, 190}, {0, 110}});
    ui::CreateText("ScoreLabel", scorePanel->transform(), {{300, 36}, {-180, 50}}, "SCORE", 24, kDim);
    // No pointer to this text or to completion_level is stored, so whoever fills them has to find
    // them by these names.
    Label("score", scorePanel->transform(), {{300, 60}, {-180, 0}}, "0", 48, kWhite, true);
    ui::CreateText("CompletionLabel", scorePanel->transform(), {{300, 36}, {180, 50}}, "COMPLETED", 24, kDim);
    Label("completion_level", scorePanel->transform(), {{300, 60}, {180, 0}}, "0%", 48, kWhite, true);

    GameObject* settings = Group("SettingsPanel", card, {{800, 190}, {0, 110}}, false);
    // The three toggles start on here whatever the player has saved; they are stored on the
    // manager below so that it can reach them.
    auto* music = ui::CreateToggle("MusicToggle", settings->transform(), {{300, 44}, {-120, 60}}, "MUSIC", true);
    music->onValueChanged.AddCall(gpm, "MusicOff");
    auto* shadow = ui::CreateToggle("ShadowToggle", settings->transform(), {{300, 44}, {-120, 0}}, "SHADOWS", true);
    shadow->onValueChanged.AddCall(gpm, "ShodowOff");
    auto* particle = ui::CreateToggle("ParticleToggle", settings->transform(), {{300, 44}, {-120, -60}}, "EFFECTS", true);
    particle->onValueChanged.AddCall(gpm, "ParticleOff");
    // Auto-braking, with the note that tells what the switch did.
    auto* safe = ui::CreateToggle("SafeModeToggle", settings->transform(), {{300, 44}, {220, 60}}, "AUTO-BRAKE", true);
    // The script sits on the toggle's own object and gets the note, its text and the caption of
    // the OK button, so it can word all of them itself.
    auto* safeMode = safe->gameObject()->AddComponent<DisableSafeMode>();
    safe->onValueChanged.AddCall(safeMode, "EnableDisable");
    GameObject* note = Card("SafeModeMessage", settings->transform(), {{360, 120}, {220, -40}}, kCardLight)->gameObject();
    safeMode->message = note;
    safeMode->messageText = Label("SafeModeText", note->transform(), {{340, 50}, {0, 25}}, "", 20);
    auto* ok = ButtonTo("SafeModeOk", note->transform(), {{140, 44}, {0, -30}}, "OK", kGreen, nullptr, nullptr);
    // The listener holds a handle instead of a raw pointer, so a click after the note has been
    // destroyed does nothing.
    ok->onClick.AddListener([note = engine::Handle<GameObject>(note)] {
        if (note) note->SetActive(false);
    });
    safeMode->okText = ok->gameObject()->GetComponentInChildren<ui::Text>(true);
    gpm->MusicToggle = music;
    gpm->ShaowToggle = shadow;
    gpm->ParticleToggle = particle;

    // The trick demonstrations the story and the challengers have opened: five story runs, then
    // the twenty challengers in two rows.
    GameObject* tricks = Group("tricks", card, {{800, 130}, {0, -50}});
    ui::CreateText("TricksLabel", tricks->transform(), {{800, 24}, {0, 54}}, "TRICK REPLAYS", 20, kDim);
    // Builds one replay entry. Its object name says which replay it stands for, and the child
    // named Locked is created after the label, so it is drawn over it; opening an entry means
    // switching that child off.
    auto entry = [tricks](const std::string& name, const std::string& label, Vector2 size, Vector2 pos) {
        auto* e = ui::CreateImage(name, tricks->transform(), {size, pos}, kCardLight);
        e->cornerRadius = 8;
        // The width picks the font sizes: a 72 wide rival entry gets 13 for its caption and 11 for
        // the lock, a 140 wide run gets 17 and 16.
        const bool small = size.x < 100;
        ui::CreateText("Label", e->transform(), {size}, label, small ? 13.0f : 17.0f, kWhite);
        // The lock covers the entry's caption until it is opened.
        auto* locked = ui::CreateImage("Locked", e->transform(), {size}, {0.05f, 0.06f, 0.09f, 1});
        locked->cornerRadius = 8;
        ui::CreateText("LockText", locked->transform(), {size}, "LOCKED", small ? 11.0f : 16.0f, kDim);
    };
    // Object names count from 0 and captions from 1, so watch_run0 reads RUN 1. The entries stand
    // at x = -300 to 300 in steps of 150.
    for (int i = 0; i < 5; ++i)
        entry("watch_run" + std::to_string(i), "RUN " + std::to_string(i + 1), {140, 28}, {-300.0f + 150.0f * i, 24});
    // Ten entries to a row: j = 13 falls in column 3 of the second row, at x = -351 + 78 * 3 =
    // -117 and y = -46, and reads RIVAL 14.
    for (int j = 0; j < 20; ++j)
        entry("watch_challenge" + std::to_string(j), "RIVAL " + std::to_string(j + 1), {72, 28},
              {-351.0f + 78.0f * static_cast<float>(j % 10), j < 10 ? -12.0f : -46.0f});

    // One height for the whole row of buttons, which are 180 wide at steps of 200.
    const float y = -200;
    ButtonTo("ResumeButton", card, {{180, 68}, {-300, y}}, "RESUME", kGreen, gpm, "GameResume");
    ButtonTo("RestartButton", card, {{180, 68}, {-100, y}}, "RESTART", kBlue, gpm, "RetartConfirm");
    ButtonTo("GiveUpButton", card, {{180, 68}, {100, y}}, "GIVE UP", kRed, gpm, "GiveUpConfirm");
    ButtonTo("GarageButton", card, {{180, 68}, {300, y}}, "GARAGE", kCardLight, gpm, "ToGarage");
}

void BuildFinish(Transform* canvas, GamePlayManager* gpm, Motorcycle_Controller* mc) {
    GameObject* finish = Dimmer("FinishUI", canvas, 0.35f);
    // The card must stay the first child of FinishUI, and no second one may be added here: the
    // lesson's finish screen uses children 1 to 11 by position.
    Transform* card = Card("FinishCard", finish->transform(), {{760, 540}})->transform();
    Label("FinishTitle", card, {{600, 70}, {0, 220}}, "FINISHED", 52, kGold, true);

    // Normal and ChallengeSeriesFinishUI fill the same rectangle, and the second starts hidden.
    // Showing the series result means hiding this group, or the two overlap.
    GameObject* normal = Group("Normal", card, {{700, 300}, {0, 40}});
    Transform* n = normal->transform();
    ResultRow(n, 100, "TottalScoreLabel", "SCORE", "TottalScoreText");
    ResultRow(n, 50, "BestComboLabel", "BEST COMBO", "BestComboText");
    ResultRow(n, 0, "LongestStoppieLabel", "LONGEST STOPPIE", "LongestStoppieText");
    ui::CreateText("RewardLabel", n, {{300, 50}, {-150, -70}}, "REWARD", 28, kGold, ui::TextAnchor::MiddleLeft)->bold = true;
    auto* rewardText = ui::CreateText("Reward", n, {{260, 50}, {170, -70}}, "$0", 40, kGold, ui::TextAnchor::MiddleRight);
    rewardText->bold = true;
    // A child of the reward text, so it moves and disappears with it, yet has its own switch and
    // starts off.
    auto* bonus = ui::CreateText("SubscriberBonus", rewardText->transform(), {{200, 30}, {30, -40}}, "", 22, kGreen,
                                 ui::TextAnchor::MiddleRight);
    bonus->gameObject()->SetActive(false);

    GameObject* series = Group("ChallengeSeriesFinishUI", card, {{700, 300}, {0, 40}}, false);
    Label("challenge_result", series->transform(), {{700, 80}, {0, 50}}, "", 46, kWhite, true);
    Label("challenge_reward", series->transform(), {{700, 60}, {0, -30}}, "", 40, kGold, true);
    mc->challengeSeriesFinishUI = series;

    // The double-reward offer and what it shows once watched.
    GameObject* doubleCoin = Group("double_coin", card, {{420, 60}, {0, -120}});
    auto* offer = ButtonTo("DoubleCoinButton", doubleCoin->transform(), {{420, 60}}, "WATCH AN AD: DOUBLE REWARD", kOrange,
                           nullptr, "");
    // The click goes to a RewardAdUnit on the button's own object. That component can only be
    // added once the button exists, which is why ButtonTo gets no target.
    offer->onClick.AddCall(offer->gameObject()->AddComponent<RewardAdUnit>(), "RewardButton", 0);
    offer->gameObject()->SetActive(false);
    GameObject* x2 = Group("x2_effect", card, {{420, 60}, {0, -120}});
    Label("x2_text", x2->transform(), {{420, 60}}, "", 34, kGreen, true)->gameObject()->SetActive(false);

    ButtonTo("Restart", card, {{240, 76}, {-140, -210}}, "RESTART", kBlue, gpm, "RetartConfirm");
    auto* cont = ButtonTo("Continue", card, {{240, 76}, {140, -210}}, "CONTINUE", kGreen, gpm, "ContinueStory");
    // One press has two receivers: the manager's ContinueStory first, then the controller's
    // ContinueAfterFinish. The crash test's continue button repeats this pair, so a change here
    // usually belongs there too.
    cont->onClick.AddCall(mc, "ContinueAfterFinish");
    finish->SetActive(false);

    // Over the finish panel when an upload of the ride failed: send it again, or leave without it.
    GameObject* notSaved = Dimmer("NotSavedPanel", canvas, 0.6f);
    // Uses a fully opaque card instead of the usual 0.95, so the finish panel underneath does not
    // show through the text.
    Transform* ns = Card("NotSavedCard", notSaved->transform(), {{800, 500}}, {0.08f, 0.10f, 0.15f, 1})->transform();
    Localised(Label("NotSavedTitle", ns, {{740, 80}, {0, 150}}, "", 44, kOrange, true), LocKey("ride_not_saved"));
    Localised(Label("NotSavedText", ns, {{680, 120}, {0, 30}}, "", 26, kDim), LocKey("ride_not_saved_text"));
    Localised(ButtonTo("SendAgain", ns, {{320, 80}, {-175, -150}}, "", kGreen, gpm, "SendAgain"), LocKey("ride_send_again"));
    auto* leave = ButtonTo("LeaveWithoutSaving", ns, {{320, 80}, {175, -150}}, "", kCardLight, gpm, "LeaveWithoutSaving");
    Localised(leave, LocKey("ride_leave_unsaved"));
    // A smaller font, so the longer caption has more room on a button 320 wide.
    if (auto* caption = leave->gameObject()->GetComponentInChildren<ui::Text>(true)) caption->fontSize = 22;
    gpm->notSavedPanel = notSaved;

    // The tournament ride's own finish (its panel is filled by the tournament finish).
    GameObject* online = Group("OlinePlayerFinish", canvas, {{760, 400}});
    GameObject* pf = Card("playerfinish", online->transform(), {{760, 400}})->gameObject();
    Label("playerTitle", pf->transform(), {{600, 60}, {0, 140}}, "YOUR RUN", 44, kGold, true);
    Label("playerScore", pf->transform(), {{600, 80}, {0, 30}}, "0", 60, kWhite, true);
    ButtonTo("Continue", pf->transform(), {{240, 76}, {0, -130}}, "CONTINUE", kGreen, gpm, "ButtonsAtOnlineFinish", 0)
        ->gameObject()
        ->SetActive(false);
    pf->SetActive(false);
}

// The crash-test object: beside the controls (not under them, since the result hides them), with
// the result panel that the crash-test script opens once the rider lies still. Its continue
// control leaves the ride as the finish panel's does.
void BuildCrashTest(Transform* canvas, Transform* hud, GamePlayManager* gpm, Motorcycle_Controller* mc) {
    // Stretched over the screen but without an image, so the object itself neither darkens the
    // ride nor takes touches. It is switched off before the script is added, which gives the
    // script time to receive its references before it first runs.
    GameObject* crashObj = ui::CreateStretched("crashChallengeObj", canvas)->gameObject();
    crashObj->SetActive(false);
    Label("CrashTestLabel", crashObj->transform(), At({300, 36}, {0, -50}, kTop), "CRASH TEST", 24, kOrange, true);
    auto* script = crashObj->AddComponent<CrashChallengerScript>();
    // The script gets MainUI so that it can hide the controls when the result opens; this object
    // is not a child of MainUI and stays visible then.
    script->mainUi = hud->gameObject();
    gpm->crashChallengeObj = crashObj;

    // High on the screen, so the wreck stays in sight below it.
    GameObject* result = Dimmer("CrashResultPanel", crashObj->transform(), 0.15f);
    Transform* card = Card("CrashResultCard", result->transform(), At({560, 300}, {0, -24}, kTop))->transform();
    Label("CrashResultTitle", card, {{500, 56}, {0, 110}}, "CRASH TEST OVER", 40, kGold, true);
    // The score text sits straight under the result panel: the script opens its parent.
    ui::CreateText("CrashPointsLabel", card, {{260, 40}, {-120, 45}}, "CRASH POINTS", 26, kDim, ui::TextAnchor::MiddleLeft);
    // Placed from the top of the screen to line up with a label inside the card. The card's centre
    // is at -24 - 150 = -174, so the label at 45 lies at -129; this text, 56 high with its top at
    // -101, is centred at -129 too. Moving the card means moving this as well.
    auto* score = Label("CrashScoreText", result->transform(), At({200, 56}, {130, -101}, kTop), "0", 44, kWhite, true);
    // The caption rides on the reward text, so that mode 2, which pays nothing, hides both.
    auto* reward = Label("CrashRewardText", card, {{300, 50}, {110, -15}}, "$0", 36, kGold, true);
    // The offset counts from the reward text at x = 110, so the caption lands at 110 - 240 = -130
    // in the card, close under the points label.
    ui::CreateText("CrashRewardLabel", reward->transform(), {{240, 50}, {-240, 0}}, "REWARD", 28, kGold, ui::TextAnchor::MiddleLeft)
        ->bold = true;
    // Has three receivers, one more than the finish panel's button: the script is told as well.
    auto* cont = ButtonTo("CrashContinue", card, {{240, 68}, {0, -100}}, "CONTINUE", kGreen, gpm, "ContinueStory");
    cont->onClick.AddCall(mc, "ContinueAfterFinish");
    cont->onClick.AddCall(script, "ContinueAfterFinish");
    script->scoreText = score;
    script->rewardText = reward;
    result->SetActive(false);
}

void BuildOverlays(Transform* canvas, GamePlayManager* gpm) {
    // Built after the pause and finish panels, so it lies over whichever of them asked the
    // question.
    GameObject* confirm = Dimmer("ConfirmWindow", canvas, 0.5f);
    Transform* card = Card("ConfirmCard", confirm->transform(), {{640, 280}})->transform();
    // Starts empty: the window has no question of its own. Its two answers go to fixed methods, so
    // the manager must set the text and remember what is being confirmed before opening it.
    gpm->confirmationText = Label("confirmationText", card, {{580, 120}, {0, 50}}, "", 28);
    ButtonTo("ConfirmYes", card, {{200, 68}, {-120, -80}}, "YES", kRed, gpm, "ConfirmYes");
    ButtonTo("ConfirmNo", card, {{200, 68}, {120, -80}}, "NO", kCardLight, gpm, "ConfirmNo");
    gpm->ConfirmWindow = confirm;

    // Has no dimmer, so the ride stays in clear view. Its button calls the same method as the VIEW
    // button, which therefore has to handle both entering and leaving.
    GameObject* share = ui::CreateStretched("ScreenSharePanel", canvas)->gameObject();
    ButtonTo("ShareBack", share->transform(), At({200, 64}, {0, 40}, kBottom), "BACK TO RIDE", kGreen, gpm, "ScreenSharePause");
    share->SetActive(false);
    gpm->screenSharePanel = share;

    // The first letter of the name decides which field receives the panel: 'c' is
    // continue_loading, anything else the online one. A third name in this list would overwrite
    // one of the two.
    for (const char* name : {"continue_loading", "loadingInOnlineFinish"}) {
        GameObject* l = Dimmer(name, canvas, 0.7f);
        Label("LoadingText", l->transform(), {{600, 80}}, "SAVING YOUR RIDE...", 40, kWhite, true);
        (name[0] == 'c' ? gpm->continue_loading : gpm->loadingInOnlineFinish) = l;
    }
}

void BuildWatchCanvases(GamePlayManager* gpm) {
    // A canvas of its own, so it can be shown while the ride's canvas is switched off.
    auto* challenger = ui::CreateCanvas("ChallengerCanvas", 6);
    Transform* c = challenger->transform();
    ButtonTo("Run", c, At({220, 72}, {-140, 40}, kBottom), "RIDE NOW", kGreen, gpm, "Run");
    ButtonTo("Skip", c, At({220, 72}, {140, 40}, kBottom), "SKIP", kCardLight, gpm, "skip");
    GameObject* skipUi = Dimmer("ChangerSkipUi", c, 0.55f);
    Transform* card = Card("SkipCard", skipUi->transform(), {{600, 260}})->transform();
    ui::CreateText("ScoreToBeatLabel", card, {{500, 40}, {0, 70}}, "SCORE TO BEAT", 26, kDim);
    Label("ChallengerScoreText", card, {{500, 70}, {0, 10}}, "0", 56, kGold, true);
    // Calls the same method as the Run button outside the skip panel, so both ways of starting the
    // ride behave alike.
    ButtonTo("RunFromSkip", card, {{220, 68}, {0, -80}}, "RIDE NOW", kGreen, gpm, "Run");
    gpm->ChangerSkipUi = skipUi;
    gpm->challengerCanvas = challenger->gameObject();
    challenger->gameObject()->SetActive(false);

    auto* opp = ui::CreateCanvas("OppCanvas", 6);
    // The name starts empty and is filled through the manager's pointer; the canvas stays hidden
    // until there is an opponent to show.
    gpm->oppName = Label("oppName", opp->transform(), At({500, 50}, {0, -70}, kTop), "", 32, kWhite, true);
    gpm->oppCanvas = opp->gameObject();
    opp->gameObject()->SetActive(false);
}

}  // namespace

namespace RidePanels {

// Expects the canvas and MainUI from RideHud, already built, and none of the four pointers may be
// null.
void Build(Transform* canvas, Transform* hud, GamePlayManager* gpm, Motorcycle_Controller* mc) {
    gpm->mainCanvas = canvas->gameObject();
    gpm->controlUI = hud->gameObject();
    // Later siblings are drawn over earlier ones, so the order of these calls is also the stacking
    // order on the ride's canvas: the confirmation and loading layers come after the panels they
    // must cover.
    BuildHudParts(hud, gpm, mc);
    BuildPause(canvas, gpm);
    BuildFinish(canvas, gpm, mc);
    BuildCrashTest(canvas, hud, gpm, mc);
    BuildOverlays(canvas, gpm);
    BuildWatchCanvases(gpm);
}

}  // namespace RidePanels
