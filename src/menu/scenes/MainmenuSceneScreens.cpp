// The menu's full-screen screens (challenge menu, the two series, tricks, profile, tournament,
// live events, store) and its popups, quit question, tips box and waiting overlays.
#include "InApp/scenes/StorePanel.h"
#include "Localisation/LocalisationSystem.h"
#include "menu/MenuUIEffect.h"
#include "menu/SmallMenuComponents.h"
#include "menu/scenes/MainmenuSceneParts.h"

using namespace engine;
namespace ui = engine::ui;
using namespace menuui;

namespace menuscene {
namespace {

// Builds widget trees in code and leaves MainmenuManager holding them: a builder creates a canvas
// or popup, fills it, and stores the parts that change later in the manager's fields. Clicks
// travel to a manager method given by name as a string, to a lambda that tests its Handles before
// use, or to a HideButton tied to one object. Parts that wait for some event are built in full and
// then switched off, so showing them later is a matter of toggling. BuildScreens and BuildPopups
// are the entries, and BuildPopups needs the manager's extraMenu to exist already. Method names
// and child names such as "Text" and "Box" are plain strings, so the compiler will not notice a
// rename.
ui::Button* ScreenBack(GameObject* screen, MainmenuManager* m) {
    return KeyButton("BackButton", screen->transform(), TR(40, 38, 170, 54), LocKey("menu_back"), Theme::cardLight, m,
                     "CommonBackButton");
}

// The badge is a corner mark that starts hidden; showing it means activating the returned object
// or the child of this name. It takes no raycasts, so a tap on that corner still lands on the card
// beneath it.
GameObject* Badge(const std::string& name, Transform* parent, const char* key, Color color) {
    // Badge colour and text are fixed at creation; the radius set next is half the height of 34,
    // which gives fully round ends.
    auto* badge = ui::CreateImage(name, parent, TR(12, 12, 120, 34), color);
    badge->cornerRadius = 17;
    badge->raycastTarget = false;
    KeyLabel("Text", badge->transform(), TL(0, 0, 120, 34), key, 17, Theme::text);
    badge->gameObject()->SetActive(false);
    return badge->gameObject();
}

// A big card button with a title and a line of description.
ui::Button* Card(const std::string& name, Transform* parent, const Place& place, const char* titleKey,
                 const char* lineKey, Color color, Component* target, const std::string& method) {
    // An empty method together with a null target is allowed: the caller then adds its own
    // listener to the returned button, as the challenger card does.
    auto* card = KeyButton(name, parent, place, titleKey, color, target, method);
    // Relies on KeyButton naming its caption child "Text" and on that child having a WidgetRect;
    // the lookup is not checked for null.
    auto* title = card->transform()->Find("Text")->gameObject()->GetComponent<ui::WidgetRect>();
    // The title's lower edge is raised to make room for the description. On a card 270 by 330 that
    // is 330 * 0.45 = 148.5 units, and the description below is 270 - 36 = 234 wide.
    title->SetOffsetMin({16, place.size.y * 0.45f});
    KeyLabel("Line", card->transform(), {{place.size.x - 36, place.size.y * 0.45f}, {0, 22}, {0.5f, 0}, {0.5f, 0}},
             lineKey, 18, {0.92f, 0.94f, 0.98f, 1}, ui::TextAnchor::UpperCenter, false);
    return card;
}

// Four cards of 270 stand 290 apart from x 70, so they end at 1210 with gaps of 20. Three call the
// manager by method name; the fourth is wired by hand because it leaves this canvas.
void BuildChallengeMenu(MenuBuild& b) {
    MainmenuManager* m = b.m;
    GameObject* screen = ScreenCanvas("challengeMenu", 10, LocKey("challenges_title"));
    m->challengeMenu = screen;
    Transform* s = screen->transform();
    ScreenBack(screen, m);
    auto* series = Card("SeriesCard", s, TL(70, 200, 270, 330), LocKey("series_first"), LocKey("series_first_line"),
                        Theme::blue, m, "ChallengeSeriesPanelSelect");
    // Both series cards carry a hidden done badge, but under different names (QuadCompleted and
    // ChopperCompleted), so code that looks them up has to use the right one for its card.
    Badge("QuadCompleted", series->transform(), LocKey("badge_done"), Theme::good);
    auto* chopper = Card("ChopperCard", s, TL(360, 200, 270, 330), LocKey("series_second"),
                         LocKey("series_second_line"), Theme::accentDeep, m, "ChopperSeriesPanelSelect");
    Badge("ChopperCompleted", chopper->transform(), LocKey("badge_done"), Theme::good);
    Card("StoppieCard", s, TL(650, 200, 270, 330), LocKey("challenge_stoppie"), LocKey("stoppie_line"), Theme::card, m,
         "StoppiChallengePanelSelect");
    auto* face = Card("ChallengerCard", s, TL(940, 200, 270, 330), LocKey("challenge_face"), LocKey("challenger_line"),
                      Theme::card, nullptr, {});
    // The challenger choice lives on the main canvas, over the stand.
    Handle<MainmenuManager> menu(m);
    // Capturing a Handle instead of the raw pointer lets a click that arrives after the manager is
    // gone end at the first test. The fields are tested one by one, so a panel that was not built
    // skips its own step and the rest of the switch still happens.
    face->onClick.AddListener([menu] {
        if (!menu) return;
        if (menu->challengeMenu) menu->challengeMenu->SetActive(false);
        if (menu->mainCanvas) menu->mainCanvas->SetActive(true);
        if (menu->mainPanel) menu->mainPanel->SetActive(false);
        if (menu->extraBack) menu->extraBack->SetActive(true);
        // The panel is activated before EntryEffect gets it, so the effect starts on a visible
        // object. Without a menuEffect the panel simply appears.
        if (menu->challengePanel) {
            menu->challengePanel->SetActive(true);
            if (menu->menuEffect) menu->menuEffect->EntryEffect(menu->challengePanel.get());
        }
    });
    // This has to stay after the last card, since it visits only the children that exist by now.
    // It looks at direct children only: the back button and the four cards get the effect, while a
    // child without a Button is passed over.
    for (Transform* child : s->children())
        if (child->gameObject()->GetComponent<ui::Button>()) AddPanelEffect(child->gameObject(), PanelEffectStyle::Pop);
}

// One button per series step, named "1", "2"...; each starts locked and not clickable until the
// menu opens the steps reached so far.
ui::Button* StepButton(Transform* parent, int step, const Place& place, const char* kindKey, MainmenuManager* m,
                       int challengeID) {
    // Light steps with dark captions: the current step turns white, the others stay grey.
    const Color ink{0.08f, 0.10f, 0.16f, 1};
    // The step number serves both as the object's name and as its caption, while challengeID is
    // what the click hands to GoToChallengeSeries. The two differ: step 1 of the first series
    // sends 20.
    auto* button = PlainButton(std::to_string(step), parent, place, std::to_string(step), Theme::card, m,
                               "GoToChallengeSeries", challengeID);
    // Replaces the Theme::card colour passed at creation, because the dark ink would be hard to
    // read on a dark card.
    button->GetComponent<ui::Image>()->color = {0.62f, 0.66f, 0.75f, 1};
    auto* caption = button->transform()->Find("Text")->gameObject();
    // Lifts the number clear of the kind label at the bottom. A step 200 high gives the lowest 70
    // units away, and one 150 high gives 52.5.
    caption->GetComponent<ui::WidgetRect>()->SetOffsetMin({0, place.size.y * 0.35f});
    caption->GetComponent<ui::Text>()->color = ink;
    KeyLabel("Kind", button->transform(), {{place.size.x - 20, 30}, {0, 20}, {0.5f, 0}, {0.5f, 0}}, kindKey, 17, ink,
             ui::TextAnchor::MiddleCenter, false);
    // The lock plate is a child named "Locked", separate from the clickable state set below.
    // Opening a step therefore takes two changes: hide this plate and make the button
    // interactable.
    auto* lock = ui::CreateImage("Locked", button->transform(), TR(8, 8, 96, 30), {0.05f, 0.06f, 0.09f, 0.85f});
    lock->cornerRadius = 15;
    lock->raycastTarget = false;
    KeyLabel("LockText", lock->transform(), TL(0, 0, 96, 30), LocKey("locked"), 15, Theme::textDim);
    button->SetInteractable(false);
    return button;
}

// Both series share StepButton and the three-column grid but differ in how a ride begins: only the
// second screen has a separate go button and a label that repeats the chosen step.
void BuildSeries(MenuBuild& b) {
    MainmenuManager* m = b.m;
    GameObject* first = ScreenCanvas("challengeSeriesPanel", 10, LocKey("series_first"));
    m->challengeSeriesPanel = first;
    ScreenBack(first, m);
    struct Step {
        const char* kind;
        int id;
    };
    // Array position decides the number shown and the place in the grid, and the id travels with
    // its row. Reordering rows renumbers the steps for the player but keeps each id with its kind.
    const Step firstSteps[] = {{LocKey("step_combo"), 20},   {LocKey("step_stoppie"), 22}, {LocKey("step_score"), 24},
                               {LocKey("step_combo"), 30},   {LocKey("step_stoppie"), 32}, {LocKey("step_score"), 34}};
    // The remainder picks the column and the whole division picks the row. For i = 4 that is
    // column 1, row 1, so step 5 stands at x 110 + 360 = 470, y 180 + 230 = 410 and sends id 32.
    for (int i = 0; i < 6; ++i)
        StepButton(first->transform(), i + 1,
                   TL(110 + static_cast<float>(i % 3) * 360, 180 + static_cast<float>(i / 3) * 230, 330, 200),
                   firstSteps[i].kind, m, firstSteps[i].id);

    GameObject* second = ScreenCanvas("chopperSeries", 10, LocKey("series_second"));
    m->chopperSeries = second;
    ScreenBack(second, m);
    // The ids have gaps, so they can't be worked out from the step number: step 4 is 50, step 5 is
    // 52 and step 6 is 55. The loop below runs to a fixed 9 and has to change together with this
    // table.
    const Step secondSteps[] = {{LocKey("step_score"), 47},   {LocKey("step_combo"), 48},   {LocKey("step_score"), 49},
                                {LocKey("step_combo"), 50},   {LocKey("step_stoppie"), 52}, {LocKey("step_stoppie"), 55},
                                {LocKey("step_stoppie"), 56}, {LocKey("step_small_bike"), 57}, {LocKey("step_stoppie"), 58}};
    // Starts empty, so no step is named until one is clicked. The grid's last row ends at 130 + 2
    // * 165 + 150 = 610, which leaves this label at 640 free.
    auto* selected = PlainLabel("SelectedStep", second->transform(), TL(110, 640, 600, 50), "", 24, Theme::textDim,
                                ui::TextAnchor::MiddleLeft, true);
    Handle<ui::Text> selectedLabel(selected);
    for (int i = 0; i < 9; ++i) {
        auto* button = StepButton(second->transform(), i + 1,
                                  TL(110 + static_cast<float>(i % 3) * 280, 130 + static_cast<float>(i / 3) * 165, 260, 150),
                                  secondSteps[i].kind, m, secondSteps[i].id);
        // Comes on top of the GoToChallengeSeries call that StepButton already wired. The index is
        // captured by value, so each button keeps its own: the one built with i = 6 writes "#7".
        button->onClick.AddListener([selectedLabel, i] {
            if (selectedLabel) selectedLabel->text = "#" + std::to_string(i + 1);
        });
    }
    KeyButton("LetsGoButton", second->transform(), TR(40, 600, 300, 90), LocKey("series_go"), Theme::accent, m,
              "LetsGoToChallenge");
    // Takes the same rectangle as the bike_chopper_buy_off plate built next. The offer starts
    // visible and the plate hidden, so code that switches one on must switch the other off.
    m->bike_chopper_buy = KeyButton("bike_chopper_buy", second->transform(), TR(40, 180, 300, 90),
                                    LocKey("series_get_chopper"), Theme::good, m, "OpenInappPanel")
                              ->gameObject();
    auto* bought = ui::CreateImage("bike_chopper_buy_off", second->transform(), TR(40, 180, 300, 90), Theme::card);
    bought->cornerRadius = 18;
    KeyLabel("Text", bought->transform(), TL(0, 0, 300, 90), LocKey("series_chopper_won"), 20, Theme::textDim);
    bought->gameObject()->SetActive(false);
    m->bike_chopper_buy_off = bought->gameObject();
}

// Trick catalogue, profile and store contents come from their own builders; the tournament and
// live events screens are laid out here. A screen's handle is stored before its contents are
// built, so those builders can already find it in the manager.
void BuildSimpleScreens(MenuBuild& b) {
    MainmenuManager* m = b.m;
    BuildTrickCatalogue(b);

    GameObject* profile = ScreenCanvas("profilePanel", 10, LocKey("profile_title"));
    m->profilePanel = profile;
    ScreenBack(profile, m);
    BuildProfileScreen(b, profile);
    KeyButton("ProfileRegisterButton", profile->transform(), TR(60, 470, 320, 70), LocKey("profile_register"),
              Theme::accent, m, "ShowRegPanle");
    auto* erase = KeyButton("deleteUserButton", profile->transform(), TR(60, 560, 320, 70), LocKey("profile_delete"),
                            Theme::danger, nullptr, {});
    erase->SetInteractable(false);  // account deletion comes with the account screens
    erase->gameObject()->SetActive(false);
    m->deleteUserButton = erase->gameObject();

    GameObject* online = ScreenCanvas("online_panel", 10, LocKey("menu_tournament"));
    m->online_panel = online;
    Transform* o = online->transform();
    ScreenBack(online, m);
    ComingSoon(o, {{800, 160}, {0, 40}});
    // The two captions inside this box begin at the same spot, so they are alternatives for one
    // place. They are kept as GameObjects to be toggled whole, whereas time_remain is kept as a
    // Text because its string changes.
    auto* energyBox = ui::CreateImage("energry_bg", o, TL(60, 130, 420, 70), Theme::card);
    energyBox->cornerRadius = 16;
    m->energry_bg = energyBox->gameObject();
    m->Energyfilled = KeyLabel("Energyfilled", energyBox->transform(), TL(20, 0, 380, 70), LocKey("energy_full"), 22,
                               Theme::good, ui::TextAnchor::MiddleLeft)
                          ->gameObject();
    m->optionClaim = KeyLabel("optionClaim", energyBox->transform(), TL(20, 0, 240, 70), LocKey("energy_refill"), 22,
                              Theme::gold, ui::TextAnchor::MiddleLeft)
                         ->gameObject();
    m->time_remain = PlainLabel("time_remain", energyBox->transform(), TR(20, 0, 140, 70), "", 22, Theme::text,
                                ui::TextAnchor::MiddleRight, true);
    auto* countdown = ui::CreateRect("TournamentCountdown", o, TR(60, 130, 420, 70));
    const char* parts[] = {"daysLeft", "hrs_left", "min_left", "sec_left"};
    // Pointers to the manager's own handles, so assigning through them in the loop fills the
    // manager's fields directly. The order must match the names in parts: for i = 2 the label
    // "min_left" lands at x 210 and goes into min_left.
    engine::Handle<ui::Text>* fields[] = {&m->daysLeft, &m->hrs_left, &m->min_left, &m->sec_left};
    for (int i = 0; i < 4; ++i)
        *fields[i] = PlainLabel(parts[i], countdown->transform(), TL(static_cast<float>(i) * 105, 0, 95, 70), "", 30,
                                Theme::text, ui::TextAnchor::MiddleCenter, true);
    // A second, smaller set of four built the same way, 10 units under the first (130 + 70 + 10 =
    // 210). The columns line up because both use a step of 105 and a width of 95.
    auto* ending = ui::CreateRect("TournamentEnd", o, TR(60, 210, 420, 40));
    const char* endParts[] = {"days_in_end", "hrs_in_end", "min_in_end", "sec_in_end"};
    engine::Handle<ui::Text>* endFields[] = {&m->days_in_end, &m->hrs_in_end, &m->min_in_end, &m->sec_in_end};
    for (int i = 0; i < 4; ++i)
        *endFields[i] = PlainLabel(endParts[i], ending->transform(), TL(static_cast<float>(i) * 105, 0, 95, 40), "", 20,
                                   Theme::textDim, ui::TextAnchor::MiddleCenter);
    // Both prize areas are created as empty rectangles and switched off; the manager's handles are
    // the way to fill and show them.
    m->tournamentPrize = ui::CreateRect("tournamentPrize", o, {{600, 400}, {0, -80}})->gameObject();
    m->tournamentPrize->SetActive(false);
    m->tournament_rewards = ui::CreateRect("tournament_rewards", o, {{600, 400}, {-1260, -80}})->gameObject();
    m->tournament_rewards->SetActive(false);

    GameObject* events = ScreenCanvas("live_events", 10, LocKey("menu_live_events"));
    m->live_events = events;
    ComingSoon(events->transform(), {{800, 200}, {0, 0}});
    auto* seriesEntry = ui::CreateImage("ChallengeSeriesEvent", events->transform(), TL(60, 140, 420, 80), Theme::card);
    seriesEntry->cornerRadius = 16;
    auto* open = KeyLabel("SeriesOpen", seriesEntry->transform(), TL(20, 0, 380, 80), LocKey("events_series"), 22,
                          Theme::text, ui::TextAnchor::MiddleLeft);
    auto* done = KeyLabel("SeriesCompleted", seriesEntry->transform(), TL(20, 0, 380, 80), LocKey("badge_done"), 22,
                          Theme::good, ui::TextAnchor::MiddleLeft);
    done->gameObject()->SetActive(false);
    // Order matters to whoever reads this by index: first the entry's open caption, then its
    // completed caption. They share one rectangle, and only the open one starts visible.
    m->zbrChallengeEvent = {Handle<GameObject>(open->gameObject()), Handle<GameObject>(done->gameObject())};
    // Does not use ScreenBack, because this button has no manager method behind it: the listener
    // below closes the screen and brings the main canvas back itself.
    auto* closeEvents = KeyButton("EventsBackButton", events->transform(), TR(40, 38, 170, 54), LocKey("menu_back"),
                                  Theme::cardLight, nullptr, {});
    Handle<MainmenuManager> menu(m);
    closeEvents->onClick.AddListener([menu] {
        if (!menu) return;
        if (menu->live_events) menu->live_events->SetActive(false);
        if (menu->mainCanvas) menu->mainCanvas->SetActive(true);
    });

    // Gets 50 where the other screens get 10, and its close button acts on the store alone.
    // Nothing here turns another canvas on or off, so whatever was active beneath the store stays
    // as it was.
    GameObject* store = ScreenCanvas("inAppPanel", 50, LocKey("store_title"));
    m->inAppPanel = store;
    HideButton("StoreCloseButton", store->transform(), TR(40, 38, 64, 54), store);
    // The page is a child of its own, apart from the title and the close button, so it can be
    // switched or refilled without losing them. Its handle is set before BuildStore runs.
    auto* page = ui::CreateStretched("inAppPage", store->transform())->gameObject();
    m->inAppPage = page;
    storescene::BuildStore(m, store, page->transform());
}

// A popup whose one button closes it. A null messageKey leaves the message out, which
// unlockNewUIPanel uses to put its own label there. The button's centre sits 48 above the box's
// lower edge, so its 64 units span 16 to 80.
GameObject* OkPopup(Transform* parent, const std::string& name, const char* titleKey, const char* messageKey) {
    GameObject* popup = Popup(name, parent, titleKey, messageKey);
    HideButton("OkButton", popup->transform()->Find("Box"), {{200, 64}, {0, 48}, {0.5f, 0}, {0.5f, 0.5f}}, popup,
               LocKey("popup_ok"));
    return popup;
}

// Hands both buttons back through the references so that callers can restyle them or add
// listeners. Only the left one can carry an argument. Callers that pass an empty method name
// attach a lambda afterwards; without it the button would do nothing. Widths of 240 at -130 and
// 130 leave a gap of 20 in the middle.
void TwoButtons(GameObject* popup, ui::Button*& left, ui::Button*& right, const char* leftKey, const char* rightKey,
                Component* target, const std::string& leftMethod, Arg leftArg, const std::string& rightMethod) {
    Transform* box = popup->transform()->Find("Box");
    left = KeyButton("LeftButton", box, {{240, 64}, {-130, 48}, {0.5f, 0}, {0.5f, 0.5f}}, leftKey, Theme::accent, target,
                     leftMethod, std::move(leftArg));
    right = KeyButton("RightButton", box, {{240, 64}, {130, 48}, {0.5f, 0}, {0.5f, 0.5f}}, rightKey, Theme::cardLight,
                      target, rightMethod);
}

// The login box has two columns, registration on the left and sign-in on the right, and below them
// the guest and close buttons. The request popup is built after it because its listener needs the
// handle to the login popup.
void BuildAccountPopups(MenuBuild& b, Transform* parent) {
    MainmenuManager* m = b.m;
    GameObject* login = Popup("loginUI", parent, LocKey("login_title"), nullptr, {1060, 620});
    m->loginUI = login;
    Transform* box = login->transform()->Find("Box");
    // Looks the hint up at once and stores the resulting string, unlike the labels, which are
    // given the key. The limit of 64 characters applies to names, passwords and the e-mail address
    // alike.
    auto field = [](const char* name, Transform* in, const Place& place, const char* hintKey,
                    ui::ContentType type = ui::ContentType::Standard) {
        auto* f = ui::CreateInputField(name, in, place, LocalisationSystem::GetLocalisedString(hintKey), type);
        f->SetCharacterLimit(64);
        return Handle<ui::InputField>(f);
    };
    auto label = [](const char* name, Transform* in, const Place& place, const char* key, float size, Color color,
                    bool bold = false) {
        return KeyLabel(name, in, place, key, size, color, ui::TextAnchor::MiddleLeft, bold);
    };

    // Registration: the name first; the rest of the form opens once the server accepted it.
    auto* regForm = ui::CreateRect("RegIntro", box, TL(40, 96, 500, 430));
    m->RegIntro = regForm->gameObject();
    Transform* r = regForm->transform();
    label("RegTitle", r, TL(0, 0, 500, 36), LocKey("reg_title"), 26, Theme::accent, true);
    m->userNameText = field("userNameText", r, TL(0, 46, 330, 54), "hint_user_name", ui::ContentType::Name);
    // The check button, the checking text and the tick share one rectangle and stand for three
    // states of the name check. Only the button starts visible, and code that moves to another
    // state has to hide the one before it.
    m->checkButton = KeyButton("checkButton", r, TL(345, 46, 155, 54), LocKey("reg_check"), Theme::blue, m,
                               "CheckUserButton")
                         ->gameObject();
    m->checkLoding = KeyLabel("checkLoding", r, TL(345, 46, 155, 54), LocKey("reg_checking"), 20, Theme::textDim)
                         ->gameObject();
    m->checkLoding->SetActive(false);
    m->checkOk = PlainLabel("checkOk", r, TL(345, 46, 155, 54), "\xE2\x9C\x93", 40, Theme::good, ui::TextAnchor::MiddleCenter,
                            true)
                     ->gameObject();
    m->checkOk->SetActive(false);
    // Holds the name_taken text in the danger colour, so despite its name it is the message for a
    // name that is not available.
    m->nameAvailableMsg = label("nameAvailableMsg", r, TL(0, 106, 500, 28), LocKey("name_taken"), 20, Theme::danger)
                              ->gameObject();
    m->nameAvailableMsg->SetActive(false);
    // Starts visible at y 146, exactly where the hidden regRemainUI begins. The two are
    // alternatives: opening the rest of the form means hiding this text.
    m->regBenfitMsgs = KeyLabel("regBenfitMsgs", r, TL(0, 146, 500, 200), LocKey("reg_benefits"), 22, Theme::text,
                                ui::TextAnchor::UpperLeft, false)
                           ->gameObject();
    auto* remain = ui::CreateRect("regRemainUI", r, TL(0, 146, 500, 230));
    m->regRemainUI = remain->gameObject();
    // Password and e-mail are two tabs on the same rectangle. The password tab keeps its active
    // flag while its parent is hidden, so switching regRemainUI on shows it first.
    auto* pwdTab = ui::CreateRect("passwordEntryTab", remain->transform(), TL(0, 0, 500, 230));
    m->passwordEntryTab = pwdTab->gameObject();
    m->userPwdText = field("userPwdText", pwdTab->transform(), TL(0, 0, 500, 54), "hint_password",
                           ui::ContentType::Password);
    m->confirmPwdText = field("confirmPwdText", pwdTab->transform(), TL(0, 64, 500, 54), "hint_confirm_password",
                              ui::ContentType::Password);
    KeyButton("PasswordNextButton", pwdTab->transform(), TL(0, 136, 240, 60), LocKey("reg_next"), Theme::accent, m,
              "PasswordCheck");
    KeyButton("PasswordBackButton", pwdTab->transform(), TL(260, 136, 240, 60), LocKey("menu_back"), Theme::cardLight,
              m, "HideAndResetRegLogin");
    auto* mailTab = ui::CreateRect("emailEntryTab", remain->transform(), TL(0, 0, 500, 230));
    m->emailEntryTab = mailTab->gameObject();
    m->emailId = field("emailId", mailTab->transform(), TL(0, 0, 500, 54), "hint_email", ui::ContentType::EmailAddress);
    // The e-mail step ends in EmailCheck, as the password step ends in PasswordCheck. The back
    // buttons of both tabs call the same HideAndResetRegLogin.
    KeyButton("RegisterButton", mailTab->transform(), TL(0, 136, 240, 60), LocKey("reg_register"), Theme::accent, m,
              "EmailCheck");
    KeyButton("EmailBackButton", mailTab->transform(), TL(260, 136, 240, 60), LocKey("menu_back"), Theme::cardLight, m,
              "HideAndResetRegLogin");
    m->emailEntryTab->SetActive(false);
    m->regRemainUI->SetActive(false);
    // Belongs to the form and not to a tab, so one line serves the name, password and e-mail
    // steps. It starts empty and therefore needs no hiding.
    m->err_msg_reg = PlainLabel("err_msg_reg", r, TL(0, 394, 500, 32), "", 20, Theme::danger, ui::TextAnchor::MiddleLeft);

    ui::CreateImage("FormDivider", box, TL(568, 100, 2, 420), Theme::cardLight);

    // Sign-in to an existing account.
    auto* existing = ui::CreateRect("loginExistingUser", box, TL(600, 96, 420, 430));
    m->loginExistingUser = existing->gameObject();
    Transform* e = existing->transform();
    label("SignInTitle", e, TL(0, 0, 420, 36), LocKey("signin_title"), 26, Theme::accent, true);
    KeyLabel("ExistingText", e, TL(0, 40, 420, 60), LocKey("login_existing"), 20, Theme::textDim,
             ui::TextAnchor::UpperLeft, false);
    m->sigInNameText = field("sigInNameText", e, TL(0, 106, 420, 54), "hint_user_name", ui::ContentType::Name);
    m->signInPwdText = field("signInPwdText", e, TL(0, 170, 420, 54), "hint_password", ui::ContentType::Password);
    KeyButton("SignInButton", e, TL(0, 240, 420, 60), LocKey("signin_button"), Theme::accent, m, "SignIn");
    // There are two error lines here: this one has a fixed text and is shown or hidden, while
    // err_msg_login above it stays active and is empty until a string is written into it.
    m->loginErrorMsg = label("loginErrorMsg", e, TL(0, 354, 420, 32), LocKey("login_error"), 20, Theme::danger)
                           ->gameObject();
    m->loginErrorMsg->SetActive(false);
    m->err_msg_login = PlainLabel("err_msg_login", e, TL(0, 316, 420, 32), "", 20, Theme::danger,
                                  ui::TextAnchor::MiddleLeft);

    // Does two things on a click: the manager's RegisterLater and the listener below, which closes
    // the popup. The close button beside it only hides the popup and never calls RegisterLater.
    auto* guest = KeyButton("PlayAsGuestButton", box, {{300, 64}, {-100, 48}, {0.5f, 0}, {0.5f, 0.5f}},
                            LocKey("login_guest"), Theme::accent, m, "RegisterLater");
    Handle<GameObject> loginHandle(login);
    guest->onClick.AddListener([loginHandle] {
        if (loginHandle) loginHandle->SetActive(false);
    });
    HideButton("LoginCloseButton", box, {{180, 64}, {170, 48}, {0.5f, 0}, {0.5f, 0.5f}}, login, LocKey("popup_close"));

    GameObject* reg = Popup("regRequest", parent, LocKey("popup_register"), LocKey("popup_register_msg"));
    m->regRequest = reg;
    ui::Button *regNow = nullptr, *notNow = nullptr;
    // No target and no methods: both buttons get their whole behaviour from the lambdas below,
    // which need nothing from the manager.
    TwoButtons(reg, regNow, notNow, LocKey("popup_register_now"), LocKey("popup_not_now"), nullptr, {}, {}, {});
    Handle<GameObject> regHandle(reg);
    // Swaps the request for the login popup. The handles are copied into the lambda, so it doesn't
    // depend on this function's locals, which are gone by the time of a click.
    regNow->onClick.AddListener([regHandle, loginHandle] {
        if (regHandle) regHandle->SetActive(false);
        if (loginHandle) loginHandle->SetActive(true);
    });
    notNow->onClick.AddListener([regHandle] {
        if (regHandle) regHandle->SetActive(false);
    });

    GameObject* update = Popup("updationlink", parent, LocKey("popup_update"), LocKey("popup_update_msg"));
    m->updationlink = update;
    KeyButton("UpdateNowButton", update->transform()->Find("Box"), {{240, 64}, {-130, 48}, {0.5f, 0}, {0.5f, 0.5f}},
              LocKey("popup_update_now"), Theme::good, m, "UpdationLinkClicked");
    HideButton("UpdateLaterButton", update->transform()->Find("Box"), {{240, 64}, {130, 48}, {0.5f, 0}, {0.5f, 0.5f}},
               update, LocKey("popup_close"));
    m->congratsMsg = OkPopup(parent, "congratsMsg", LocKey("store_congrats"), LocKey("store_congrats_bike"));
    GameObject* bundle = OkPopup(parent, "bundlePackOffer", LocKey("popup_bundle"), LocKey("popup_bundle_msg"));
    m->bundlePackOffer = bundle;
    // The two bundle popups share title and message but keep separate counters, daysLeftInBundle
    // here and OfferText in the other, so both have to be written if both can be shown.
    m->daysLeftInBundle = PlainLabel("daysLeftInBundle", bundle->transform()->Find("Box"), {{300, 36}, {0, -60}}, "", 22,
                                     Theme::gold, ui::TextAnchor::MiddleCenter, true);
    GameObject* bundlePopUp = OkPopup(parent, "bundlePopUp", LocKey("popup_bundle"), LocKey("popup_bundle_msg"));
    m->bundlePopUp = bundlePopUp;
    m->OfferText = PlainLabel("OfferText", bundlePopUp->transform()->Find("Box"), {{300, 36}, {0, -60}}, "", 22,
                              Theme::gold, ui::TextAnchor::MiddleCenter, true);
}

void BuildRidePopups(MenuBuild& b, Transform* parent) {
    MainmenuManager* m = b.m;
    // These two are reused: each TwoButtons call overwrites them, so a listener must be added
    // before the next call or it would end up on the wrong popup's button.
    ui::Button *left = nullptr, *right = nullptr;
    GameObject* service = Popup("dialogBox", parent, LocKey("popup_in_service"), LocKey("popup_in_service_msg"));
    TwoButtons(service, left, right, LocKey("popup_rent"), LocKey("popup_cancel"), m, "RentBike", 1, "CancelDialogBox");
    m->dialogBox = service;
    GameObject* worn = Popup("bike_need_service_popup", parent, LocKey("popup_service"), LocKey("popup_service_msg"));
    // The left button reports to the manager, while the right one gets an empty method and is
    // closed by the listener below. In the popup before this one, cancelling goes through
    // CancelDialogBox instead.
    TwoButtons(worn, left, right, LocKey("popup_fix_now"), LocKey("popup_close"), m, "FixNowButtonPressed", {}, {});
    Handle<GameObject> wornHandle(worn);
    right->onClick.AddListener([wornHandle] {
        if (wornHandle) wornHandle->SetActive(false);
    });
    m->bike_need_service_popup = worn;
    m->gyroMsg = OkPopup(parent, "gyroMsg", LocKey("popup_gyro"), LocKey("popup_gyro_msg"));
    m->notUnlockedPopup = OkPopup(parent, "notUnlockedPopup", LocKey("popup_locked"), LocKey("popup_locked_msg"));
    m->easyLevelOverWarning = OkPopup(parent, "easyLevelOverWarning", LocKey("popup_harder"), LocKey("popup_harder_msg"));
    m->quadWin = OkPopup(parent, "quadWin", LocKey("popup_prize"), LocKey("popup_prize_quad"));
    m->ve1vWin = OkPopup(parent, "ve1vWin", LocKey("popup_prize"), LocKey("popup_prize_ve1v"));
    m->rateUs = BuildRatePrompt(b, parent);
    BuildMoreGamesAdvert(b, parent);
    BuildPromoPicture(b, parent);
    // The position in this list is what identifies a picture: index 0 is the vudi popup and index
    // 1 the ar popup, so additions belong at the end.
    m->unlockBikeImages = {Handle<GameObject>(OkPopup(parent, "unlockBikeVudi", LocKey("popup_new_bike"), LocKey("popup_new_bike_vudi"))),
                           Handle<GameObject>(OkPopup(parent, "unlockBikeAr", LocKey("popup_new_bike"), LocKey("popup_new_bike_ar")))};
    GameObject* unlocked = OkPopup(parent, "unlockNewUIPanel", LocKey("popup_unlocked"), nullptr);
    m->unlockNewUIPanel = unlocked;
    // Takes the place of the message that was left out above; whoever opens the popup writes what
    // was unlocked here first.
    m->unlockNewText = PlainLabel("unlockNewText", unlocked->transform()->Find("Box"), {{560, 60}, {0, 10}}, "", 30,
                                  Theme::gold, ui::TextAnchor::MiddleCenter, true);

    GameObject* language = Popup("ChangeLanguageWindow", parent, LocKey("popup_language"), nullptr, {700, 300});
    m->ChangeLanguageWindow = language;
    // The literal is split after \xA7 because a hex escape swallows all hex digits that follow,
    // and the "a" of "ais" is one. The escape in the Portuguese name needs no split, as "s" is not
    // a hex digit. The names are plain strings, so they read the same in any menu language.
    const char* names[] = {"English", "Fran\xC3\xA7" "ais", "Portugu\xC3\xAAs"};
    Handle<GameObject> languageHandle(language);
    for (int i = 0; i < 3; ++i) {
        // The index is the argument of ChangeLanguage, so the order of names must agree with the
        // numbers it expects: 0 English, 1 French, 2 Portuguese. The x positions come out as -215,
        // 0 and 215, which leaves 15 between buttons 200 wide.
        auto* choice = PlainButton("Language" + std::to_string(i), language->transform()->Find("Box"),
                                   {{200, 64}, {static_cast<float>(i - 1) * 215, -10}}, names[i], Theme::card, m,
                                   "ChangeLanguage", i);
        choice->onClick.AddListener([languageHandle] {
            if (languageHandle) languageHandle->SetActive(false);
        });
    }

    GameObject* refill = Popup("playAdRefillPopup", parent, LocKey("popup_gyro"), LocKey("popup_refill_msg"));
    m->playAdRefillPopup = refill;
    Transform* refillBox = refill->transform()->Find("Box");
    KeyButton("PlayAd", refillBox, {{240, 64}, {-130, 48}, {0.5f, 0}, {0.5f, 0.5f}}, LocKey("popup_watch_ad"),
              Theme::good, nullptr, {});
    HideButton("RefillClose", refillBox, {{240, 64}, {130, 48}, {0.5f, 0}, {0.5f, 0.5f}}, refill, LocKey("popup_close"));
    // Both lines start empty and are reached through the manager's handles; the message key above
    // supplies the fixed part of the text.
    m->GyroRefillAdText = PlainLabel("GyroRefillAdText", refillBox, {{300, 36}, {0, -40}}, "", 22, Theme::gold);
    m->GyroRefillTimeIndicatorText = PlainLabel("GyroRefillTimeIndicatorText", refillBox, {{300, 30}, {0, -80}}, "", 18,
                                                Theme::textDim);
}

// A waiting overlay: it dims the menu and turns a spinner while a request is out.
GameObject* WaitingOverlay(const std::string& name, Transform* parent) {
    auto* overlay = ui::CreateStretched(name, parent);
    // The image covers the full stretch of the parent and, unlike the badges, does not turn
    // raycastTarget off.
    overlay->gameObject()->AddComponent<ui::Image>()->color = {0, 0, 0, 0.45f};
    auto* spinner = ui::CreateImage("Spinner", overlay->transform(), {{64, 64}, {0, 30}}, Theme::accent);
    spinner->cornerRadius = 10;
    spinner->gameObject()->AddComponent<RotateObject>();
    KeyLabel("Text", overlay->transform(), {{500, 50}, {0, -44}}, LocKey("loading"), 26, Theme::text);
    // Hidden until a request starts. Code that shows it must also hide it on failure, since the
    // overlay has no button or timer of its own.
    overlay->gameObject()->SetActive(false);
    return overlay->gameObject();
}

}  // namespace

// Call once for each manager: a second run would create a second set of canvases and point the
// fields at the new ones.
void BuildScreens(MenuBuild& b) {
    BuildChallengeMenu(b);
    BuildSeries(b);
    BuildSimpleScreens(b);
}

// Needs extraMenu to be set, because the offer badge is created under it and the pointer is used
// without a test. The canvases are numbered 100 for popups, 150 for tips, 200 for the quit
// question and 300 for waiting, so a new one has to pick its place in that order.
void BuildPopups(MenuBuild& b) {
    MainmenuManager* m = b.m;
    auto* popups = ui::CreateCanvas("PopupCanvas", 100);
    BuildRidePopups(b, popups->transform());
    BuildAccountPopups(b, popups->transform());

    // A small badge under the top bar while the bundle offer runs (it goes with the bar).
    auto* offer = ui::CreateImage("inappPopUpParent", m->extraMenu->transform(), TR(16, 76, 220, 40), Theme::good);
    offer->cornerRadius = 20;
    offer->raycastTarget = false;
    // Only the time text and the outer object are kept: one is rewritten as time passes, the other
    // is toggled with the offer.
    m->InappTimeText = PlainLabel("InappTimeText", offer->transform(), TL(0, 0, 220, 40), "", 20, Theme::text,
                                  ui::TextAnchor::MiddleCenter, true);
    offer->gameObject()->SetActive(false);
    m->inappPopUpParent = offer->gameObject();

    auto* tipsCanvas = ui::CreateCanvas("TipsCanvas", 150);
    auto* tips = ui::CreateStretched("TipsBox", tipsCanvas->transform());
    tips->gameObject()->AddComponent<ui::Image>()->color = Theme::dim;
    // One slot shows one tip at a time; it starts white and without a picture until a texture is
    // given to it.
    auto* slot = ui::CreateImage("trick_tips_slot", tips->transform(), {{560, 360}, {0, 30}}, Color::white());
    slot->cornerRadius = 16;
    m->trick_tips_slot = slot;
    // Appends to the list, so the textures come in the order written here and building twice for
    // one manager would list each tip twice.
    for (const char* tip : {"tips/wheelie", "tips/stoppie", "tips/tricks", "tips/combo"})
        m->tricks_tips.push_back(render::Texture::Load(tip));
    KeyButton("NextTipButton", tips->transform(), {{220, 64}, {-120, -200}}, LocKey("tips_next"), Theme::accent, m,
              "TricksAndTips");
    // Goes through the manager's BackButton with an argument, not through HideButton, so closing
    // the tips is up to the manager.
    KeyButton("CloseTipsButton", tips->transform(), {{220, 64}, {120, -200}}, LocKey("popup_close"), Theme::cardLight, m,
              "BackButton", 13);
    tips->gameObject()->SetActive(false);

    auto* quitCanvas = ui::CreateCanvas("QuitCanvas", 200);
    GameObject* quit = Popup("quitConfirm", quitCanvas->transform(), LocKey("quit_title"), LocKey("quit_msg"));
    ui::Button *yes = nullptr, *no = nullptr;
    TwoButtons(quit, yes, no, LocKey("quit_yes"), LocKey("quit_no"), m, "QuitConfirm", {}, "QuitCancel");
    // TwoButtons paints the left button in the accent colour; this marks leaving as the dangerous
    // choice. The line has to follow that call, which is what sets yes.
    yes->GetComponent<ui::Image>()->color = Theme::danger;
    m->quitConfirm = quit;

    auto* waiting = ui::CreateCanvas("WaitingCanvas", 300);
    // Two identical overlays with separate handles, so two kinds of waiting can start and end
    // without one hiding the other's overlay.
    m->continue_loading = WaitingOverlay("continue_loading", waiting->transform());
    m->lodingprocess = WaitingOverlay("lodingprocess", waiting->transform());

    // The server clock has not arrived yet: a strip at the bottom, with a retry once the
    // transport gave up; the menu stays usable meanwhile.
    auto* wait = ui::CreateImage("serverWait", waiting->transform(), {{620, 72}, {-24, 56}, {1, 0}, {1, 0.5f}},
                                 {0.05f, 0.06f, 0.09f, 0.92f});
    wait->cornerRadius = 36;
    auto* spin = ui::CreateImage("Spinner", wait->transform(), TL(22, 18, 36, 36), Theme::accent);
    spin->cornerRadius = 6;
    spin->gameObject()->AddComponent<RotateObject>();
    KeyLabel("Text", wait->transform(), TL(72, 0, 370, 72), LocKey("server_wait"), 21, Theme::text,
             ui::TextAnchor::MiddleLeft, false);
    // Fits beside the text without overlap: the text ends at 72 + 370 = 442 and the button starts
    // at 620 - 16 - 150 = 454. It has its own handle because the strip is shown first and the
    // retry only later.
    auto* retry = KeyButton("serverWaitRetry", wait->transform(), TR(16, 12, 150, 48), LocKey("server_retry"),
                            Theme::accent, m, "RetryServer");
    retry->gameObject()->SetActive(false);
    m->serverWaitRetry = retry->gameObject();
    wait->gameObject()->SetActive(false);
    m->serverWait = wait->gameObject();
}

}  // namespace menuscene
