/*
 * Builds and runs two overlays that poll shared state every frame: the banner follows
 * analytics_manager's errorNoted and errorDetail, the notice box follows
 * CheckNotification::notiMsg. Other code therefore needs only to set those values, not to hold a
 * handle to an overlay. Dismissing works the same way round, by clearing the shared value first
 * and hiding the object second. BuildErrorOverlays creates the objects and ties the close buttons
 * to their handlers.
 */
#include "menu/ErrorMessage.h"

#include <algorithm>
#include <cctype>

#include "device/Device.h"
#include "menu/ChildLookup.h"
#include "menu/Notices.h"
#include "menu/analytics_manager.h"
#include "ui/WidgetFactory.h"

namespace {
std::string Upper(std::string s) {
    // Taking the character as unsigned matters: std::toupper is undefined for negative values
    // other than EOF, which bytes above 127 can be where char is signed.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}
void Show(const engine::Handle<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
}  // namespace

void ErrorMessage::Start() { Hide(); }

// Update calls this each frame while no error is noted, so the banner goes away by itself once the
// network is reachable again.
void ErrorMessage::Hide() {
    // Offline, the banner stays up with its own line instead of going away.
    if (!engine::device::Device::InternetReachable()) {
        if (message) message->text = "Turn you network connection on.";
        // The message text is a child of the banner, not of the box, so it still shows with the
        // box hidden.
        Show(messageBox, false);
        Show(banner, true);
        return;
    }
    Show(messageBox, false);
    Show(banner, false);
}

void ErrorMessage::Update() {
    // A noted error takes precedence over the offline line, and its text is copied again each
    // frame, so a changed errorDetail appears without another call.
    if (analytics_manager::errorNoted) {
        if (message) message->text = Upper(analytics_manager::errorDetail);
        Show(messageBox, true);
        Show(banner, true);
    } else {
        Hide();
    }
}

void ErrorMessage::ResetCode() {
    // The flag has to fall, or the next Update would bring the banner straight back.
    analytics_manager::errorNoted = false;
    Hide();
}

void CheckNotificationHolder::Start() {
    // Inactive objects are included because the notice box is already switched off when this runs.
    // The first text found receives the notices, so a text placed ahead of NoticeText would take
    // them instead.
    auto texts = gameObject()->GetComponentsInChildren<engine::ui::Text>(true);
    if (!texts.empty()) msgText = texts.front();
    auto closers = gameObject()->GetComponentsInChildren<DisableNoti>(true);
    if (!closers.empty()) noticeBox = closers.front()->gameObject();
}

void CheckNotificationHolder::Update() {
    const std::string& notice = CheckNotification::notiMsg;
    if (notice.empty()) {
        // Emptied by a handler rather than by the close control.
        if (noticeBox && noticeBox->activeSelf()) noticeBox->SetActive(false);
        return;
    }
    if (msgText && msgText->text != notice) msgText->text = notice;
    if (noticeBox && !noticeBox->activeSelf()) noticeBox->SetActive(true);
}

void DisableNoti::DisableObj() {
    if (gameObject()->name() == "item") return;
    // With the slot still filled, the holder's next Update would reopen the box.
    CheckNotification::notiMsg.clear();
    gameObject()->SetActive(false);
}

void InfoMsgPanel::ShowMSg() {
    switchChildObjects(gameObject(), "info_" + std::to_string(msgId));
    int count = transform()->childCount();
    // Ids run up to childCount - 1 and then return to 0: with four children, starting at 1, the
    // order is 1, 2, 3, 0.
    msgId = msgId < count - 1 ? msgId + 1 : 0;
}

void InfoMsgPanel::ToggleInfoPanel() { gameObject()->SetActive(!gameObject()->activeSelf()); }

void BuildErrorOverlays() {
    using namespace engine;
    namespace ui = engine::ui;
    // The banner sits above every other canvas and the services' own screens (the leaderboard).
    ui::Canvas* canvas = ui::CreateCanvas("ErrorMessage", ui::Canvas::kAboveServiceScreens);
    auto* banner = ui::CreateRect("Banner", canvas->transform(), {{1280, 96}, {0, -60}, {0.5f, 1}, {0.5f, 1}});
    auto* box = ui::CreateImage("messageBox", banner->transform(), {{1100, 80}, {0, 0}},
                                Color{0.72f, 0.12f, 0.12f, 0.95f});
    box->cornerRadius = 12;
    auto* text = ui::CreateText("message", banner->transform(), {{1000, 70}, {-40, 0}}, "", 26, Color::white());
    text->bold = true;
    auto* close = ui::CreateButton("CloseError", banner->transform(), {{56, 56}, {-560, 0}, {0.5f, 0.5f}}, "X",
                                   Color{0.35f, 0.05f, 0.05f, 1});
    // The component sits on the canvas object rather than on the banner, so it keeps updating
    // while the banner is inactive.
    auto* em = canvas->gameObject()->AddComponent<ErrorMessage>();
    em->message = text;
    em->messageBox = box->gameObject();
    em->banner = banner->gameObject();
    // Handlers are bound by name, so renaming the method means changing this string and its
    // ENGINE_METHODS entry too.
    close->onClick.AddCall(em, "ResetCode");
    banner->gameObject()->SetActive(false);  // until the banner's own check shows it

    // The notice box: a card over a dimmed screen, which takes the taps meant for what lies under
    // it until the player closes the notice.
    const Color accent{1.0f, 0.58f, 0.10f, 1};
    ui::Canvas* notices = ui::CreateCanvas("NotificationHolder", 900);
    auto* noticeBox = ui::CreateStretched("NoticeBox", notices->transform())->gameObject();
    noticeBox->AddComponent<ui::Image>()->color = Color{0, 0, 0, 0.55f};
    auto* card = ui::CreateImage("NoticeCard", noticeBox->transform(), {{720, 270}, {0, 0}}, Color{0.07f, 0.09f, 0.14f, 0.98f});
    card->cornerRadius = 20;
    auto* edge = card->gameObject()->AddComponent<ui::Outline>();
    edge->effectColor = {accent.r, accent.g, accent.b, 0.6f};
    edge->effectDistance = {2, -2};
    auto* noticeText = ui::CreateText("NoticeText", card->transform(), {{640, 140}, {0, 35}}, "", 28);
    noticeText->bold = true;
    ui::CreateImage("NoticeStripe", card->transform(), {{120, 5}, {0, -22}, {0.5f, 1}}, accent)->cornerRadius = 2;
    auto* ok = ui::CreateButton("NoticeClose", card->transform(), {{200, 64}, {0, -82}}, "OK", accent);
    auto* closer = noticeBox->AddComponent<DisableNoti>();
    ok->onClick.AddCall(closer, "DisableObj");
    noticeBox->SetActive(false);
    notices->gameObject()->AddComponent<CheckNotificationHolder>();
}
