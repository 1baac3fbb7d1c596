#pragma once
// The auto-braking switch of the beginners' rides. The bike controller brakes a rider who is
// about to go over backwards only while safeMode is false; the preference "SafeMode" (non-zero:
// auto-braking off) keeps the player's choice, and from run 26 on auto-braking is gone for good.
// The toggle shows on while auto-braking acts; its control calls EnableDisable.
#include "core/Core.h"
#include "ui/Text.h"
#include "ui/Toggle.h"

class DisableSafeMode : public engine::Component {
    ENGINE_METHODS(DisableSafeMode, ENGINE_METHOD(EnableDisable), ENGINE_METHOD(SafeModeOff))
public:
    static inline bool safeMode = false;  // true: auto-braking is off
    static void ResetClassState() { safeMode = false; }
    // Runs up to this one may keep auto-braking.
    static constexpr int kLastBeginnerRun = 25;

    engine::Handle<engine::GameObject> message;
    engine::Handle<engine::ui::Text> messageText, okText;
    engine::Handle<engine::ui::Toggle> tog;

    // Whether auto-braking is off: past the beginner runs, or switched off by the player.
    static bool Toggle();

    void Start() override;
    void Update() override;
    void EnableDisable();
    void SafeModeOff();
};
