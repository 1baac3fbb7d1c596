/*
 * Keeps a toggle and its message in step with the "SafeMode" preference and the player's run
 * number. The sense is inverted: a non-zero preference means auto-breaking is disabled, so the
 * toggle is drawn off.
 */
#include "ride/DisableSafeMode.h"

#include "ride/StoryModeScript.h"
#include "store/Preferences.h"

namespace {
engine::store::Preferences& Prefs() { return engine::store::Preferences::Main(); }
}  // namespace

// Only reads the state, despite its name; past the last beginner run it is true whatever the
// preference holds.
bool DisableSafeMode::Toggle() { return StoryModeScript::runNo > kLastBeginnerRun || Prefs().GetInt("SafeMode", 0) != 0; }

void DisableSafeMode::Start() {
    tog = GetComponent<engine::ui::Toggle>();
    safeMode = Toggle();
    if (tog) tog->SetIsOnWithoutNotify(!safeMode);
    if (message) message->SetActive(false);
}

void DisableSafeMode::Update() {
    safeMode = Toggle();
    if (tog) tog->SetIsOnWithoutNotify(!safeMode);
    const char* msg;
    const char* ok = "OK";
    if (StoryModeScript::runNo > kLastBeginnerRun) {
        msg = "Auto-breaking is a beginner only feature.";
        ok = "ACCEPT";
        safeMode = true;
    } else {
        msg = safeMode ? "Auto-breaking Disabled!" : "Auto-breaking Enabled!";
    }
    if (messageText) messageText->text = msg;
    if (okText) okText->text = ok;
}

void DisableSafeMode::EnableDisable() {
    if (StoryModeScript::runNo > kLastBeginnerRun) {
        if (message) message->SetActive(true);
        // Only a preference that already exists is overwritten; a missing one stays missing.
        if (Prefs().HasInt("SafeMode")) Prefs().SetInt("SafeMode", 1);
        if (tog) tog->SetIsOnWithoutNotify(false);
        return;
    }
    // Flips the stored value: non-zero becomes 0 and the toggle goes on, 0 or unset becomes 1 and
    // it goes off.
    if (Prefs().GetInt("SafeMode", 0) != 0) {
        SafeModeOff();
        if (tog) tog->SetIsOnWithoutNotify(true);
    } else {
        Prefs().SetInt("SafeMode", 1);
        if (tog) tog->SetIsOnWithoutNotify(false);
    }
    if (message) message->SetActive(true);
}

void DisableSafeMode::SafeModeOff() { Prefs().SetInt("SafeMode", 0); }
