#include "InApp/scenes/StorePanel.h"

#include "InApp/Purchaser.h"
#include "menu/MainmenuManager.h"
#include "menu/scenes/MenuWidgets.h"
#include "ui/Image.h"
#include "ui/Text.h"

using namespace engine;
namespace ui = engine::ui;
using namespace menuui;

namespace storescene {
namespace {

Place TL(float x, float y, float w, float h) { return {{w, h}, {x + w / 2, -(y + h / 2)}, {0, 1}, {0.5f, 0.5f}}; }

}  // namespace

void BuildStore(MainmenuManager* m, GameObject* screen, Transform* page) {
    auto* controller = GameObject::Create("IN_APP_PANEL");
    auto* purchaser = controller->AddComponent<Purchaser>();
    purchaser->m_object = m;
    purchaser->inAppPanel = screen;
    purchaser->button_cick = m->button_audio;

    // Balances along the top of the store.
    auto* wallet = ui::CreateImage("StoreWallet", screen->transform(), {{420, 54}, {-400, -64}, {1, 1}, {0.5f, 0.5f}},
                                   Theme::card);
    wallet->cornerRadius = 12;
    KeyLabel("CashIcon", wallet->transform(), TL(10, 0, 90, 54), LocKey("store_cash"), 18, Theme::gold, ui::TextAnchor::MiddleLeft);
    purchaser->cashTextInPanel = PlainLabel("cashTextInPanel", wallet->transform(), TL(90, 0, 110, 54), "0", 22,
                                            Theme::text, ui::TextAnchor::MiddleLeft, true);
    KeyLabel("CouponIcon", wallet->transform(), TL(210, 0, 100, 54), LocKey("store_coupons"), 18, Theme::blue,
             ui::TextAnchor::MiddleLeft);
    purchaser->couponTextInPanel = PlainLabel("couponTextInPanel", wallet->transform(), TL(320, 0, 90, 54), "0", 22,
                                              Theme::text, ui::TextAnchor::MiddleLeft, true);

    ComingSoon(page, {{800, 200}, {0, 0}});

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
    purchaser->WaitLoading = wait->gameObject();
}

}  // namespace storescene
