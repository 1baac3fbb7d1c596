/*
 * Builds the store page in code and wires its widgets to the two objects that run it: the
 * Purchaser, which buys and records, and IapEnable, which holds the product groups the tabs call
 * for. BuildStore creates the Purchaser first, because the tiles, arrows and cash button are bound
 * to it as they are made. Tile makes each product's card; its button raises the blocker and asks
 * the store, and the result comes back through the Purchaser's store events. Children of the
 * screen are created in layering order, with the blocker and the waiting card last.
 */
#include "InApp/scenes/StorePanel.h"

#include "InApp/IapEnable.h"
#include "InApp/NewIapManager.h"
#include "InApp/Purchaser.h"
#include "menu/MainmenuManager.h"
#include "menu/scenes/MenuWidgets.h"
#include "services/Services.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/LayoutGroup.h"
#include "ui/RectMask.h"
#include "ui/Text.h"
#include "ui/Toggle.h"
#include "ui/WidgetFactory.h"

using namespace engine;
namespace ui = engine::ui;
using namespace menuui;

namespace storescene {
namespace {

// Takes a top-left corner with y counted downwards and gives a centre-pivot place anchored to the
// parent's top left. TL(90, 190, 1100, 380) has its centre at (640, -380).
Place TL(float x, float y, float w, float h) { return {{w, h}, {x + w / 2, -(y + h / 2)}, {0, 1}, {0.5f, 0.5f}}; }

constexpr float kTileW = 250, kTileH = 350;

// The store button of one product: the service's title and price, and BUY, which starts the
// purchase with the store; its completion reaches the store controller.
GameObject* Tile(Transform* strip, const std::string& productId, Color band, Purchaser* purchaser,
                 const char* noteKey = nullptr) {
    // Placed at 0, 0 because a layout group or the caller positions the tile afterwards. The
    // object bears the product id as its name, and its children's names are what Move looks up.
    auto* tile = ui::CreateImage(productId, strip, TL(0, 0, kTileW, kTileH), Theme::card);
    tile->cornerRadius = 16;
    Transform* t = tile->transform();
    ui::CreateImage("Band", t, TL(0, 0, kTileW, 12), band)->cornerRadius = 6;
    // Looked up once, while the page is built. A product the store does not list shows its bare id
    // as title and an empty price.
    const auto* product = services::Services::Get().store().Find(productId);
    PlainLabel("Title", t, TL(14, 40, kTileW - 28, 90), product ? product->localizedTitle : productId, 26, Theme::text,
               ui::TextAnchor::MiddleCenter, true);
    if (noteKey)
        KeyLabel("Note", t, TL(14, 140, kTileW - 28, 60), noteKey, 18, Theme::textDim, ui::TextAnchor::MiddleCenter, false);
    PlainLabel("Price", t, TL(14, 210, kTileW - 28, 44), product ? product->localizedPriceString : "", 30, Theme::gold,
               ui::TextAnchor::MiddleCenter, true);
    auto* buy = KeyButton("Buy_" + productId, t, TL(35, 270, kTileW - 70, 58), LocKey("store_buy"), Theme::accent, nullptr, {});
    // The button can outlive the controller, so the listener keeps a handle and tests it on each
    // press.
    Handle<Purchaser> p(purchaser);
    buy->onClick.AddListener([p, productId] {
        if (!p) return;
        // The blocker goes up before the store is asked. Raised afterwards, it would cover the
        // page for good if the result had already arrived inside the Purchase call.
        p->PurchaseButtonPressed();
        // A product the store cannot sell now starts nothing: the blocker goes again.
        if (!services::Services::Get().store().Purchase(productId)) p->BuyProductFailed({productId}, "not for sale");
    });
    return tile->gameObject();
}

// Moves a tile's part to a new top edge and height.
void Move(GameObject* tile, const char* part, float y, float h) {
    // Only the vertical place changes; width and x stay. y is the top edge measured down from the
    // tile's top: 24 and 70 put the centre at -59, so the part spans 24 to 94. A name the tile
    // lacks is skipped.
    if (Transform* t = tile->transform()->Find(part))
        if (auto* r = t->gameObject()->GetComponent<ui::WidgetRect>()) {
            Vector2 size = r->sizeDelta();
            r->SetSizeDelta({size.x, h});
            r->SetAnchoredPosition({r->anchoredPosition().x, -(y + h / 2)});
        }
}

// The button sits inside the popup's "Box" but hides the whole popup, backdrop included.
GameObject* OkPanel(Transform* parent, const std::string& name, const char* titleKey, const char* messageKey) {
    GameObject* popup = Popup(name, parent, titleKey, messageKey);
    HideButton("OkButton", popup->transform()->Find("Box"), {{200, 64}, {0, 48}, {0.5f, 0}, {0.5f, 0.5f}}, popup,
               LocKey("popup_ok"));
    return popup;
}

}  // namespace

void BuildStore(MainmenuManager* m, GameObject* screen, Transform* page) {
    // The controller gets an object of its own, apart from the screen and the page, since its
    // Update drives the queue of records.
    auto* controller = GameObject::Create("IN_APP_PANEL");
    auto* purchaser = controller->AddComponent<Purchaser>();
    purchaser->m_object = m;
    purchaser->inAppPanel = screen;
    // These are read once, here, so the menu must have filled button_audio and bundlePackOffer
    // before it calls BuildStore.
    purchaser->button_cick = m->button_audio;
    purchaser->bundlePack = m->bundlePackOffer;

    // Balances along the top of the store, written whenever the page shows.
    auto* wallet = ui::CreateImage("StoreWallet", screen->transform(), {{420, 54}, {-400, -64}, {1, 1}, {0.5f, 0.5f}},
                                   Theme::card);
    wallet->cornerRadius = 12;
    KeyLabel("CashIcon", wallet->transform(), TL(10, 0, 90, 54), LocKey("store_cash"), 18, Theme::gold,
             ui::TextAnchor::MiddleLeft);
    purchaser->cashTextInPanel = PlainLabel("cashTextInPanel", wallet->transform(), TL(90, 0, 110, 54), "0", 22,
                                            Theme::text, ui::TextAnchor::MiddleLeft, true);
    KeyLabel("CouponIcon", wallet->transform(), TL(210, 0, 100, 54), LocKey("store_coupons"), 18, Theme::blue,
             ui::TextAnchor::MiddleLeft);
    purchaser->couponTextInPanel = PlainLabel("couponTextInPanel", wallet->transform(), TL(320, 0, 90, 54), "0", 22,
                                              Theme::text, ui::TextAnchor::MiddleLeft, true);
    // Shares the two labels with the Purchaser, whose ShowBalances writes the same texts, so the
    // wallet has one pair of labels and two writers.
    auto* balances = page->gameObject()->AddComponent<InAppPurchaseScript>();
    balances->cashTextInPanel = purchaser->cashTextInPanel;
    balances->couponTextInPanel = purchaser->couponTextInPanel;

    // The strip of offers in a clipped viewport; the tabs and the arrows move it by its offsets.
    auto* viewport = ui::CreateRect("Viewport", page, TL(90, 190, 1100, 380));
    viewport->gameObject()->AddComponent<ui::RectMask>();
    auto* strip = ui::CreateStretched("content_iap_panel", viewport->transform());
    strip->SetPivot({0, 0.5f});
    auto* layout = strip->gameObject()->AddComponent<ui::LayoutGroup>();
    layout->direction = ui::LayoutDirection::Horizontal;
    layout->spacing = 24;
    // 15 above the 350 of a tile leaves 15 below it in the 380 of the viewport.
    layout->paddingTop = 15;
    // The strip the arrows move is the same one IapEnable gets as its content, so paging and tabs
    // act on one set of offsets.
    purchaser->content_iap_panel = strip;
    Transform* s = strip->transform();

    auto* iap = page->gameObject()->AddComponent<IapEnable>();
    page->gameObject()->AddComponent<NewIapManager>();
    page->gameObject()->AddComponent<new_iap_manager>();
    iap->content = strip;
    // Creation order is the order along the strip: cash, coupons, then the special group. The
    // literals have to match the ids RouteOf knows, or a paid product would find no record
    // routine.
    for (const char* id : {"cash_8000", "cash_12000", "cash_25000", "cash_50000", "cash_100000"})
        iap->cashIaps.emplace_back(Tile(s, id, Theme::gold, purchaser));
    for (const char* id : {"coupon_50", "coupon_100", "coupon_200", "coupon_400"})
        iap->couponIaps.emplace_back(Tile(s, id, Theme::blue, purchaser));
    // The special group: one tile of the strip that holds the combo, the bundle and the
    // subscription, so the other tabs hide them all at once.
    auto* group = ui::CreateRect("SpecialGroup", s, TL(0, 0, kTileW, kTileH));
    auto* groupLayout = group->gameObject()->AddComponent<ui::LayoutGroup>();
    groupLayout->direction = ui::LayoutDirection::Horizontal;
    groupLayout->spacing = 24;
    // The group's rect starts one tile wide but holds several; three shown tiles need 3 × 250 + 2
    // × 24 = 798.
    groupLayout->fitContent = true;
    iap->comboIaps.emplace_back(group->gameObject());
    Transform* g = group->transform();
    Tile(g, "combo_pack_1", Theme::good, purchaser, LocKey("store_combo_note"));

    // The bundle: three bikes, for money or for in-game cash, while its offer runs.
    GameObject* bundle = Tile(g, "bundle_pack_offer", Theme::accentDeep, purchaser, LocKey("store_bundle_note"));
    iap->bundlePack = bundle;
    purchaser->bundlePackParent = bundle;
    iap->daysLeftInBundle = PlainLabel("daysLeftInBundle", bundle->transform(), TL(14, 172, kTileW - 28, 28), "", 18,
                                       Theme::accent, ui::TextAnchor::MiddleCenter, true);
    // Makes room for two more parts than a plain tile has. From the top: title 24 to 94, note 96
    // to 168, days left 172 to 200, price 200 to 236, buy 240 to 288, cash button 296 to 340, all
    // within the tile's 350.
    Move(bundle, "Title", 24, 70);
    Move(bundle, "Note", 96, 72);
    Move(bundle, "Price", 200, 36);
    // Tile names its button "Buy_" plus the product id, so this name must follow the id given
    // above.
    Move(bundle, "Buy_bundle_pack_offer", 240, 48);
    // The handler is given by name and has to stay in Purchaser's ENGINE_METHODS list. This button
    // goes to the controller and not to the store, as it spends in-game cash.
    KeyButton("CashBuyButton", bundle->transform(), TL(35, 296, kTileW - 70, 44), LocKey("store_bundle_cash"),
              Theme::cardLight, purchaser, "ConfirmBuyCombo");

    // The subscription: its tile opens the offer of the three terms; a subscriber's tile leads
    // to the store's subscription management.
    auto* sub = ui::CreateImage("subscriptionPack", g, TL(0, 0, kTileW, kTileH), Theme::card);
    sub->cornerRadius = 16;
    sub->gameObject()->AddComponent<ui::Button>();
    KeyLabel("Title", sub->transform(), TL(14, 40, kTileW - 28, 90), LocKey("store_subscription"), 26);
    iap->subscriptionPack = sub->gameObject();
    auto* unsub = ui::CreateImage("UnsubscriptionPack", g, TL(0, 0, kTileW, kTileH), Theme::card);
    unsub->cornerRadius = 16;
    KeyLabel("Title", unsub->transform(), TL(14, 40, kTileW - 28, 90), LocKey("store_subscriber"), 26);
    KeyButton("ManageButton", unsub->transform(), TL(35, 270, kTileW - 70, 58), LocKey("store_manage"), Theme::cardLight,
              iap, "UnSubscription");
    iap->UnsubscriptionPack = unsub->gameObject();
    // The subscriber's tile starts hidden, so the offer is what shows until IapEnable's fields are
    // used to swap the two.
    unsub->gameObject()->SetActive(false);
    GameObject* terms = Popup("subscriptionBundle", screen->transform(), LocKey("store_subscription"), nullptr, {900, 460});
    Transform* box = terms->transform()->Find("Box");
    const char* termIds[] = {"subscription_1_week", "subscription_1_month", "subscription_1_year"};
    for (int i = 0; i < 3; ++i) {
        GameObject* term = Tile(box, termIds[i], Theme::good, purchaser);
        // The box has no layout group here, so each tile is placed by hand. The centres fall at x
        // 205, 475 and 745, and the last tile ends at 870 of the box's 900.
        term->GetComponent<ui::WidgetRect>()->SetAnchoredPosition({80.0f + kTileW / 2 + i * (kTileW + 20), -(60 + kTileH / 2)});
    }
    HideButton("CloseButton", box, {{64, 54}, {-40, -34}, {1, 1}, {0.5f, 0.5f}}, terms, nullptr);
    iap->subscriptionBundle = terms;

    // Tabs and page arrows.
    KeyButton("CashTab", page, TL(90, 120, 200, 54), LocKey("store_tab_cash"), Theme::cardLight, iap, "cashIapEnable");
    KeyButton("CouponTab", page, TL(305, 120, 200, 54), LocKey("store_tab_coupons"), Theme::cardLight, iap,
              "couponIapEnable");
    iap->specialbtn = KeyButton("SpecialTab", page, TL(520, 120, 200, 54), LocKey("store_tab_special"),
                                Theme::cardLight, iap, "comboIapEnable")
                          ->gameObject();
    PlainButton("PrevArrow", page, TL(30, 340, 50, 80), "<", Theme::cardLight, purchaser, "Prev_btn_pressed");
    // Only the right arrow is kept, because Next_arrow_turned_off hides it once the strip has
    // moved far enough.
    purchaser->next_arrow =
        PlainButton("NextArrow", page, TL(1200, 340, 50, 80), ">", Theme::cardLight, purchaser, "Next_btn_pressed")
            ->gameObject();

    // The basic power upgrade's offer, opened from the page's header: the store button, and a
    // don't-show-again box that closing the offer reads.
    GameObject* upgrade = Popup("basicPowerUpgradePopup", screen->transform(), LocKey("store_upgrade"), nullptr, {620, 560});
    Transform* ub = upgrade->transform()->Find("Box");
    GameObject* offer = Tile(ub, "basic_power_upgarde", Theme::accent, purchaser, LocKey("store_upgrade_note"));
    // 310 is half the box's 620, which centres the tile. It spans 70 to 420 downwards, leaving the
    // toggle at 432 and the close button at 484 clear below it.
    offer->GetComponent<ui::WidgetRect>()->SetAnchoredPosition({310, -(70 + kTileH / 2)});
    auto* dontShow = ui::CreateToggle("Toggle", ub, TL(150, 432, 320, 40), "", false);
    // The toggle's built-in label would stay blank beside the keyed label made next, so it is
    // hidden.
    if (Transform* label = dontShow->transform()->Find("Label")) label->gameObject()->SetActive(false);
    KeyLabel("DontShowLabel", ub, TL(200, 432, 300, 40), LocKey("store_upgrade_dont_show"), 18, Theme::textDim,
             ui::TextAnchor::MiddleLeft, false);
    auto* notNow = KeyButton("UpgradeNotNowButton", ub, TL(210, 484, 200, 56), LocKey("popup_close"), Theme::cardLight, m,
                             "BasicPowerUpgradeDontShowAgain");
    // The button does two things: the menu's named method deals with the don't-show-again choice,
    // and this listener hides the popup.
    notNow->onClick.AddListener([popup = Handle<GameObject>(upgrade)] {
        if (popup) popup->SetActive(false);
    });
    // The menu and the controller refer to the same popup, so either can open or close it.
    m->basicPowerUpgradePopup = upgrade;
    purchaser->levelUpgradePopup = upgrade;
    auto* upgradeButton = KeyButton("UpgradeOfferButton", page, TL(735, 120, 240, 54), LocKey("store_upgrade"),
                                    Theme::accent, nullptr, {});
    upgradeButton->onClick.AddListener([popup = Handle<GameObject>(upgrade)] {
        if (popup) popup->SetActive(true);
    });

    // Congratulations after a bundle or the power upgrade.
    purchaser->bundlePackCongrats =
        OkPanel(screen->transform(), "bundlePackCongrats", LocKey("store_congrats"), LocKey("store_congrats_bundle"));
    purchaser->levelUpgradeCongrats =
        OkPanel(screen->transform(), "levelUpgradeCongrats", LocKey("store_congrats"), LocKey("store_congrats_upgrade"));

    // Over everything of the store: the input blocker while the store works on a purchase, and
    // the waiting card while the server records one.
    auto* blocker = ui::CreateStretched("blocker", screen->transform());
    blocker->gameObject()->AddComponent<ui::Image>()->color = {0, 0, 0, 0.35f};
    blocker->gameObject()->SetActive(false);
    purchaser->blocker = blocker->gameObject();
    auto* wait = ui::CreateStretched("WaitLoading", screen->transform());
    wait->gameObject()->AddComponent<ui::Image>()->color = Theme::dim;
    auto* card = ui::CreateImage("Card", wait->transform(), {{520, 160}, {0, 0}}, Theme::panel);
    card->cornerRadius = 16;
    KeyLabel("WaitText", card->transform(), {{480, 120}, {0, 0}}, LocKey("store_recording"), 26, Theme::text);
    wait->gameObject()->SetActive(false);
    // RecordBusy shows and hides this object around each record, so it has to start inactive, as
    // set above.
    purchaser->WaitLoading = wait->gameObject();
}

}  // namespace storescene
