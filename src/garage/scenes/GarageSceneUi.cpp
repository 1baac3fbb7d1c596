// The garage's interface, laid out for 1280 x 720 around the bike in the middle: the top bar
// with the wallet, the tab bar down the left edge, the open tab's slide and option strip beside
// it, the variant lists on the right, the purchase bars under the bike, and the popups.
#include "InApp/Purchaser.h"
#include "garage/GarageIcons.h"
#include "menu/ChildLookup.h"
#include "garage/scenes/GarageSceneParts.h"
#include "menu/MouseOrbitImproved.h"
#include "ui/ColorPicker.h"
#include "ui/EventSystem.h"
#include "ui/PointerEvents.h"

using namespace engine;
namespace ui = engine::ui;
using namespace menuui;

namespace garagescene {

namespace {

constexpr float kStripX = 116, kStripW = 300;

ui::Image* Card(const std::string& name, Transform* parent, const Place& place, Color color, float radius = 14) {
    auto* card = ui::CreateImage(name, parent, place, color);
    card->cornerRadius = radius;
    return card;
}

ui::Image* Glyph(const std::string& name, Transform* parent, const Place& place, const char* glyph, Color tint) {
    auto* img = ui::CreateImage(name, parent, place, tint);
    img->sprite = GarageIcons::Glyph(glyph);
    img->preserveAspect = true;
    img->raycastTarget = false;
    return img;
}

void BuildTopBar(GarageBuild& b) {
    GarageController* g = b.g;
    auto* bar = ui::CreateRect("TopBar", b.canvas, {{0, 64}, {0, 0}, {0.5f, 1}, {0.5f, 1}});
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
    auto* adOn = PlainButton("AdOn", freeCash->transform(), TL(0, 0, 150, 44), "FREE CASH", Theme::blue);
    adOn->gameObject()->SetActive(false);
    g->PlayAdBtn[1] = adOn;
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
    const char* object;
    const char* glyph;
    const char* method;
    const char* key;
};

void BuildTabBar(GarageBuild& b) {
    GarageController* g = b.g;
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
    ui::Image* icons[7] = {};
    for (int k = 0; k < 7; ++k) {
        const TabSpec& t = tabs[k];
        auto* tile = Card(t.object, rail->transform(), TL(10, 10 + 91.0f * static_cast<float>(k), 88, 84),
                          GarageController::kClosedIcon, 16);
        auto* button = tile->gameObject()->AddComponent<ui::Button>();
        button->onClick.AddCall(g, t.method);
        Glyph("Glyph", tile->transform(), TL(22, 8, 44, 44), t.glyph, Theme::accent);
        auto* label = KeyLabel("Label", tile->transform(), TL(0, 54, 88, 26), t.key, 15, Theme::accent);
        if (k == 6) g->inventorytext = label;
        icons[k] = tile;
    }
    g->bikeMenu = icons[0];
    g->paintMenu = icons[1];
    g->engineMenu = icons[2];
    g->extraMenu = icons[3];
    g->gearMenu = icons[4];
    g->serviceMenu = icons[5];
    g->inventoryMenu = icons[6];
}

GameObject* Slide(const std::string& name, Transform* parent, const char* titleKey) {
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
    label->raycastTarget = true;
    label->gameObject()->AddComponent<ui::Button>()->onClick.AddCall(g, method);
}

void BuildSlides(GarageBuild& b) {
    GarageController* g = b.g;
    Transform* c = b.canvas;
    g->bikeSlide = Slide("bikeSlide", c, LocKey("garage_slide_bike"));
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

    // The service tab's controls; what they do comes with bike service.
    auto* now = ui::CreateRect("serviceNowButton", c, TL(kStripX, 142, kStripW, 150));
    PlainButton("ServiceNow", now->transform(), TL(0, 0, kStripW, 64), "SERVICE NOW", Theme::accent);
    auto* quick = PlainButton("QuickServiceAd", now->transform(), TL(0, 76, kStripW, 52), "QUICK SERVICE", Theme::blue);
    g->PlayAdBtn[0] = quick;
    g->time_indicatorText[0] = PlainLabel("QuickServiceCaption", now->transform(), TL(0, 130, 150, 24), "", 16,
                                          Theme::textDim, ui::TextAnchor::MiddleLeft);
    g->quickServiceTimerText = PlainLabel("quickServiceTimerText", now->transform(), TL(150, 130, 150, 24), "", 18,
                                          Theme::text, ui::TextAnchor::MiddleRight, true);
    now->gameObject()->SetActive(false);
    g->serviceNowButton = now->gameObject();
    g->lockMsg = PlainLabel("lockMsg", c, TL(kStripX, 300, kStripW, 60), "", 18, Theme::textDim,
                            ui::TextAnchor::MiddleCenter);
    g->lockMsg->gameObject()->SetActive(false);
}

// One entry of an option panel: a category of the open tab.
void Entry(Transform* panel, int row, const std::string& name, const char* key, GarageController* g,
           const std::string& method, int arg) {
    auto* entry = ui::CreateButton(name, panel, TL(0, 64.0f * static_cast<float>(row), kStripW - 8, 58), "", Theme::card);
    entry->transform()->Find("Text")->gameObject()->SetActive(false);
    if (!method.empty()) entry->onClick.AddCall(g, method, arg);
    KeyLabel("Label", entry->transform(), TL(18, 0, kStripW - 70, 58), key, 21, Theme::text, ui::TextAnchor::MiddleLeft);
    PlainLabel("Chevron", entry->transform(), TL(kStripW - 44, 0, 28, 58), ">", 24, Theme::accent,
               ui::TextAnchor::MiddleCenter, true);
}

struct EntrySpec {
    const char* name;
    const char* key;
};

GameObject* OptionPanel(const std::string& name, Transform* viewport, GarageController* g, const std::string& method,
                        std::initializer_list<EntrySpec> entries) {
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
    b.upDown = strip->transform();
    g->upDown = strip->gameObject();
    PlainButton("UpArrow", strip->transform(), TL(0, 0, kStripW, 34), "\xE2\x96\xB2", Theme::cardLight, g, "UpButton");
    auto* view = ui::CreateScrollView("optionPanel", strip->transform(), TL(0, 40, kStripW, 486), {kStripW - 8, 100});
    view->GetComponent<ui::Image>()->color = {0, 0, 0, 0};
    view->horizontal = false;
    Transform* viewport = view->viewport->transform();
    GameObject::DestroyImmediate(view->content->gameObject());
    view->content = nullptr;
    g->optionPanel = view;
    PlainButton("DownArrow", strip->transform(), TL(0, 532, kStripW, 34), "\xE2\x96\xBC", Theme::cardLight, g, "DownButton");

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
    g->graphicsPanel = OptionPanel("graphicsPanel", viewport, g, "GraphicsPartsSelect",
                                   {{"BODY", LocKey("garage_part_body_wraps")}, {"RIM", LocKey("garage_part_rim_wraps")}});
    g->enginePanel = OptionPanel("enginePanel", viewport, g, "EnginPartsSelect",
                                 {{"ECU", LocKey("garage_part_ecu")},
                                  {"AIR INTAKE", LocKey("garage_part_airintake")},
                                  {"EXHAUST", LocKey("garage_part_exhaust")},
                                  {"TIRE", LocKey("garage_part_tyre")},
                                  {"SPROCKET DIAMETER", LocKey("garage_part_sprocket_size")}});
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
    g->gearPanel = OptionPanel("gearPanel", viewport, g, "GearPartsSelect",
                               {{"HELMET FF ATTACHMENT", LocKey("garage_part_ff_attach")},
                                {"HELMET FF DESIGN", LocKey("garage_part_ff_design")},
                                {"HELMET MOTO ATTACHMENT", LocKey("garage_part_moto_attach")},
                                {"HELMET MOTO DESIGN", LocKey("garage_part_moto_design")},
                                {"RIDING GEARS", LocKey("garage_part_outfit")}});

    // The colour picker of the paint sub-tab, in the right-hand column.
    auto* holder = ui::CreateRect("colorPicker", strip->transform(), TL(892, -66, 260, 300));
    auto* picker = ui::CreateColorPicker("HSVPicker", holder->transform(), TL(10, 10, 240, 240));
    (void)picker;
    holder->gameObject()->SetActive(false);
    g->colorPicker = holder->gameObject();

    BuildPartLists(b, strip->transform());
    strip->gameObject()->SetActive(false);
}

// The owned-bike arrows sit either side of the bike's name.
void BuildBikePager(GarageBuild& b) {
    GarageController* g = b.g;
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
    auto* card = Card("BikeStats", b.canvas, TL(430, 74, 570, 40), Theme::panel, 12);
    struct Row {
        const char* name;
        const char* key;
        engine::Handle<ui::Text>* label;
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
    auto* bar = Card(name, parent, {{560, 76}, {72, 14}, {0.5f, 0}, {0.5f, 0}}, Theme::panel, 20);
    auto* edge = bar->gameObject()->AddComponent<ui::Outline>();
    edge->effectColor = {1.0f, 0.58f, 0.10f, 0.5f};
    edge->effectDistance = {2, -2};
    auto* coin = Card("PriceIcon", bar->transform(), TL(20, 20, 36, 36), Theme::gold, 18);
    PlainLabel("Mark", coin->transform(), TL(0, 0, 36, 36), "$", 22, {0.35f, 0.22f, 0.02f, 1}, ui::TextAnchor::MiddleCenter,
               true);
    price = PlainLabel(priceName, bar->transform(), TL(66, 0, 200, 76), "", 32, Theme::text, ui::TextAnchor::MiddleLeft, true);
    auto* button = PlainButton(buttonName, bar->transform(), TR(12, 12, 250, 52), caption, buttonColor, g, method ? method : "");
    button->GetComponent<ui::Image>()->cornerRadius = 16;
    label = button->transform()->Find("Text")->gameObject()->GetComponent<ui::Text>();
    label->fontSize = 22;
    label->bold = true;
    bar->gameObject()->SetActive(false);
    return bar->gameObject();
}

void BuildPurchaseBars(GarageBuild& b) {
    GarageController* g = b.g;
    g->purchaseBar = Bar("purchaseBar", b.canvas, "priceText", "InstallButton", "INSTALL NOW", Theme::good, g->priceText,
                         g->installButtonText, g, "InsallButton");
    // The in-app bar's button is the store's, set when the store price arrives.
    g->purchaseBar_Inapp = Bar("purchaseBar_Inapp", b.canvas, "priceText_Inapp", "BuyNowButton", "BUY NOW", Theme::blue,
                               g->priceText_Inapp, g->installButtonText_Inapp, g, nullptr);
}

void BuildPopups(GarageBuild& b) {
    GarageController* g = b.g;
    GameObject* buy = Popup("buyCoinPanel", b.canvas, LocKey("garage_buy_coin"), LocKey("coming_soon"));
    KeyButton("BackFromBuyCoin", buy->transform()->Find("Box"), {{200, 56}, {0, 40}, {0.5f, 0}, {0.5f, 0.5f}},
              LocKey("menu_back"), Theme::cardLight, g, "BackFromBuyCoin");
    g->buyCoinPanel = buy;
    g->instantSubPopup = Popup("instantSubPopup", b.canvas, LocKey("garage_tab_service"), LocKey("coming_soon"));
    GameObject* inv = PanelCard("inventory", b.canvas, TL(kStripX, 72, 560, 420), LocKey("garage_tab_inventory"));
    ComingSoon(inv->transform(), {{500, 60}, {0, 0}});
    g->inventory = inv;
    // While an install request is in flight the garage waits behind this veil.
    auto* veil = ui::CreateStretched("instalation_loading", b.canvas);
    veil->gameObject()->AddComponent<ui::Image>()->color = {0, 0, 0, 0.55f};
    KeyLabel("Label", veil->transform(), {{500, 80}, {0, 0}}, LocKey("garage_installing"), 32, Theme::text);
    veil->gameObject()->SetActive(false);
    g->instalation_loading = veil->gameObject();
    GameObject* plain = Popup("BackToWrap1", b.canvas, LocKey("garage_plain_body_title"), LocKey("garage_plain_body_msg"));
    KeyButton("BackToWrap1Button", plain->transform()->Find("Box"), {{240, 56}, {-130, 40}, {0.5f, 0}, {0.5f, 0.5f}},
              LocKey("garage_plain_body_go"), Theme::accent, g, "BackToWrap1Clicked");
    HideButton("BackToWrap1Close", plain->transform()->Find("Box"), {{200, 56}, {130, 40}, {0.5f, 0}, {0.5f, 0.5f}}, plain,
               LocKey("menu_back"));
    g->BackToWrap1 = plain;
    auto* event = KeyButton("go_to_game_gameobject", b.canvas, TR(24, 80, 260, 64), LocKey("garage_event_ride"),
                            Theme::accent, nullptr, {});
    event->gameObject()->SetActive(false);
    g->go_to_game_gameobject = event->gameObject();
}

// The garage's store controller: it buys the parts sold for real money through the store. A
// variant tile of such a part chooses the product, the in-app bar's button buys it, and the
// record installs it on the shown bike.
void BuildGarageStore(GarageBuild& b) {
    GarageController* g = b.g;
    auto* purchaser = GameObject::Create("Purchaser")->AddComponent<Purchaser>();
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

    engine::Handle<Purchaser> p(purchaser);
    GameObject* canvas = b.canvas->gameObject();
    const std::pair<const char*, const std::string*> parts[] = {
        {"AIT6", &Purchaser::super_charger}, {"AIT7", &Purchaser::twin_super_charger}, {"AERO1", &Purchaser::ram_air_kit}};
    for (const auto& [tile, product] : parts)
        if (GameObject* go = getChildObject(canvas, tile))
            if (auto* button = go->GetComponent<ui::Button>())
                button->onClick.AddListener([p, product] {
                    if (p) p->BikePartSelect(*product);
                });
    if (GameObject* buy = getChildObject(canvas, "BuyNowButton"))
        if (auto* button = buy->GetComponent<ui::Button>()) button->onClick.AddListener([p] {
            if (p) p->BuyBikeParts();
        });
}

void BuildPhotoMode(GarageBuild& b) {
    GarageController* g = b.g;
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
    b.canvas = canvas->transform();
    b.g->defaultCanvas = canvas->gameObject();
    BuildTopBar(b);
    BuildTabBar(b);
    BuildSlides(b);
    BuildOptionStrip(b);
    BuildBikePager(b);
    BuildStats(b);
    BuildPurchaseBars(b);
    BuildPopups(b);
    BuildPhotoMode(b);
    BuildGarageStore(b);
    // Dragging over the bike turns the camera round it.
    auto* drag = ui::CreateImage("OrbitArea", canvas->transform(), TL(420, 140, 580, 470), {0, 0, 0, 0});
    drag->transform()->SetSiblingIndex(0);
    auto* area = drag->gameObject()->AddComponent<ui::PointerEvents>();
    area->onPointerEnter.AddCall(b.g->mouseController.get(), "pointerEnterFun");
    area->onPointerExit.AddCall(b.g->mouseController.get(), "pointerExitFun");
}

}  // namespace garagescene
