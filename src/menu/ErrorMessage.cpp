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
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}
void Show(const engine::Handle<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
}  // namespace

void ErrorMessage::Start() { Hide(); }

void ErrorMessage::Hide() {
    // Offline, the banner stays up with its own line instead of going away.
    if (!engine::device::Device::InternetReachable()) {
        if (message) message->text = "Turn you network connection on.";
        Show(messageBox, false);
        Show(banner, true);
        return;
    }
    Show(messageBox, false);
    Show(banner, false);
}

void ErrorMessage::Update() {
    if (analytics_manager::errorNoted) {
        if (message) message->text = Upper(analytics_manager::errorDetail);
        Show(messageBox, true);
        Show(banner, true);
    } else {
        Hide();
    }
}

void ErrorMessage::ResetCode() {
    analytics_manager::errorNoted = false;
    Hide();
}

void CheckNotificationHolder::Start() {
    auto texts = gameObject()->GetComponentsInChildren<engine::ui::Text>(true);
    if (!texts.empty()) msgText = texts.front();
}

void CheckNotificationHolder::Update() {
    // The slot is tested once per frame; nothing opens the box from here.
    (void)CheckNotification::notiMsg.empty();
}

void DisableNoti::DisableObj() {
    if (gameObject()->name() == "item") return;
    CheckNotification::notiMsg.clear();
    gameObject()->SetActive(false);
}

void InfoMsgPanel::ShowMSg() {
    switchChildObjects(gameObject(), "info_" + std::to_string(msgId));
    int count = transform()->childCount();
    msgId = msgId < count - 1 ? msgId + 1 : 0;
}

void InfoMsgPanel::ToggleInfoPanel() { gameObject()->SetActive(!gameObject()->activeSelf()); }

void BuildErrorOverlays() {
    using namespace engine;
    namespace ui = engine::ui;
    // The banner sits above every other canvas.
    ui::Canvas* canvas = ui::CreateCanvas("ErrorMessage", 1000);
    auto* banner = ui::CreateRect("Banner", canvas->transform(), {{1280, 96}, {0, -60}, {0.5f, 1}, {0.5f, 1}});
    auto* box = ui::CreateImage("messageBox", banner->transform(), {{1100, 80}, {0, 0}},
                                Color{0.72f, 0.12f, 0.12f, 0.95f});
    box->cornerRadius = 12;
    auto* text = ui::CreateText("message", banner->transform(), {{1000, 70}, {-40, 0}}, "", 26, Color::white());
    text->bold = true;
    auto* close = ui::CreateButton("CloseError", banner->transform(), {{56, 56}, {-560, 0}, {0.5f, 0.5f}}, "X",
                                   Color{0.35f, 0.05f, 0.05f, 1});
    auto* em = canvas->gameObject()->AddComponent<ErrorMessage>();
    em->message = text;
    em->messageBox = box->gameObject();
    em->banner = banner->gameObject();
    close->onClick.AddCall(em, "ResetCode");

    ui::Canvas* notices = ui::CreateCanvas("NotificationHolder", 900);
    auto* noticeBox = ui::CreateImage("NoticeBox", notices->transform(), {{700, 200}, {0, 0}}, ui::Palette::panel);
    ui::CreateText("NoticeText", noticeBox->transform(), {{640, 120}, {0, 20}}, "", 26);
    auto* ok = ui::CreateButton("NoticeClose", noticeBox->transform(), {{160, 56}, {0, -60}}, "OK");
    auto* closer = noticeBox->gameObject()->AddComponent<DisableNoti>();
    ok->onClick.AddCall(closer, "DisableObj");
    noticeBox->gameObject()->SetActive(false);
    notices->gameObject()->AddComponent<CheckNotificationHolder>();
}
