// The garage's interface, laid out for 1280 x 720 around the bike in the middle: the top bar
// with the wallet, the tab bar down the left edge, the open tab's slide and option strip beside
// it, the variant lists on the right, the purchase bars under the bike, and the popups.
#include "InApp/Purchaser.h"
#include "anim/AnimationClip.h"
#include "anim/Animator.h"
#include "anim/AnimatorController.h"
#include "garage/GarageIcons.h"
#include "menu/ChildLookup.h"
#include "garage/scenes/GarageSceneParts.h"
#include "menu/MouseOrbitImproved.h"
#include "menu/SelectOption.h"
#include "ui/ColorPicker.h"
#include "ui/EventSystem.h"
#include "ui/LayoutGroup.h"
#include "ui/PointerEvents.h"

using namespace engine;
namespace ui = engine::ui;
using namespace menuui;

namespace garagescene {

namespace {

// The strip starts 8 to the right of the 108 wide tab bar and ends at 116 + 300 = 416, just short
// of the camera's drag area at 420.
constexpr float kStripX = 116, kStripW = 300;

ui::Image* Card(const std::string& name, Transform* parent, const Place& place, Color color, float radius = 14) {
    auto* card = ui::CreateImage(name, parent, place, color);
    card->cornerRadius = radius;
    return card;
}

// Glyphs lie on top of buttons and tiles, so they let the pointer through to what is beneath them.
ui::Image* Glyph(const std::string& name, Transform* parent, const Place& place, const char* glyph, Color tint) {
    auto* img = ui::CreateImage(name, parent, place, tint);
    img->sprite = GarageIcons::Glyph(glyph);
    img->preserveAspect = true;
    img->raycastTarget = false;
    return img;
}

// The service button's call for attention: a slow swell, looping.
anim::Animator* AttentionPulse(GameObject* go) {
    auto clip = std::make_shared<anim::AnimationClip>();
    clip->name = "ServiceNowPulse";
    clip->loop = true;
    anim::Curve c;
    c.property = anim::ClipProperty::LocalScale;
    // The scale goes from 1 to 1.07 and back within 1.2 seconds. The first and last keys are
    // equal, so the loop starts over without a jump.
    for (auto [t, k] : {std::pair{0.0f, 1.0f}, {0.6f, 1.07f}, {1.2f, 1.0f}}) {
        c.times.push_back(t);
        c.values.push_back(Vector3{k, k, 1});
    }
    clip->curves.push_back(std::move(c));
    auto controller = std::make_shared<anim::AnimatorController>();
    controller->name = "servicenow";
    anim::AnimatorLayer layer;
    layer.name = "Base";
    layer.states = {{"Pulse", clip}};
    controller->layers.push_back(std::move(layer));
    auto* animator = go->AddComponent<anim::Animator>();
    animator->SetController(std::move(controller));
    animator->SetEnabled(false);  // the shown bike decides
    return animator;
}

// A button of a popup's box that calls the controller (if any) and closes the popup.
ui::Button* PopupButton(const std::string& name, GameObject* popup, const Place& place, const char* key, Color color,
                        GarageController* g, const char* method) {
    // Needs a child named "Box" in the popup. A null `method` is passed on as an empty name, which
    // is how the buttons that merely close are made.
    auto* b = KeyButton(name, popup->transform()->Find("Box"), place, key, color, g, method ? method : "");
    // The listener holds a handle rather than the bare pointer, so a press after the popup has
    // been destroyed does nothing instead of reaching a dead object.
    Handle<GameObject> target(popup);
    b->onClick.AddListener([target] {
        if (target) target->SetActive(false);
    });
    return b;
}

// Anchored to the middle of the box's bottom edge, with the pivot in the button's centre. Left
// spans -250 to -10 and right 10 to 250, which leaves a gap of 20 between them.
const Place kLeftButton{{240, 56}, {-130, 40}, {0.5f, 0}, {0.5f, 0.5f}};
const Place kRightButton{{240, 56}, {130, 40}, {0.5f, 0}, {0.5f, 0.5f}};
const Place kMiddleButton{{240, 56}, {0, 40}, {0.5f, 0}, {0.5f, 0.5f}};

// A popup that offers one thing (calling the controller) beside a way back.
GameObject* OfferPopup(const std::string& name, GarageBuild& b, const char* titleKey, const char* messageKey,
                       const std::string& offerName, const char* offerKey, Color offerColor, const char* method) {
    // The popup goes onto b.canvas, so the canvas must exist by now. The way back has no
    // controller call: it closes the popup and nothing else.
    GameObject* popup = Popup(name, b.canvas, titleKey, messageKey);
    PopupButton(offerName, popup, kLeftButton, offerKey, offerColor, b.g, method);
    PopupButton(offerName + "Close", popup, kRightButton, LocKey("menu_back"), Theme::cardLight, nullptr, nullptr);
    return popup;
}

void BuildTopBar(GarageBuild& b) {
    GarageController* g = b.g;
    auto* bar = ui::CreateRect("TopBar", b.canvas, {{0, 64}, {0, 0}, {0.5f, 1}, {0.5f, 1}});
    // With the anchors on both top corners, the size is counted relative to the parent's width: 0
    // means exactly as wide as the canvas, whatever that is. Size and position are set again after
    // the anchors because they are measured from them.
    bar->SetAnchors({0, 1}, {1, 1});
    bar->SetSizeDelta({0, 64});
    bar->SetAnchoredPosition({0, 0});
    ui::CreateStretched("BarBackground", bar->transform())->gameObject()->AddComponent<ui::Image>()->color = Theme::bar;
    ui::CreateImage("BarEdge", bar->transform(), {{0, 3}, {0, 0}, {0.5f, 0}, {0.5f, 1}}, Theme::accent)
        ->rect()->SetAnchors({0, 0}, {1, 0});
    KeyButton("BackButton", bar->transform(), TL(16, 10, 132, 44), LocKey("menu_back"), Theme::cardLight, g, "ToMainMenu");
    KeyLabel("GarageTitle", bar->transform(), TL(164, 0, 240, 64), LocKey("garage_title"), 30, Theme::accent,
             ui::TextAnchor::MiddleLeft);
    g->bikeName = PlainLabel("BikeName", bar->transform(), TL(366, 4, 308, 56), "", 32, Theme::text,
                             ui::TextAnchor::MiddleCenter, true);

    // Places from the right keep the wallet and the buttons together at that edge. On a width of
    // 1280 the wallet covers 780 to 1140, the plus button 1152 to 1200 and the camera button 1208
    // to 1264.
    auto* wallet = ui::CreateRect("Wallet", bar->transform(), TR(140, 10, 360, 44));
    Card("CashPill", wallet->transform(), TL(0, 0, 180, 44), Theme::card, 22);
    auto* coin = Card("CoinIcon", wallet->transform(), TL(6, 6, 32, 32), Theme::gold, 16);
    PlainLabel("CoinMark", coin->transform(), TL(0, 0, 32, 32), "$", 20, {0.35f, 0.22f, 0.02f, 1},
               ui::TextAnchor::MiddleCenter, true);
    g->cashText = PlainLabel("cashText", wallet->transform(), TL(46, 0, 126, 44), "0", 24, Theme::text,
                             ui::TextAnchor::MiddleLeft, true);
    Card("CouponPill", wallet->transform(), TL(192, 0, 168, 44), Theme::card, 22);
    auto* ticket = Card("CouponIcon", wallet->transform(), TL(198, 8, 40, 28), {0.36f, 0.80f, 0.95f, 1}, 6);
    PlainLabel("CouponMark", ticket->transform(), TL(0, 0, 40, 28), "C", 18, {0.04f, 0.20f, 0.30f, 1},
               ui::TextAnchor::MiddleCenter, true);
    g->couponText = PlainLabel("couponText", wallet->transform(), TL(246, 0, 110, 44), "0", 24, Theme::text,
                               ui::TextAnchor::MiddleLeft, true);
    PlainButton("BuyCoinButton", bar->transform(), TR(80, 10, 48, 44), "+", Theme::good, g, "BuyCoinButton");
    auto* photo = PlainButton("ScreenShotButton", bar->transform(), TR(16, 10, 56, 44), "", Theme::cardLight, g,
                              "TakeScreenShot");
    Glyph("Glyph", photo->transform(), {{30, 30}, {0, 0}}, "camera", Theme::text);

    // The free-cash offer sits by the wallet once its advertisement comes; until then it stays away.
    auto* freeCash = ui::CreateRect("FreeCash", bar->transform(), TR(510, 10, 150, 44));
    // Created without a controller call. The controller gets it as PlayAdBtn[1], and index 1
    // stands for the free-cash offer in time_indicatorText too, while index 0 is the quick service
    // built in BuildSlides.
    auto* adOn = PlainButton("AdOn", freeCash->transform(), TL(0, 0, 150, 44), "FREE CASH", Theme::blue);
    adOn->gameObject()->SetActive(false);
    g->PlayAdBtn[1] = adOn;
    // Covers the same rectangle as AdOn and holds the caption and the countdown, so the two are
    // alternatives. Both start hidden inside a container that is hidden as well: showing either
    // one takes activating FreeCash too.
    auto* adOff = Card("AdOff", freeCash->transform(), TL(0, 0, 150, 44), Theme::card, 22);
    adOff->gameObject()->SetActive(false);
    g->time_indicatorText[1] = PlainLabel("FreeCashCaption", adOff->transform(), TL(10, 0, 70, 44), "", 16, Theme::textDim,
                                          ui::TextAnchor::MiddleLeft);
    g->freeCashTimerText = PlainLabel("freeCashTimerText", adOff->transform(), TL(70, 0, 76, 44), "", 18, Theme::text,
                                      ui::TextAnchor::MiddleRight, true);
    freeCash->gameObject()->SetActive(false);
    g->freeCashgameObj = freeCash->gameObject();
}

struct TabSpec {
    // The tile's object name. `method` is called on the controller without an argument, unlike the
    // option entries, which pass their row.
    const char* object;
    const char* glyph;
    const char* method;
    const char* key;
};

void BuildTabBar(GarageBuild& b) {
    GarageController* g = b.g;
    // Begins under the 64 high top bar and reaches the bottom of the layout: 64 + 656 = 720.
    auto* rail = Card("TabBar", b.canvas, TL(0, 64, 108, 656), {0.06f, 0.07f, 0.11f, 0.94f}, 0);
    const TabSpec tabs[] = {
        {"bikeMenu", "bike", "BikeSelect", LocKey("garage_tab_bike")},
        {"paintMenu", "paint", "PaintSelect", LocKey("garage_tab_paint")},
        {"engineMenu", "engine", "EngineSelect", LocKey("garage_tab_engine")},
        {"extraMenu", "extra", "ExtraSelect", LocKey("garage_tab_extra")},
        {"gearMenu", "gear", "GearSelect", LocKey("garage_tab_gear")},
        {"serviceMenu", "service", "ServiceSelect", LocKey("garage_tab_service")},
        {"inventoryMenu", "inventory", "InventoryOpen", LocKey("garage_tab_inventory")},
    };
    // The seven here, in the loop and in the assignments below belongs to the number of rows in
    // `tabs`, so a new tab has to be added in all of these places.
    ui::Image* icons[7] = {};
    for (int k = 0; k < 7; ++k) {
        const TabSpec& t = tabs[k];
        // Tiles are 84 high with a gap of 7. The last begins at 10 + 91 * 6 = 556 and ends at 640,
        // inside the rail's 656.
        auto* tile = Card(t.object, rail->transform(), TL(10, 10 + 91.0f * static_cast<float>(k), 88, 84),
                          GarageController::kClosedIcon, 16);
        // The button is put on the card itself, so the image handed to the controller as the tab's
        // icon is also the surface that is pressed.
        auto* button = tile->gameObject()->AddComponent<ui::Button>();
        button->onClick.AddCall(g, t.method);
        Glyph("Glyph", tile->transform(), TL(22, 8, 44, 44), t.glyph, Theme::accent);
        auto* label = KeyLabel("Label", tile->transform(), TL(0, 54, 88, 26), t.key, 15, Theme::accent);
        // The inventory tab is the one whose label the controller keeps, and it is recognised by
        // its position. Moving it in `tabs` means changing this number.
        if (k == 6) g->inventorytext = label;
        icons[k] = tile;
    }
    // Icons are matched to the controller's fields by position in `tabs`. Reordering the rows
    // without these lines would give the controller the wrong tab's icon.
    g->bikeMenu = icons[0];
    g->paintMenu = icons[1];
    g->engineMenu = icons[2];
    g->extraMenu = icons[3];
    g->gearMenu = icons[4];
    g->serviceMenu = icons[5];
    g->inventoryMenu = icons[6];
}

GameObject* Slide(const std::string& name, Transform* parent, const char* titleKey) {
    // All slides stand at this one place under the top bar and start hidden, so showing one goes
    // with hiding the one before it.
    auto* card = Card(name, parent, TL(kStripX, 72, kStripW, 62), Theme::panel);
    if (titleKey) {
        ui::CreateImage("TitleStripe", card->transform(), TL(14, 16, 6, 30), Theme::accent)->cornerRadius = 3;
        KeyLabel("Title", card->transform(), TL(30, 0, kStripW - 40, 62), titleKey, 26, Theme::text,
                 ui::TextAnchor::MiddleLeft);
    }
    card->gameObject()->SetActive(false);
    return card->gameObject();
}

// A sub-tab label that is its own button.
void SubTab(const std::string& name, Transform* parent, const Place& place, const char* key, GarageController* g,
            const char* method) {
    auto* label = KeyLabel(name, parent, place, key, 24, GarageController::kPlainLabel);
    // The text itself is what gets pressed here, as there is no button image behind it, so it has
    // to take the pointer.
    label->raycastTarget = true;
    label->gameObject()->AddComponent<ui::Button>()->onClick.AddCall(g, method);
}

void BuildSlides(GarageBuild& b) {
    GarageController* g = b.g;
    Transform* c = b.canvas;
    g->bikeSlide = Slide("bikeSlide", c, LocKey("garage_slide_bike"));
    // Not made with Slide, because in place of a title it holds two sub-tabs of 150 each, side by
    // side. It keeps the same place and the same hidden start as the other slides.
    auto* paint = Card("paintSlide", c, TL(kStripX, 72, kStripW, 62), Theme::panel);
    SubTab("GraphicsLabel", paint->transform(), TL(0, 0, kStripW / 2, 62), LocKey("garage_slide_wraps"), g, "GraphicsSelect");
    SubTab("PaintLabel", paint->transform(), TL(kStripW / 2, 0, kStripW / 2, 62), LocKey("garage_slide_paint"), g,
           "PaintSubSelect");
    ui::CreateImage("Divider", paint->transform(), TL(kStripW / 2 - 1, 14, 2, 34), {1, 1, 1, 0.2f});
    paint->gameObject()->SetActive(false);
    g->paintSlide = paint->gameObject();
    g->engineSlide = Slide("engineSlide", c, LocKey("garage_slide_engine"));
    g->extraSlide = Slide("extraSlide", c, LocKey("garage_slide_extra"));
    g->gearSlide = Slide("gearSlide", c, LocKey("garage_slide_gear"));
    GameObject* service = Slide("serviceSlide", c, LocKey("garage_slide_service"));
    g->serviceSlide = service;

    // The service tab: a card under its title, the service-now button (calling for attention
    // on a worn-out bike), the countdown of a running service, and the quick-service advertisement.
    auto* card = Card("ServiceCard", service->transform(), TL(0, 70, kStripW, 318), Theme::panel);
    // The hint begins at 142 + 238 = 380 on the canvas, below the service button's area, which
    // ends at 142 + 230 = 372. The upper part of the card is left empty for that area.
    KeyLabel("ServiceHint", card->transform(), TL(16, 238, kStripW - 32, 72), LocKey("garage_service_hint"), 17,
             Theme::textDim, ui::TextAnchor::UpperLeft, false);
    // Parented to the canvas and not to the slide, though it is drawn over the slide's card.
    // Hiding serviceSlide therefore does not hide it: it has to be switched separately.
    auto* now = ui::CreateRect("serviceNowButton", c, TL(kStripX, 142, kStripW, 230));
    auto* press = PlainButton("ServiceNow", now->transform(), TL(16, 14, kStripW - 32, 62), "SERVICE NOW", Theme::accent, g,
                              "ServiceButton");
    press->GetComponent<ui::Image>()->cornerRadius = 16;
    // The pulse is put on the button alone, so the countdown and the advertisement button in the
    // same area keep their size.
    g->servicenow = AttentionPulse(press->gameObject());
    g->serviceTimertext = PlainLabel("serviceTimertext", now->transform(), TL(16, 116, kStripW - 32, 50), "", 40,
                                     Theme::gold, ui::TextAnchor::MiddleCenter, true);
    // A child of the timer text, so the caption appears and disappears with the countdown. The
    // offset of -26 lifts it to 116 - 26 = 90, just under the button, which ends at 76.
    KeyLabel("ReadyIn", g->serviceTimertext->transform(), TL(0, -26, kStripW - 32, 24), LocKey("garage_service_ready_in"),
             17, Theme::textDim, ui::TextAnchor::MiddleCenter, false);
    g->serviceTimertext->gameObject()->SetActive(false);
    auto* quick = PlainButton("QuickServiceAd", now->transform(), TL(16, 174, kStripW - 32, 44), "FREE SERVICE (AD)",
                              Theme::blue);
    // Index 0 is the quick service, here and in time_indicatorText. No call is attached to the
    // button at this point.
    g->PlayAdBtn[0] = quick;
    g->time_indicatorText[0] = PlainLabel("QuickServiceCaption", now->transform(), TL(16, 220, 150, 24), "", 16,
                                          Theme::textDim, ui::TextAnchor::MiddleLeft);
    g->quickServiceTimerText = PlainLabel("quickServiceTimerText", now->transform(), TL(150, 220, 134, 24), "", 18,
                                          Theme::text, ui::TextAnchor::MiddleRight, true);
    now->gameObject()->SetActive(false);
    g->serviceNowButton = now->gameObject();
    // Stands on the canvas, to the right of the strip at x 116 + 300 + 12 = 428, so it can be
    // shown whichever slide or list is open.
    g->lockMsg = KeyLabel("lockMsg", c, TL(kStripX + kStripW + 12, 620, 420, 40), LocKey("garage_locked_item"), 18,
                          Theme::gold, ui::TextAnchor::MiddleLeft, false);
    g->lockMsg->gameObject()->SetActive(false);
}

// One entry of an option panel: a category of the open tab.
void Entry(Transform* panel, int row, const std::string& name, const char* key, GarageController* g,
           const std::string& method, int arg) {
    // Entries are 58 high at a step of 64, and OptionPanel counts on that step for the panel's
    // height. As in Tile, the button's built-in text gives way to a label of its own.
    auto* entry = ui::CreateButton(name, panel, TL(0, 64.0f * static_cast<float>(row), kStripW - 8, 58), "", Theme::card);
    entry->transform()->Find("Text")->gameObject()->SetActive(false);
    if (!method.empty()) entry->onClick.AddCall(g, method, arg);
    KeyLabel("Label", entry->transform(), TL(18, 0, kStripW - 70, 58), key, 21, Theme::text, ui::TextAnchor::MiddleLeft);
    PlainLabel("Chevron", entry->transform(), TL(kStripW - 44, 0, 28, 58), ">", 24, Theme::accent,
               ui::TextAnchor::MiddleCenter, true);
}

struct EntrySpec {
    // Names the entry's object only. The controller is told the row number, not this text.
    const char* name;
    const char* key;
};

// Each entry calls `method` with its own row, so the order of `entries` is part of the agreement
// with the controller: inserting one in the middle shifts the numbers of all that follow.
GameObject* OptionPanel(const std::string& name, Transform* viewport, GarageController* g, const std::string& method,
                        std::initializer_list<EntrySpec> entries) {
    // The height is what the view can scroll over. The 14 extra parts need 14 * 64 = 896 against a
    // view of 486, while the five engine parts need 320 and fit.
    auto* panel = ui::CreateRect(name, viewport, TL(0, 0, kStripW - 8, 64.0f * static_cast<float>(entries.size())));
    int row = 0;
    for (const EntrySpec& e : entries) {
        Entry(panel->transform(), row, e.name, e.key, g, method, row);
        ++row;
    }
    panel->gameObject()->SetActive(false);
    return panel->gameObject();
}

void BuildOptionStrip(GarageBuild& b) {
    GarageController* g = b.g;
    auto* strip = ui::CreateRect("upDown", b.canvas, TL(kStripX, 142, kStripW, 566));
    // Kept in the build record as well as in the controller.
    b.upDown = strip->transform();
    g->upDown = strip->gameObject();
    PlainButton("UpArrow", strip->transform(), TL(0, 0, kStripW, 34), "\xE2\x96\xB2", Theme::cardLight, g, "UpButton");
    // The view sits between the two arrows with gaps of 6: up arrow 0 to 34, view 40 to 526, down
    // arrow 532 to 566.
    auto* view = ui::CreateScrollView("optionPanel", strip->transform(), TL(0, 40, kStripW, 486), {kStripW - 8, 100});
    view->GetComponent<ui::Image>()->color = {0, 0, 0, 0};
    view->horizontal = false;
    Transform* viewport = view->viewport->transform();
    // The view's own content makes way for the five panels, which are built directly under the
    // viewport and take turns. The pointer is cleared right after the destruction so that the view
    // does not keep pointing at a dead object. From then on the view has no content until one of
    // the panels is assigned to it.
    GameObject::DestroyImmediate(view->content->gameObject());
    view->content = nullptr;
    g->optionPanel = view;
    PlainButton("DownArrow", strip->transform(), TL(0, 532, kStripW, 34), "\xE2\x96\xBC", Theme::cardLight, g, "DownButton");

    // PaintPartsSelect gets 0 for the frame up to 11 for the rims. These entries lead to the
    // colour picker and not to a list of tiles, so this panel has no matching column of sub-menus.
    g->paintPanel = OptionPanel("paintPanel", viewport, g, "PaintPartsSelect",
                                {{"FRAME_PAINT", LocKey("garage_part_frame")},
                                 {"CAGE_PAINT", LocKey("garage_part_cage")},
                                 {"SUB CAGE_PAINT", LocKey("garage_part_subcage")},
                                 {"SPRING_PAINT", LocKey("garage_part_spring")},
                                 {"HANDLE_PAINT", LocKey("garage_part_handle")},
                                 {"12sBAR_PAINT", LocKey("garage_part_12sbar")},
                                 {"MID FAIRING_PAINT", LocKey("garage_part_midfairing")},
                                 {"VISOR_PAINT", LocKey("garage_part_visor")},
                                 {"SWINGARM_PAINT", LocKey("garage_part_swingarm")},
                                 {"TANK_PAINT", LocKey("garage_part_body")},
                                 {"RADIATOR_PAINT", LocKey("garage_part_radiator")},
                                 {"RIM_PAINT", LocKey("garage_part_rim")}});
    // Row 0 is the body and row 1 the rims, the same order in which BuildWrapLists creates the
    // groups "Tank" and "Rim".
    g->graphicsPanel = OptionPanel("graphicsPanel", viewport, g, "GraphicsPartsSelect",
                                   {{"BODY", LocKey("garage_part_body_wraps")}, {"RIM", LocKey("garage_part_rim_wraps")}});
    // The same five parts in the same order as the sub-menus of BuildEngineParts. Here the names
    // of the entries and the sub-menus agree too.
    g->enginePanel = OptionPanel("enginePanel", viewport, g, "EnginPartsSelect",
                                 {{"ECU", LocKey("garage_part_ecu")},
                                  {"AIR INTAKE", LocKey("garage_part_airintake")},
                                  {"EXHAUST", LocKey("garage_part_exhaust")},
                                  {"TIRE", LocKey("garage_part_tyre")},
                                  {"SPROCKET DIAMETER", LocKey("garage_part_sprocket_size")}});
    // The names differ from those of the sub-menus, for instance "DISC ROTOR" against "DiskRotter"
    // and "CAGE" against "Cages", so it is the row that ties an entry to its list and not the
    // name.
    g->extraPanel = OptionPanel("extraPanel", viewport, g, "ExtraPartsSelect",
                                {{"CAGE", LocKey("garage_part_cage")},
                                 {"12S BAR", LocKey("garage_part_12sbar")},
                                 {"SUB CAGE", LocKey("garage_part_subcage")},
                                 {"HAND BRAKE", LocKey("garage_part_handbrake")},
                                 {"HANDLE", LocKey("garage_part_handle")},
                                 {"TAIL CROP", LocKey("garage_part_tail")},
                                 {"FRAME", LocKey("garage_part_frame")},
                                 {"TANK", LocKey("garage_part_tank")},
                                 {"FAIRING CROP", LocKey("garage_part_fairing")},
                                 {"DISC ROTOR", LocKey("garage_part_disc")},
                                 {"RADIATOR", LocKey("garage_part_radiator")},
                                 {"SPROCKETS", LocKey("garage_part_sprocket_print")},
                                 {"AERO", LocKey("garage_part_aero")},
                                 {"SWINGARM", LocKey("garage_part_swingarm")}});
    // Follows the order of the sub-menus in BuildGearParts, row 0 being the full-face attachment
    // and row 4 the outfit.
    g->gearPanel = OptionPanel("gearPanel", viewport, g, "GearPartsSelect",
                               {{"HELMET FF ATTACHMENT", LocKey("garage_part_ff_attach")},
                                {"HELMET FF DESIGN", LocKey("garage_part_ff_design")},
                                {"HELMET MOTO ATTACHMENT", LocKey("garage_part_moto_attach")},
                                {"HELMET MOTO DESIGN", LocKey("garage_part_moto_design")},
                                {"RIDING GEARS", LocKey("garage_part_outfit")}});

    // The colour picker of the paint sub-tab, in the right-hand column.
    auto* holder = ui::CreateRect("colorPicker", strip->transform(), TL(892, -66, 260, 300));
    // Stands at x 116 + 892 = 1008, in the same column as the part lists, so the picker and a list
    // would cover each other if both were active.
    auto* picker = ui::CreateColorPicker("HSVPicker", holder->transform(), TL(10, 10, 240, 240));
    (void)picker;
    holder->gameObject()->SetActive(false);
    g->colorPicker = holder->gameObject();

    // The lists become children of the strip, which ties them to it: while the strip is hidden no
    // list can be seen, even one that is itself active.
    BuildPartLists(b, strip->transform());
    strip->gameObject()->SetActive(false);
}

// The owned-bike arrows sit either side of the bike's name.
void BuildBikePager(GarageBuild& b) {
    GarageController* g = b.g;
    // Lies over the top bar but belongs to the canvas, so the arrows can be hidden without the
    // bike's name. The name's label covers 366 to 674, between the previous arrow, which ends at
    // 362, and the next one, which starts at 678.
    auto* pager = ui::CreateRect("leftRight", b.canvas, TL(310, 8, 420, 48));
    auto* prev = PlainButton("BikePrev", pager->transform(), TL(0, 2, 52, 48), "<", Theme::cardLight, g, "BikeSelectPrev");
    prev->GetComponent<ui::Image>()->cornerRadius = 14;
    auto* next = PlainButton("BikeNext", pager->transform(), TR(0, 2, 52, 48), ">", Theme::cardLight, g, "BikeSelectNext");
    next->GetComponent<ui::Image>()->cornerRadius = 14;
    g->bikeNoText = PlainLabel("bikeNoText", pager->transform(), TL(58, 2, 48, 48), "", 20, Theme::textDim,
                               ui::TextAnchor::MiddleCenter, true);
    g->leftRight = pager->gameObject();
}

// The shown bike's condition, speed and looks, in a strip above the bike.
void BuildStats(GarageBuild& b) {
    GarageController* g = b.g;
    // Three columns of 186 after a margin of 12 fill the card exactly: 12 + 3 * 186 = 570.
    auto* card = Card("BikeStats", b.canvas, TL(430, 74, 570, 40), Theme::panel, 12);
    struct Row {
        const char* name;
        const char* key;
        // Points at the controller's own handle, so the loop below can fill in the controller's
        // fields while it creates the labels.
        engine::Handle<ui::Text>* label;
        // Null for a value that shows no increase, which here is the speed.
        engine::Handle<ui::Text>* inc;
    };
    const Row rows[] = {{"bikeHealth", LocKey("garage_stat_health"), &g->bikeHealth, &g->healthIncText},
                        {"bikeSpeed", LocKey("garage_stat_speed"), &g->bikeSpeed, nullptr},
                        {"bikeAsthetic", LocKey("garage_stat_looks"), &g->bikeAsthetic, &g->astheticIncText}};
    float x = 12;
    for (const Row& r : rows) {
        KeyLabel(std::string(r.name) + "Caption", card->transform(), TL(x, 0, 110, 40), r.key, 17, Theme::textDim,
                 ui::TextAnchor::MiddleLeft);
        *r.label = PlainLabel(r.name, card->transform(), TL(x + 106, 0, 64, 40), "", 20, Theme::text,
                              ui::TextAnchor::MiddleLeft, true);
        // The increase stands beside the value and starts hidden, so an empty or outdated gain is
        // not shown before there is one.
        if (r.inc) {
            *r.inc = PlainLabel(std::string(r.name) + "Inc", card->transform(), TL(x + 150, 0, 40, 40), "", 15, Theme::good,
                                ui::TextAnchor::MiddleLeft, true);
            (*r.inc)->gameObject()->SetActive(false);
        }
        x += 186;
    }
}

GameObject* Bar(const std::string& name, Transform* parent, const std::string& priceName, const std::string& buttonName,
                const char* caption, Color buttonColor, engine::Handle<ui::Text>& price, engine::Handle<ui::Text>& label,
                GarageController* g, const char* method) {
    // Anchored to the middle of the bottom edge and moved 72 to the right, which puts the centre
    // at 640 + 72 = 712. That is halfway between the strip's end at 416 and the right column's
    // start at 1008. Both purchase bars use this place, so just one should be active at a time.
    auto* bar = Card(name, parent, {{560, 76}, {72, 14}, {0.5f, 0}, {0.5f, 0}}, Theme::panel, 20);
    auto* edge = bar->gameObject()->AddComponent<ui::Outline>();
    edge->effectColor = {1.0f, 0.58f, 0.10f, 0.5f};
    edge->effectDistance = {2, -2};
    auto* coin = Card("PriceIcon", bar->transform(), TL(20, 20, 36, 36), Theme::gold, 18);
    PlainLabel("Mark", coin->transform(), TL(0, 0, 36, 36), "$", 22, {0.35f, 0.22f, 0.02f, 1}, ui::TextAnchor::MiddleCenter,
               true);
    // `price` and `label` are references to the controller's handles: creating the bar is also
    // what connects it to the controller.
    price = PlainLabel(priceName, bar->transform(), TL(66, 0, 200, 76), "", 32, Theme::text, ui::TextAnchor::MiddleLeft, true);
    auto* button = PlainButton(buttonName, bar->transform(), TR(12, 12, 250, 52), caption, buttonColor, g, method ? method : "");
    button->GetComponent<ui::Image>()->cornerRadius = 16;
    // Unlike Tile, this keeps the button's built-in text and hands it out, so the caption can be
    // changed later through `label`.
    label = button->transform()->Find("Text")->gameObject()->GetComponent<ui::Text>();
    label->fontSize = 22;
    label->bold = true;
    bar->gameObject()->SetActive(false);
    return bar->gameObject();
}

void BuildPurchaseBars(GarageBuild& b) {
    GarageController* g = b.g;
    // The method's name is "InsallButton", spelled like that, and the text has to stay as it is
    // for the call to be found.
    g->purchaseBar = Bar("purchaseBar", b.canvas, "priceText", "InstallButton", "INSTALL NOW", Theme::good, g->priceText,
                         g->installButtonText, g, "InsallButton");
    // The in-app bar's button is the store's, set when the store price arrives.
    g->purchaseBar_Inapp = Bar("purchaseBar_Inapp", b.canvas, "priceText_Inapp", "BuyNowButton", "BUY NOW", Theme::blue,
                               g->priceText_Inapp, g->installButtonText_Inapp, g, nullptr);
}

void BuildServicePopups(GarageBuild& b) {
    GarageController* g = b.g;
    // Just a notice: its button has no controller call and only closes it.
    GameObject* fresh = Popup("unwanted_service", b.canvas, LocKey("garage_service_title"), LocKey("garage_service_unwanted"));
    PopupButton("UnwantedOk", fresh, kMiddleButton, LocKey("popup_ok"), Theme::accent, nullptr, nullptr);
    g->unwanted_service = fresh;

    g->instantSubPopup = OfferPopup("instantSubPopup", b, LocKey("garage_service_title"), LocKey("garage_service_subscriber"),
                                    "SubscriberService", LocKey("garage_service_free_now"), Theme::good,
                                    "InstantServiceUsingSubscription");

    // The message key is null because the text is not fixed. The label instant_service_warning
    // takes its place in the box and starts empty.
    GameObject* dialog = Popup("InstantDialog", b.canvas, LocKey("garage_instant_title"), nullptr);
    Transform* box = dialog->transform()->Find("Box");
    g->instant_service_warning = PlainLabel("instant_service_warning", box, {{540, 60}, {0, 46}}, "", 24, Theme::text,
                                            ui::TextAnchor::MiddleCenter, false);
    auto* ticket = Card("CouponIcon", box, {{44, 32}, {-34, -10}}, {0.36f, 0.80f, 0.95f, 1}, 6);
    PlainLabel("CouponMark", ticket->transform(), TL(0, 0, 44, 32), "C", 20, {0.04f, 0.20f, 0.30f, 1},
               ui::TextAnchor::MiddleCenter, true);
    g->couponPriceText = PlainLabel("couponPriceText", box, {{80, 40}, {30, -10}}, "", 30, Theme::text,
                                    ui::TextAnchor::MiddleLeft, true);
    // Both answers close the dialog by themselves through PopupButton, besides calling the
    // controller, so the controller's methods need not do it for this popup.
    PopupButton("InstantPay", dialog, kLeftButton, LocKey("garage_instant_pay"), Theme::good, g, "InstantBikeService");
    PopupButton("InstantWait", dialog, kRightButton, LocKey("garage_service_wait"), Theme::cardLight, g,
                "IWillWaitPressed");
    g->InstantDialog = dialog;

    // The waiting panel of a player sent from the menu: message first, then the pay button with
    // the price as its caption.
    auto* fix = ui::CreateStretched("instant_fix", b.canvas);
    // The dimming image covers the whole canvas behind the box.
    fix->gameObject()->AddComponent<ui::Image>()->color = Theme::dim;
    auto* fixBox = Card("Box", fix->transform(), {{620, 320}, {0, 0}}, Theme::panel, 20);
    PlainLabel("Message", fixBox->transform(), {{560, 110}, {0, 40}}, "", 24, Theme::text, ui::TextAnchor::MiddleCenter,
               false);
    // Made directly and not with PopupButton, which wants a text key, while this caption is the
    // price and starts empty. The place is the same as kLeftButton, and the closing listener is
    // added by hand below.
    auto* pay = PlainButton("InstantFixPay", fixBox->transform(), {{240, 56}, {-130, 40}, {0.5f, 0}, {0.5f, 0.5f}}, "",
                            Theme::good, g, "InstantBikeService");
    Handle<GameObject> fixHandle(fix->gameObject());
    pay->onClick.AddListener([fixHandle] {
        if (fixHandle) fixHandle->SetActive(false);
    });
    // Created after the message and the pay button although it stands above them, so Message stays
    // child 0 of the box and InstantFixPay child 1.
    KeyLabel("Title", fixBox->transform(), {{560, 50}, {0, -44}, {0.5f, 1}}, LocKey("garage_service_title"), 32,
             Theme::accent);
    // PopupButton works on this handmade panel because its card is named "Box" like that of a
    // regular popup.
    PopupButton("InstantFixWait", fix->gameObject(), kRightButton, LocKey("garage_service_wait"), Theme::cardLight, g,
                "IWillWaitPressed");
    fix->gameObject()->SetActive(false);
    g->instant_fix = fix->gameObject();

    GameObject* refused = Popup("network_issue_popup", b.canvas, LocKey("garage_service_title"),
                                LocKey("garage_service_refused"));
    PopupButton("RefusedOk", refused, kMiddleButton, LocKey("popup_ok"), Theme::accent, nullptr, nullptr);
    g->network_issue_popup = refused;
}

// The helmet inventory: a strip of helmet tiles over the selection frame, the chosen helmet
// large with its grade and story, and the button that puts it on. The ten tile templates, the
// lock and the stock label wait hidden inside the panel.
void BuildInventory(GarageBuild& b) {
    GarageController* g = b.g;
    GameObject* inv = PanelCard("inventory", b.canvas, TL(kStripX, 72, 600, 560), LocKey("garage_tab_inventory"));
    Transform* panel = inv->transform();
    // The content is 1080 wide in a view of 568, so the strip scrolls sideways, and vertical
    // scrolling is turned off.
    auto* strip = ui::CreateScrollView("InventoryStrip", panel, TL(16, 64, 568, 124), {1080, 120});
    strip->GetComponent<ui::Image>()->color = {0, 0, 0, 0.25f};
    strip->vertical = false;
    GameObject* content = strip->content->gameObject();
    content->SetName("inventoryContent");
    content->AddComponent<SelectOption>();
    // The frame stands where a tile stands (the same size and corner) and draws a rim round it.
    auto* frame = ui::CreateRect("highlighted", content->transform(), TL(0, 0, 92, 92));
    // Stretched to the frame first and then pushed out by 7 on each side, so around a tile of 92
    // the rim measures 106. The offsets have to come after the stretch, which sets them itself.
    auto* rim = Card("Rim", frame->transform(), TL(0, 0, 92, 92), Theme::accent, 18);
    rim->rect()->StretchToParent();
    rim->rect()->SetOffsetMin({-7, -7});
    rim->rect()->SetOffsetMax({7, 7});
    rim->raycastTarget = false;
    frame->gameObject()->SetActive(false);
    // A container of their own keeps the tiles' layout group from also arranging the selection
    // frame. Being created after the frame, it is drawn over it, so only the rim's border shows
    // around a tile. Ten tiles need 10 + 10 * 92 + 9 * 12 = 1038 of the 1080.
    auto* tiles = ui::CreateRect("InventoryTiles", content->transform(), TL(0, 0, 1080, 120));
    auto* row = tiles->gameObject()->AddComponent<ui::LayoutGroup>();
    row->direction = ui::LayoutDirection::Horizontal;
    row->spacing = 12;
    row->paddingLeft = 10;
    row->paddingTop = 14;
    g->inventoryContent = content;
    g->highlighted = frame->gameObject();

    // Holds objects that are not shown in place. The container is switched off at the end, which
    // hides all of them while each one stays active itself.
    auto* templates = ui::CreateRect("InventoryTemplates", panel, TL(0, 0, 100, 100));
    for (int k = 0; k < 10; ++k) {
        // Names count from 1 and the controller's array from 0: LS1-helmet is InventoryHelmet[0]
        // and LS10-helmet is InventoryHelmet[9].
        auto* tile = ui::CreateImage("LS" + std::to_string(k + 1) + "-helmet", templates->transform(), TL(0, 0, 92, 92));
        tile->sprite = GarageIcons::InventoryHelmet(k);
        tile->cornerRadius = 12;
        tile->gameObject()->AddComponent<ui::Button>();
        // An invisible image stretched over the whole tile, made after the tile's own picture and
        // so lying on top of it.
        auto* hit = ui::CreateStretched("TileFace", tile->transform());
        hit->gameObject()->AddComponent<ui::Image>()->color = {1, 1, 1, 0};
        g->InventoryHelmet[static_cast<size_t>(k)] = tile->gameObject();
    }
    // Stretched rather than sized, so it fills whichever tile it is put under and darkens it.
    auto* lock = ui::CreateStretched("Locked", templates->transform());
    lock->gameObject()->AddComponent<ui::Image>()->color = {0.02f, 0.03f, 0.06f, 0.72f};
    Glyph("Glyph", lock->transform(), {{40, 40}, {0, 0}}, "lock", Theme::textDim);
    g->locked = lock->gameObject();
    g->helmetCount = PlainLabel("helmetCount", templates->transform(), {{70, 26}, {-6, 4}, {1, 0}, {1, 0}}, "", 20,
                                Theme::gold, ui::TextAnchor::MiddleRight, true)
                         ->gameObject();
    templates->gameObject()->SetActive(false);

    auto* display = ui::CreateImage("inventoryDisplay", panel, TL(16, 206, 220, 220), Color::white());
    // A placeholder, shown until a helmet's picture replaces it.
    display->sprite = GarageIcons::Glyph("inventory");
    display->preserveAspect = true;
    display->cornerRadius = 18;
    g->inventoryDisplay = display;
    g->inventoryDisplayText = PlainLabel("inventoryDisplayText", panel, TL(252, 206, 332, 220), "", 22, Theme::text,
                                         ui::TextAnchor::UpperLeft, false);
    auto* use = KeyButton("usenow", panel, TL(252, 452, 220, 58), LocKey("garage_inventory_use"), Theme::good, g,
                          "UseInventoryHelmet");
    // Hidden until there is a helmet to put on.
    use->gameObject()->SetActive(false);
    PlainButton("InventoryClose", panel, TR(12, 12, 44, 40), "\xE2\x9C\x97", Theme::cardLight, g, "InventoryClose");
    g->inventory = inv;

    g->gotoTournament = OfferPopup("gotoTournament", b, LocKey("menu_tournament"), LocKey("garage_inventory_locked"),
                                   "GoToTournament", LocKey("garage_inventory_go"), Theme::accent, "GoToTournamentFn");
}

void BuildPopups(GarageBuild& b) {
    GarageController* g = b.g;
    GameObject* buy = Popup("buyCoinPanel", b.canvas, LocKey("garage_buy_coin"), LocKey("coming_soon"));
    // Has no closing listener of its own, unlike a PopupButton: BackFromBuyCoin on the controller
    // is all that a press runs.
    KeyButton("BackFromBuyCoin", buy->transform()->Find("Box"), {{200, 56}, {0, 40}, {0.5f, 0}, {0.5f, 0.5f}},
              LocKey("menu_back"), Theme::cardLight, g, "BackFromBuyCoin");
    g->buyCoinPanel = buy;
    BuildServicePopups(b);
    BuildInventory(b);
    // While an install request is in flight the garage waits behind this veil.
    auto* veil = ui::CreateStretched("instalation_loading", b.canvas);
    // Covers the canvas above everything made before it. BuildGarageStore hands the same object to
    // the store as WaitLoading, so the controller and the store share one veil.
    veil->gameObject()->AddComponent<ui::Image>()->color = {0, 0, 0, 0.55f};
    KeyLabel("Label", veil->transform(), {{500, 80}, {0, 0}}, LocKey("garage_installing"), 32, Theme::text);
    veil->gameObject()->SetActive(false);
    g->instalation_loading = veil->gameObject();
    GameObject* plain = Popup("BackToWrap1", b.canvas, LocKey("garage_plain_body_title"), LocKey("garage_plain_body_msg"));
    // The two buttons differ: this one leaves the outcome to the controller, while the other hides
    // the popup without telling it.
    KeyButton("BackToWrap1Button", plain->transform()->Find("Box"), {{240, 56}, {-130, 40}, {0.5f, 0}, {0.5f, 0.5f}},
              LocKey("garage_plain_body_go"), Theme::accent, g, "BackToWrap1Clicked");
    HideButton("BackToWrap1Close", plain->transform()->Find("Box"), {{200, 56}, {130, 40}, {0.5f, 0}, {0.5f, 0.5f}}, plain,
               LocKey("menu_back"));
    g->BackToWrap1 = plain;
    auto* event = KeyButton("go_to_game_gameobject", b.canvas, TR(24, 80, 260, 64), LocKey("garage_event_ride"),
                            Theme::accent, nullptr, {});
    // Created without target or method, and hidden, so until something attaches a call and shows
    // it the button has no effect.
    event->gameObject()->SetActive(false);
    g->go_to_game_gameobject = event->gameObject();
}

// The garage's store controller: it buys the parts sold for real money through the store. A
// variant tile of such a part chooses the product, the in-app bar's button buys it, and the
// record installs it on the shown bike.
void BuildGarageStore(GarageBuild& b) {
    GarageController* g = b.g;
    auto* purchaser = GameObject::Create("Purchaser")->AddComponent<Purchaser>();
    // These lines copy the controller's handles as they are now. The bars, the stats, the popups
    // and the click sound from BuildWorkshop must therefore exist already; run earlier, this would
    // copy empty handles and the store would have no labels to write to.
    purchaser->garagecontroller = g;
    purchaser->installButtonText_Inapp = g->installButtonText_Inapp;
    purchaser->priceText_Inapp = g->priceText_Inapp;
    purchaser->bikeSpeed = g->bikeSpeed;
    purchaser->button_cick = g->button_cick;
    purchaser->WaitLoading = g->instalation_loading;
    auto* blocker = ui::CreateStretched("blocker", b.canvas);
    blocker->gameObject()->AddComponent<ui::Image>()->color = {0, 0, 0, 0.35f};
    blocker->gameObject()->SetActive(false);
    purchaser->blocker = blocker->gameObject();

    // Captured by the listeners in place of the pointer, so that a press does nothing once the
    // store object is gone.
    engine::Handle<Purchaser> p(purchaser);
    GameObject* canvas = b.canvas->gameObject();
    // Pairs a tile's name with the address of its product id. The id is read through the pointer
    // at the moment of the press, so a change made to it after the scene is built is still seen.
    const std::pair<const char*, const std::string*> parts[] = {
        {"AIT6", &Purchaser::super_charger}, {"AIT7", &Purchaser::twin_super_charger}, {"AERO1", &Purchaser::ram_air_kit}};
    // Adds to the call that Tile already attached, so pressing AIT6 both runs AirIntakeSelect with
    // 6 and chooses the product. A name that is not found is passed over without a message, so
    // these must follow the names in BuildEngineParts and BuildExtraParts.
    for (const auto& [tile, product] : parts)
        if (GameObject* go = getChildObject(canvas, tile))
            if (auto* button = go->GetComponent<ui::Button>())
                button->onClick.AddListener([p, product] {
                    if (p) p->BikePartSelect(*product);
                });
    // Completes the button that BuildPurchaseBars created without a method.
    if (GameObject* buy = getChildObject(canvas, "BuyNowButton"))
        if (auto* button = buy->GetComponent<ui::Button>()) button->onClick.AddListener([p] {
            if (p) p->BuyBikeParts();
        });
}

void BuildPhotoMode(GarageBuild& b) {
    GarageController* g = b.g;
    // A canvas of its own, so the hint and the close button can be shown while GarageCanvas is
    // switched off for the picture.
    auto* canvas = ui::CreateCanvas("shareCamCanvas", 5);
    KeyLabel("PhotoHint", canvas->transform(), {{700, 40}, {0, 30}, {0.5f, 0}, {0.5f, 0.5f}}, LocKey("garage_photo_hint"),
             20, {1, 1, 1, 0.8f}, ui::TextAnchor::MiddleCenter, false);
    PlainButton("closeScreenShot", canvas->transform(), TR(16, 16, 56, 56), "X", Theme::cardLight, g, "closeScreenShot");
    canvas->gameObject()->SetActive(false);
    g->shareCamCanvas = canvas->gameObject();
}

}  // namespace

void BuildInterface(GarageBuild& b) {
    auto* canvas = ui::CreateCanvas("GarageCanvas");
    // Set before any of the steps below, since they all hang their parts on this canvas, directly
    // or through the strip. The workshop has to be built earlier still, because its loder, click
    // sound and camera controller are used here.
    b.canvas = canvas->transform();
    b.g->defaultCanvas = canvas->gameObject();
    BuildTopBar(b);
    BuildTabBar(b);
    BuildSlides(b);
    BuildOptionStrip(b);
    BuildBikePager(b);
    BuildStats(b);
    // The order also decides what covers what: popups come after the bars and panels and so lie
    // over them. The store comes last because it copies handles that the steps before it fill in.
    BuildPurchaseBars(b);
    BuildPopups(b);
    BuildPhotoMode(b);
    BuildGarageStore(b);
    // Dragging over the bike turns the camera round it.
    auto* drag = ui::CreateImage("OrbitArea", canvas->transform(), TL(420, 140, 580, 470), {0, 0, 0, 0});
    // Moved behind everything else on the canvas, so buttons and panels get the pointer first and
    // the drag area only what is left. It covers 420 to 1000 across, between the strip and the
    // right-hand column.
    drag->transform()->SetSiblingIndex(0);
    auto* area = drag->gameObject()->AddComponent<ui::PointerEvents>();
    // Both calls go to the orbit camera by method name, telling it when the pointer enters and
    // leaves the area. BuildWorkshop must have set mouseController before this point.
    area->onPointerEnter.AddCall(b.g->mouseController.get(), "pointerEnterFun");
    area->onPointerExit.AddCall(b.g->mouseController.get(), "pointerExitFun");
}

}  // namespace garagescene
