#pragma once
// What the player sees of trouble: the persistent error banner (the recorded error in capitals
// until dismissed), the notice holder, the notice box's close control and the tips box.
#include "core/Core.h"
#include "menu/Singleton.h"
#include "ui/UI.h"

class ErrorMessage : public PersistentSingleton<ErrorMessage> {
public:
    // The one banner of the process (the store's price labels take its fonts).
    static inline engine::Handle<ErrorMessage>& _instance = Instance;

    engine::Handle<engine::ui::Text> message;
    engine::Handle<engine::GameObject> messageBox;
    engine::Handle<engine::GameObject> banner;  // the part that shows and hides
    std::string iapRichFontAsset = "DejaVuSans-Bold";
    std::string iapNormalTextFont = "DejaVuSans";

    void Start() override;
    void Update() override;
    // The dismiss control.
    void ResetCode();
    static void ResetClassState() { _instance = nullptr; }

    ENGINE_METHODS(ErrorMessage, ENGINE_METHOD(ResetCode))

private:
    void Hide();
};

// Holds the notice box: while the notice slot holds a text the box is open and shows it; its
// close control empties the slot.
class CheckNotificationHolder : public PersistentSingleton<CheckNotificationHolder> {
public:
    engine::Handle<engine::ui::Text> msgText;
    engine::Handle<engine::GameObject> noticeBox;  // the box with the DisableNoti close control
    void Start() override;
    void Update() override;
};

// The notice box's close control.
class DisableNoti : public engine::Component {
public:
    void DisableObj();
    ENGINE_METHODS(DisableNoti, ENGINE_METHOD(DisableObj))
};

// A box of tips "info_0".."info_N"; each request shows the next one.
class InfoMsgPanel : public engine::Component {
public:
    int msgId = 1;
    void ShowMSg();
    void ToggleInfoPanel();
    ENGINE_METHODS(InfoMsgPanel, ENGINE_METHOD(ShowMSg), ENGINE_METHOD(ToggleInfoPanel))
};

// Builds the banner and the notice holder (both survive scene loads; later copies remove
// themselves), for the scenes that may come first: the boot scene, the menu and the rides.
void BuildErrorOverlays();
