#pragma once
// The options panel's old-engine-sound switch: a button with an "on" and an "off" picture that
// shows the stored "OldSound" (1 the old two-source engine, 0 the synthesised one) and turns it
// over when pressed (through the menu's EnableOldSounds). The next ride starts with the choice.
#include "core/Core.h"
#include "menu/Singleton.h"
#include "ui/Button.h"
#include "ui/Image.h"

class GetOldSoundActive : public Singleton<GetOldSoundActive> {
public:
    engine::Handle<engine::ui::Button> button;
    engine::Handle<engine::ui::Image> enabledImage, disabledImage;

    void Start() override;
    void SetToggle();
    void UpdateSettings();
};
