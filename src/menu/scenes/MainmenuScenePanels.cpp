// The main canvas of the menu: the top bar with the wallet, the back control, the main panel
// and the side panels (story, quick ride, challenges, stoppie, tutorial, options, story map,
// bike shop), laid out for 1280 x 720 with the bike stand on the right.
#include "Localisation/TextLocaliserUI.h"
#include "bike/GetOldSoundActive.h"
#include "menu/LowAndHighSettings.h"
#include "menu/MenuUIEffect.h"
#include "menu/scenes/MainmenuSceneParts.h"

using namespace engine;
namespace ui = engine::ui;
using namespace menuui;

namespace menuscene {
namespace {

// The rectangle shared by the side panels, in canvas units from the top-left corner: x 40 to 580
// and y 142 to 690 on the 1280 x 720 canvas. It starts below the back control, which ends at y
// 130, and stops short of the left bike arrow at x 642. Controls inside use TL from the panel's
// own corner, so a full row is 476 wide at x 32, leaving 32 units free on both sides.
const Place kSidePanel = TL(40, 142, 540, 548);

// Makes an object that fills its parent and sets its active state at once. The main panel takes
// the default and starts visible; the bike arrows pass false and wait hidden.
GameObject* Stretched(const std::string& name, Transform* parent, bool shown = true) {
    auto* go = ui::CreateStretched(name, parent)->gameObject();
    go->SetActive(shown);
    return go;
}

// The key is passed as the toggle's first text, then handed to a TextLocaliserUI on the label
// object. The helper finds that label by the child name "Label" and uses it without a null check,
// so the name has to match what CreateToggle builds.
ui::Toggle* KeyToggle(const std::string& name, Transform* parent, const Place& place, const char* key) {
    auto* toggle = ui::CreateToggle(name, parent, place, key, true);
    auto* label = toggle->transform()->Find("Label")->gameObject();
    label->AddComponent<TextLocaliserUI>()->key = key;
    return toggle;
}

// Every control of a panel pops in after the panel slides in.
void PopControls(GameObject* panel) {
    // Looks at direct children only. Buttons nested deeper, such as the map and mode rows of the
    // quick panel, are not reached and need their own call on their own parent.
    for (Transform* child : panel->transform()->children())
        if (child->gameObject()->GetComponent<ui::Button>()) AddPanelEffect(child->gameObject(), PanelEffectStyle::Pop);
}

// Gives a titled card in the shared side rectangle. The caller fills it and then passes it to
// FinishPanel.
GameObject* SidePanel(MenuBuild& b, const std::string& name, Transform* parent, const char* titleKey) {
    GameObject* panel = PanelCard(name, parent, kSidePanel, titleKey);
    return panel;
}

// Call this last, once the panel has its controls. PopControls walks the children that exist at
// that moment, so a button added afterwards would slide in with the panel but get no pop of its
// own.
void FinishPanel(GameObject* panel) {
    AddPanelEffect(panel, PanelEffectStyle::Slide);
    PopControls(panel);
}

void BuildTopBar(MenuBuild& b, Transform* canvas) {
    MainmenuManager* m = b.m;
    // The bar is created 64 units tall at the top centre, then its anchors are spread to the left
    // and right edges. With spread anchors the width in the size delta is an addition to the
    // parent's width, so 0 means exactly as wide as the canvas. Size and position are set after
    // the anchors because their meaning depends on them.
    auto* bar = ui::CreateRect("extraMenu", canvas, {{0, 64}, {0, 0}, {0.5f, 1}, {0.5f, 1}});
    bar->SetAnchors({0, 1}, {1, 1});
    bar->SetSizeDelta({0, 64});
    bar->SetAnchoredPosition({0, 0});
    m->extraMenu = bar->gameObject();
    ui::CreateStretched("BarBackground", bar->transform())->gameObject()->AddComponent<ui::Image>()->color = Theme::bar;
    // A 3-unit line tied to the bottom edge of the bar. Its pivot is at its own top, so it hangs
    // just below the bar, from y 64 to 67, and the spread anchors give it the full width.
    ui::CreateImage("BarEdge", bar->transform(), {{0, 3}, {0, 0}, {0.5f, 0}, {0.5f, 1}}, Theme::accent)
        ->rect()->SetAnchors({0, 0}, {1, 0});

    auto* profile = PlainButton("ProfileButton", bar->transform(), TL(16, 10, 250, 44), "", Theme::card, m,
                                "ProfilePanelSelect");
    // The button's own caption is switched off because the avatar and the profile name take its
    // place.
    profile->transform()->Find("Text")->gameObject()->SetActive(false);
    auto* avatar = ui::CreateImage("Avatar", profile->transform(), TL(6, 4, 36, 36), Theme::accent);
    avatar->cornerRadius = 18;
    // The avatar lies over the button, so it must not catch the pointer; otherwise a tap on the
    // picture would not land on the profile button.
    avatar->raycastTarget = false;
    m->profileName = PlainLabel("profileName", profile->transform(), TL(52, 0, 190, 44), "GUEST", 22, Theme::text,
                                ui::TextAnchor::MiddleLeft, true);

    // The wallet shows once signed in; its texts are children of the wallet itself.
    auto* wallet = ui::CreateRect("Wallet", bar->transform(), TR(220, 10, 360, 44));
    // Inside the 360-unit wallet the cash pill covers x 0 to 180 and the coupon pill 192 to 360, a
    // gap of 12. The icons and figures are placed from the wallet's corner, not from their pill,
    // so moving a pill means moving its icon and text by the same amount.
    auto* cashPill = ui::CreateImage("CashPill", wallet->transform(), TL(0, 0, 180, 44), Theme::card);
    cashPill->cornerRadius = 22;
    auto* coin = ui::CreateImage("CoinIcon", wallet->transform(), TL(6, 6, 32, 32), Theme::gold);
    coin->cornerRadius = 16;
    PlainLabel("CoinMark", coin->transform(), TL(0, 0, 32, 32), "$", 20, {0.35f, 0.22f, 0.02f, 1},
               ui::TextAnchor::MiddleCenter, true);
    m->shopCash = PlainLabel("shopCash", wallet->transform(), TL(46, 0, 126, 44), "0", 24, Theme::text,
                             ui::TextAnchor::MiddleLeft, true);
    auto* couponPill = ui::CreateImage("CouponPill", wallet->transform(), TL(192, 0, 168, 44), Theme::card);
    couponPill->cornerRadius = 22;
    auto* ticket = ui::CreateImage("CouponIcon", wallet->transform(), TL(198, 8, 40, 28), {0.36f, 0.80f, 0.95f, 1});
    ticket->cornerRadius = 6;
    PlainLabel("CouponMark", ticket->transform(), TL(0, 0, 40, 28), "C", 18, {0.04f, 0.20f, 0.30f, 1},
               ui::TextAnchor::MiddleCenter, true);
    m->shopCoupon = PlainLabel("shopCoupon", wallet->transform(), TL(246, 0, 110, 44), "0", 24, Theme::text,
                               ui::TextAnchor::MiddleLeft, true);
    wallet->gameObject()->SetActive(false);

    // Measured from the right edge, the options button covers 16 to 156, this one 166 to 210 and
    // the wallet 220 to 580, which leaves gaps of 10. Widening one of them means shifting those to
    // its left.
    PlainButton("StoreButton", bar->transform(), TR(166, 10, 44, 44), "+", Theme::good, m, "OpenInappPanel");
    auto* options = KeyButton("OptionsButton", bar->transform(), TR(16, 10, 140, 44), LocKey("menu_options"),
                              Theme::cardLight, m, "OptionPanelSelect");
    // The quality settings component also needs this button. Its other two controls, backButton2
    // and backButton1, are filled in by BuildOptionPanel and at the end of BuildMainCanvas.
    b.quality->settingButton = options->gameObject();
}

void BuildMainPanel(MenuBuild& b, Transform* canvas) {
    MainmenuManager* m = b.m;
    GameObject* panel = Stretched("mainPanel", canvas);
    m->mainPanel = panel;
    Transform* p = panel->transform();

    auto* title = PlainLabel("GameTitle", p, TL(52, 84, 620, 84), "KESTRINE", 76, Theme::accent,
                             ui::TextAnchor::MiddleLeft, true);
    title->font = "DejaVuSans-Bold-Title";
    KeyLabel("Tagline", p, TL(58, 164, 600, 30), LocKey("menu_tagline"), 20, Theme::textDim, ui::TextAnchor::MiddleLeft,
             false);

    // The handler is given as a string, here and for the other buttons, so the compiler does not
    // check it. Renaming a method of MainmenuManager means changing the matching string in this
    // file too.
    auto* story = KeyButton("StoryButton", p, TL(56, 210, 452, 110), LocKey("menu_story"), Theme::accent, m,
                            "StoryPanelSelect");
    story->transform()->Find("Text")->gameObject()->GetComponent<ui::Text>()->fontSize = 40;
    // Lowers the top edge of the caption's box by 8 units, because the button carries a second
    // line of text near its bottom.
    story->transform()->Find("Text")->gameObject()->GetComponent<ui::WidgetRect>()->SetOffsetMax({0, -8});
    // Tied to the bottom centre of the story button with its middle 16 units up. At 26 units tall
    // it covers 3 to 29 units above the lower edge of the 110-unit button.
    KeyLabel("StorySub", story->transform(), {{440, 26}, {0, 16}, {0.5f, 0}, {0.5f, 0.5f}}, LocKey("menu_story_sub"), 17,
             {1, 0.93f, 0.82f, 1}, ui::TextAnchor::MiddleCenter, false);

    struct Entry {
        const char* name;
        const char* key;
        const char* method;
        Color color;
    };
    // The order of the rows decides the place on screen: entries fill left then right, then the
    // next line down. Inserting one in the middle moves those after it.
    const Entry grid[] = {
        {"QuickRideButton", LocKey("menu_quick_ride"), "QuickPanelSelect", Theme::blue},
        {"ChallengesButton", LocKey("menu_challenges"), "ChallengeMenuSelect", Theme::card},
        {"TournamentButton", LocKey("menu_tournament"), "TournamentPanelSelect", Theme::card},
        {"EventsButton", LocKey("menu_live_events"), "EventButtonPressed", Theme::card},
        {"GarageButton", LocKey("menu_garage"), "ToGarage", Theme::card},
        {"TutorialButton", LocKey("menu_how_to_play"), "TutorialPanelSelect", Theme::card},
        {"TricksButton", LocKey("menu_tricks"), "TricksCanvasSelect", Theme::card},
        {"ShopButton", LocKey("menu_bike_shop"), "ShopOpen", Theme::card},
    };
    for (size_t i = 0; i < std::size(grid); ++i) {
        // Two columns, 232 units apart: a 220-unit button and a gap of 12. Entry 5 has 5 % 2 = 1,
        // so x is 288 and its right edge is 508, in line with the story button above.
        float x = 56 + static_cast<float>(i % 2) * 232;
        // The integer division comes before the cast, so both entries of a line get the same y.
        // Entry 5 gives 5 / 2 = 2 and y 500. The fourth line starts at 584 and ends at 656, just
        // above the quit button at 672, so a ninth entry would run into it.
        float y = 332 + static_cast<float>(i / 2) * 84;
        KeyButton(grid[i].name, p, TL(x, y, 220, 72), grid[i].key, grid[i].color, m, grid[i].method);
    }

    KeyButton("QuitButton", p, TL(56, 672, 140, 38), LocKey("menu_quit"), {0.30f, 0.12f, 0.14f, 1}, m, "QuitGame");

    AddPanelEffect(panel, PanelEffectStyle::Slide);
    PopControls(panel);
}

void BuildStoryPanel(MenuBuild& b, Transform* canvas) {
    MainmenuManager* m = b.m;
    GameObject* panel = SidePanel(b, "storyPanel", canvas, LocKey("story_title"));
    m->storyPanel = panel;
    Transform* p = panel->transform();
    KeyLabel("StoryIntro", p, TL(32, 74, 476, 64), LocKey("story_intro"), 20, Theme::textDim,
             ui::TextAnchor::MiddleLeft, false);
    auto* ride = KeyButton("StoryRideButton", p, TL(32, 150, 476, 100), LocKey("story_ride"), Theme::accent, m,
                           "StuntButton");
    ride->transform()->Find("Text")->gameObject()->GetComponent<ui::Text>()->fontSize = 36;
    KeyButton("StoryMapButton", p, TL(32, 266, 230, 74), LocKey("story_map"), Theme::card, m, "ContinueButton");
    auto* challenges = KeyButton("StoryChallengesButton", p, TL(278, 266, 230, 74), LocKey("story_challenges"),
                                 Theme::card, m, "ChallengePanelSelect");
    // The negative offsets push the badge 10 units beyond the top and right edges of its button.
    // With raycastTarget off, a tap on the badge still goes to the button below it.
    auto* led = ui::CreateImage("new_led_1", challenges->transform(), TR(-10, -10, 56, 26), Theme::danger);
    led->cornerRadius = 13;
    led->raycastTarget = false;
    KeyLabel("NewText", led->transform(), TL(0, 0, 56, 26), LocKey("badge_new"), 14, Theme::text);
    // This calls ShopOpenFromStory, while the shop button of the main panel calls ShopOpen. The
    // two entrances have separate handlers and should not be swapped.
    KeyButton("StoryShopButton", p, TL(32, 356, 230, 74), LocKey("menu_bike_shop"), Theme::card, m,
              "ShopOpenFromStory");
    KeyButton("StoryGarageButton", p, TL(278, 356, 230, 74), LocKey("menu_garage"), Theme::card, m, "ToGarage");
    KeyLabel("StoryHint", p, TL(32, 456, 476, 60), LocKey("story_pick_bike"), 19, Theme::textDim,
             ui::TextAnchor::MiddleCenter, false);
    FinishPanel(panel);
}

void BuildQuickPanel(MenuBuild& b, Transform* canvas) {
    MainmenuManager* m = b.m;
    GameObject* panel = SidePanel(b, "quickPanel", canvas, LocKey("quick_title"));
    m->quickPanel = panel;
    Transform* p = panel->transform();
    KeyButton("QuickBikeTab", p, TL(32, 80, 150, 56), LocKey("quick_bike"), Theme::cardLight, m,
              "BikeSelectButtonPress");
    KeyButton("QuickModeTab", p, TL(195, 80, 150, 56), LocKey("quick_mode"), Theme::cardLight, m,
              "ModeSelectButtonPress");
    KeyButton("QuickSpotTab", p, TL(358, 80, 150, 56), LocKey("quick_spot"), Theme::cardLight, m,
              "SpotSelectButtonPress");
    KeyLabel("QuickHint", p, TL(32, 170, 476, 150), LocKey("quick_hint"), 21, Theme::textDim,
             ui::TextAnchor::MiddleCenter, false);

    // Makes a hidden card for one tab's choices. It covers y 150 to 412, over the hint text and
    // clear of the go button at 434. Both cards share this place, so one should be showing at a
    // time.
    auto subMenu = [&](const std::string& name) {
        auto* bg = ui::CreateImage(name, p, TL(20, 150, 500, 262), Theme::panel);
        bg->cornerRadius = 14;
        bg->gameObject()->SetActive(false);
        return bg->gameObject();
    };
    GameObject* maps = subMenu("mapSelectPanel");
    m->mapSelectPanel = maps;
    const char* mapKeys[] = {LocKey("map_hills"), LocKey("map_city"), LocKey("map_dunes")};
    // The object names count from 1 but the argument counts from 0: MapButton1 calls mapSelect
    // with 0. The position in mapKeys is therefore the map number sent, so reordering the keys
    // changes which map a caption selects.
    for (int i = 0; i < 3; ++i)
        KeyButton("MapButton" + std::to_string(i + 1), maps->transform(), TL(12, 10 + static_cast<float>(i) * 84, 476, 74),
                  mapKeys[i], Theme::card, m, "mapSelect", i);
    GameObject* modes = subMenu("modeSelect");
    m->modeSelect = modes;
    const char* modeKeys[] = {LocKey("mode_free"), LocKey("mode_stoppie"), LocKey("mode_crash")};
    // Here the names count from 0 like the argument, so ModeButton2 calls ModeSelectQuickRun with
    // 2. Three rows 84 apart end at 10 + 168 + 74 = 252, inside the 262-unit card.
    for (int i = 0; i < 3; ++i)
        KeyButton("ModeButton" + std::to_string(i), modes->transform(), TL(12, 10 + static_cast<float>(i) * 84, 476, 74),
                  modeKeys[i], Theme::card, m, "ModeSelectQuickRun", i);
    // The row buttons are children of the sub-menus, not of the quick panel, so the FinishPanel
    // call below would miss them. The sub-menus themselves are images without a button and need
    // their own effect too.
    for (GameObject* sub : {maps, modes}) {
        AddPanelEffect(sub, PanelEffectStyle::Pop);
        PopControls(sub);
    }

    auto* go = KeyButton("QuickGoButton", p, TL(32, 434, 476, 90), LocKey("quick_go"), Theme::accent, m, "LoadScene");
    go->transform()->Find("Text")->gameObject()->GetComponent<ui::Text>()->fontSize = 34;
    FinishPanel(panel);
}

// Builds two cards for the same rectangle: the choice of challenge and the card of the next
// challenger. The face button swaps one for the other with a listener written here, not with a
// named method of the manager.
void BuildChallengePanels(MenuBuild& b, Transform* canvas) {
    MainmenuManager* m = b.m;
    GameObject* choice = SidePanel(b, "challengePanel", canvas, LocKey("challenge_title"));
    m->challengePanel = choice;
    KeyLabel("ChallengeIntro", choice->transform(), TL(32, 74, 476, 64), LocKey("challenge_intro"), 20, Theme::textDim,
             ui::TextAnchor::MiddleLeft, false);
    // Created with no target and no method name; the listener added at the end of this function
    // does the work.
    auto* face = KeyButton("FaceChallengerButton", choice->transform(), TL(32, 160, 476, 90), LocKey("challenge_face"),
                           Theme::accent, nullptr, {});
    KeyButton("StoppieChallengeButton", choice->transform(), TL(32, 266, 476, 90), LocKey("challenge_stoppie"),
              Theme::card, m, "StoppiChallengePanelSelect");
    FinishPanel(choice);

    GameObject* challenger = SidePanel(b, "chalengerPanel", canvas, LocKey("challenger_title"));
    m->chalengerPanel = challenger;
    // Empty at first. The listener below writes the text at the moment the card is opened.
    m->challengerPanelText = PlainLabel("challengerPanelText", challenger->transform(), TL(32, 90, 476, 260), "", 30,
                                        Theme::text, ui::TextAnchor::MiddleCenter, true);
    KeyButton("AcceptChallengeButton", challenger->transform(), TL(32, 420, 476, 96), LocKey("challenge_accept"),
              Theme::accent, m, "AcceptChallenge");
    FinishPanel(challenger);

    // Facing the next challenger: the panel names them and the score to beat.
    Handle<MainmenuManager> menu(m);
    // The listener outlives this function, so it captures a handle by value and tests it on each
    // tap. If the manager is gone, the tap does nothing.
    face->onClick.AddListener([menu] {
        if (!menu) return;
        // Read at the tap, not while building, so the card follows the player's progress. The
        // count of beaten challengers doubles as the index of the next one: with 3 beaten, the
        // text shows "#4" and challengerScores[3].
        int next = MainmenuManager::chalengeComplete;
        std::string text;
        // Guards the index on both sides. With 10 scores, 0 to 9 pick a score, while 10 or more
        // falls to the tick, as does a negative count or an empty list. The size is cast to int so
        // that the comparison stays signed.
        if (next >= 0 && next < static_cast<int>(menu->challengerScores.size()))
            text = "#" + std::to_string(next + 1) + "\n\n" + std::to_string(menu->challengerScores[static_cast<size_t>(next)]);
        else
            text = "\xE2\x9C\x93";  // every challenger beaten
        if (menu->challengerPanelText) menu->challengerPanelText->text = text;
        if (menu->challengePanel) menu->challengePanel->SetActive(false);
        // The choice card is switched off first because both cards fill the same rectangle. The
        // new card is active before its entry effect is asked for, and the effect is skipped when
        // the manager has no menuEffect.
        if (menu->chalengerPanel) {
            menu->chalengerPanel->SetActive(true);
            if (menu->menuEffect) menu->menuEffect->EntryEffect(menu->chalengerPanel.get());
        }
    });
}

void BuildStoppiePanel(MenuBuild& b, Transform* canvas) {
    MainmenuManager* m = b.m;
    GameObject* panel = SidePanel(b, "stoppiePanel", canvas, LocKey("stoppie_title"));
    m->stoppiePanel = panel;
    Transform* p = panel->transform();
    KeyLabel("StoppieIntro", p, TL(32, 74, 476, 110), LocKey("stoppie_intro"), 21, Theme::textDim,
             ui::TextAnchor::MiddleLeft, false);
    KeyLabel("GyroLabel", p, TL(32, 210, 476, 32), LocKey("stoppie_gyro"), 20, Theme::text, ui::TextAnchor::MiddleLeft);
    auto* gyro = ui::CreateSlider("gyroLevel", p, TL(32, 252, 476, 26), 0, 1, 1);
    // The slider serves as a gauge from 0 to 1, starting full. The player cannot drag it; the
    // manager gets it through gyroLevel.
    gyro->SetInteractable(false);
    m->gyroLevel = gyro;
    KeyButton("StoppieGoButton", p, TL(32, 420, 476, 96), LocKey("stoppie_go"), Theme::accent, m,
              "AcceptStoppiChallenge");
    // The waiting card fills y 300 to 390, between the gauge and the go button, so it covers
    // neither of them when shown. It starts hidden, and the manager holds it as refill_wait.
    auto* wait = ui::CreateImage("refill_wait", p, TL(32, 300, 476, 90), Theme::card);
    wait->cornerRadius = 12;
    KeyLabel("RefillWaitText", wait->transform(), TL(0, 0, 476, 90), LocKey("stoppie_refilling"), 22, Theme::text);
    wait->gameObject()->SetActive(false);
    m->refill_wait = wait->gameObject();
    FinishPanel(panel);
}

void BuildTutorialPanel(MenuBuild& b, Transform* canvas) {
    MainmenuManager* m = b.m;
    GameObject* panel = SidePanel(b, "tutorialPanel", canvas, LocKey("tutorial_title"));
    m->tutorialPanel = panel;
    Transform* p = panel->transform();
    KeyLabel("TutorialIntro", p, TL(32, 74, 476, 80), LocKey("tutorial_intro"), 21, Theme::textDim,
             ui::TextAnchor::MiddleLeft, false);
    // Both lesson buttons call the same Tutorial method; the number is the step to begin at.
    KeyButton("WheelieTutorialButton", p, TL(32, 180, 476, 96), LocKey("tutorial_wheelie"), Theme::accent, m,
              "Tutorial", 0);
    // The stoppie lesson starts at its own first step.
    KeyButton("StoppieTutorialButton", p, TL(32, 292, 476, 96), LocKey("tutorial_stoppie"), Theme::blue, m, "Tutorial",
              6);
    FinishPanel(panel);
}

// The old engine sound: a row with a switch pill on its right, lit while the old sound is chosen.
void BuildOldSoundSwitch(MainmenuManager* m, Transform* p, const Place& place) {
    // The whole row is the button, so a tap on the caption or on the pill calls EnableOldSounds.
    auto* row = KeyButton("OldSoundButton", p, place, LocKey("options_old_sound"), Theme::card, m, "EnableOldSounds");
    if (auto* label = row->transform()->Find("Text")) {
        auto* text = label->gameObject()->GetComponent<ui::Text>();
        text->alignment = ui::TextAnchor::MiddleLeft;
        text->fontSize = 20;
        auto* rect = label->gameObject()->GetComponent<ui::WidgetRect>();
        // The caption's box is pulled in by 16 units on the left and 80 on the right. In the
        // 476-unit row the text may run from 16 to 396, and the pill covers 406 to 462.
        rect->SetOffsetMin({16, 0});
        rect->SetOffsetMax({-80, 0});
    }
    auto* toggle = row->gameObject()->AddComponent<GetOldSoundActive>();
    toggle->button = row;
    // Tied to the middle of the row's right edge, 14 units in. Both pictures use this same place,
    // so changing from one to the other does not move the pill.
    const Place pill{{56, 26}, {-14, 0}, {1, 0.5f}, {1, 0.5f}};
    toggle->disabledImage = ui::CreateImage("OldSoundOff", row->transform(), pill, Theme::cardLight);
    toggle->enabledImage = ui::CreateImage("OldSoundOn", row->transform(), pill, Theme::good);
    // The pictures lie on top of the row's button, so they must let the tap through to it.
    for (ui::Image* img : {toggle->disabledImage.get(), toggle->enabledImage.get()}) {
        img->cornerRadius = 13;
        img->raycastTarget = false;
    }
}

// The rows fill the card almost completely: the last one ends at 488 + 52 = 540 of 548 units. A
// new row needs the others moved or made smaller. b.quality must be set before this runs, since
// its colour is read and its fields are filled here.
void BuildOptionPanel(MenuBuild& b, Transform* canvas) {
    MainmenuManager* m = b.m;
    GameObject* panel = SidePanel(b, "optionPanel", canvas, LocKey("options_title"));
    m->optionPanel = panel;
    Transform* p = panel->transform();
    KeyLabel("GraphicsLabel", p, TL(32, 62, 476, 30), LocKey("options_graphics"), 20, Theme::textDim,
             ui::TextAnchor::MiddleLeft);
    const char* qualityKeys[] = {LocKey("quality_high"), LocKey("quality_medium"), LocKey("quality_low")};
    const char* qualityNames[] = {"HighQuality", "MediumQuality", "LowQuality"};
    engine::ui::Image* images[3] = {};
    for (int i = 0; i < 3; ++i) {
        // ChangeSettings gets 1 for high, 2 for medium and 3 for low, one more than the index in
        // the arrays. All three start in the normal colour; none is marked as chosen here.
        auto* button = KeyButton(qualityNames[i], p, TL(32 + static_cast<float>(i) * 162, 96, 152, 56), qualityKeys[i],
                                 b.quality->normal, b.quality, "ChangeSettings", i + 1);
        images[i] = button->GetComponent<ui::Image>();
    }
    // The images are stored in the order of qualityKeys. Reordering the buttons means reordering
    // these three assignments and the numbers passed above.
    b.quality->highImage = images[0];
    b.quality->mediumImage = images[1];
    b.quality->lowImage = images[2];

    KeyLabel("SoundLabel", p, TL(32, 162, 476, 30), LocKey("options_sound"), 20, Theme::textDim,
             ui::TextAnchor::MiddleLeft);
    m->MusicToggle = KeyToggle("MusicToggle", p, TL(32, 198, 230, 38), LocKey("options_music"));
    m->SoundToggle = KeyToggle("SoundToggle", p, TL(278, 198, 230, 38), LocKey("options_sounds"));
    m->ParticleToggle = KeyToggle("ParticleToggle", p, TL(32, 242, 230, 38), LocKey("options_particles"));
    m->ShadowToggle = KeyToggle("ShadowToggle", p, TL(278, 242, 230, 38), LocKey("options_shadows"));
    m->LeaderBoardToggle = KeyToggle("LeaderBoardToggle", p, TL(32, 286, 230, 38), LocKey("options_leaderboard"));
    // The handlers are matched by name, so the spelling counts: ShodowOff has to be written as the
    // manager has it.
    m->MusicToggle->onValueChanged.AddCall(m, "MusicOff");
    m->SoundToggle->onValueChanged.AddCall(m, "SetSoundsOff");
    m->ParticleToggle->onValueChanged.AddCall(m, "ParticleOff");
    m->ShadowToggle->onValueChanged.AddCall(m, "ShodowOff");
    m->LeaderBoardToggle->onValueChanged.AddCall(m, "LeaderBoardOff");
    // The language names are fixed text, each in its own language, and are not run through the
    // localiser. The literal is split after \xA7 because a hex escape takes in as many hex digits
    // as follow, and the "a" of "ais" would be read as one. The "s" after \xAA is no hex digit, so
    // that name needs no split.
    auto* language = ui::CreateDropdown("languageChange", p, TL(278, 286, 230, 38),
                                        {"English", "Fran\xC3\xA7" "ais", "Portugu\xC3\xAAs"});
    m->languageChange = language;
    BuildOldSoundSwitch(m, p, TL(32, 334, 476, 40));

    // Three lists read with the same index: entry i of the keys, names and methods makes one
    // button. Add or move an entry in all three together.
    const char* linkKeys[] = {LocKey("options_privacy"), LocKey("options_video"), LocKey("options_whats_new")};
    const char* linkNames[] = {"PrivacyButton", "TutorialVideoButton", "WhatsNewButton"};
    const char* linkMethods[] = {"OpenUrlPrivacy", "WatchMoreTutorial", "PlayWhatsNewVideo"};
    for (int i = 0; i < 3; ++i)
        KeyButton(linkNames[i], p, TL(32 + static_cast<float>(i) * 162, 384, 152, 44), linkKeys[i], Theme::card, m,
                  linkMethods[i]);
    KeyButton("ShowLeaderBoardButton", p, TL(32, 436, 230, 44), LocKey("options_show_leaderboard"), Theme::card, m,
              "ShowLLeaderBoard");
    KeyButton("MoreGamesButton", p, TL(278, 436, 230, 44), LocKey("options_more_games"), Theme::card, m,
              "ShowCorvelAdvertisenment");

    KeyButton("TipsButton", p, TL(32, 488, 230, 52), LocKey("options_tips"), Theme::blue, m, "TricksAndTips");
    // BackButton is shared and takes a number from the control that calls it: 3 here, 2 from the
    // bike shop.
    auto* back = KeyButton("OptionsBackButton", p, TL(278, 488, 230, 52), LocKey("menu_done"), Theme::accent, m,
                           "BackButton", 3);
    b.quality->backButton2 = back->gameObject();
    FinishPanel(panel);
}

void BuildProgressAndShop(MenuBuild& b, Transform* canvas) {
    MainmenuManager* m = b.m;
    // Adds the story map to the same canvas before the shop card, so its place among the canvas
    // children is settled here.
    BuildStoryMap(b, canvas);

    GameObject* shop = SidePanel(b, "shop_bike_panel", canvas, LocKey("shop_title"));
    m->shop_bike_panel = shop;
    ComingSoon(shop->transform(), TL(32, 120, 476, 200));
    auto* waiting = KeyLabel("WaitLoading", shop->transform(), TL(32, 330, 476, 60), LocKey("loading"), 22, Theme::text);
    waiting->gameObject()->SetActive(false);
    KeyButton("ShopBackButton", shop->transform(), TL(32, 420, 476, 96), LocKey("menu_back"), Theme::cardLight, m,
              "BackButton", 2);
    FinishPanel(shop);
}

void BuildBikeArrows(MenuBuild& b, Transform* canvas) {
    MainmenuManager* m = b.m;
    // A full-canvas holder without an image of its own, hidden at first. Showing or hiding it
    // switches both arrows together, while the manager also holds each arrow by itself as
    // downButton and upButton.
    GameObject* arrows = Stretched("bikeselectButtons", canvas, false);
    m->bikeselectButtons = arrows;
    // The two byte strings are the UTF-8 codes of a left and a right arrow. The buttons stand at x
    // 642 and 1160 on the same height, on either side of the bike stand and clear of the side
    // panels.
    m->downButton = PlainButton("downButton", arrows->transform(), TL(642, 520, 76, 76), "\xE2\x86\x90", Theme::cardLight,
                                m, "DownBike")
                        ->gameObject();
    m->upButton = PlainButton("upButton", arrows->transform(), TL(1160, 520, 76, 76), "\xE2\x86\x92", Theme::cardLight,
                              m, "UpBike")
                      ->gameObject();
}

}  // namespace

// Needs b.m and b.quality to be set, as the builders write the objects they make into both.
void BuildMainCanvas(MenuBuild& b) {
    MainmenuManager* m = b.m;
    auto* canvas = ui::CreateCanvas("mainCanvas", 0);
    m->mainCanvas = canvas->gameObject();
    Transform* c = canvas->transform();

    // A shade behind the buttons, so they read over the showroom.
    const float shadeEdges[][3] = {{0, 600, 0.6f}, {600, 30, 0.38f}, {630, 30, 0.18f}, {660, 30, 0.06f}};
    // Four strips side by side imitate a fade to the right: 0.6 up to x 600, then 0.38, 0.18 and
    // 0.06 in steps of 30 units, ending at 690. They start at y 64 under the bar and reach the
    // bottom, 64 + 656 = 720. They are made before the panels so that they lie behind them.
    for (const auto& [x, w, alpha] : shadeEdges) {
        auto* shade = ui::CreateImage("LeftShade", c, TL(x, 64, w, 656), {0.02f, 0.03f, 0.05f, alpha});
        // Only a darkening, so it must not take taps meant for what is behind it.
        shade->raycastTarget = false;
    }
    BuildMainPanel(b, c);
    BuildStoryPanel(b, c);
    BuildQuickPanel(b, c);
    BuildChallengePanels(b, c);
    BuildStoppiePanel(b, c);
    BuildTutorialPanel(b, c);
    BuildOptionPanel(b, c);
    BuildProgressAndShop(b, c);
    BuildBikeArrows(b, c);
    BuildTopBar(b, c);

    // It stands at y 80 to 130, right above the side panels but across the game title of the main
    // panel, so it starts hidden while the main panel is showing.
    auto* back = KeyButton("extraBack", c, TL(40, 80, 160, 50), LocKey("menu_back"), Theme::cardLight, m,
                           "CommonBackButton");
    back->gameObject()->SetActive(false);
    m->extraBack = back->gameObject();
    b.quality->backButton1 = back->gameObject();
}

}  // namespace menuscene
