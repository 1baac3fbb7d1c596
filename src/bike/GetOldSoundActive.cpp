/*
 * Keeps the stored "OldSound" number and the two pictures in step: with a button present, the
 * start and each press end in SetToggle, which reads the number back instead of trusting a copy.
 */
#include "bike/GetOldSoundActive.h"

#include "store/Preferences.h"

void GetOldSoundActive::Start() {
    if (!button) {
        SetEnabled(false);
        return;
    }
    auto& prefs = engine::store::Preferences::Main();
    if (!prefs.HasKey("OldSound")) prefs.SetInt("OldSound", 0);
    SetToggle();
}

void GetOldSoundActive::SetToggle() {
    // A stored number other than 1 counts as off, and the next press then writes 1.
    const bool old = engine::store::Preferences::Main().GetInt("OldSound") == 1;
    if (enabledImage) enabledImage->color.a = old ? 1.0f : 0.0f;
    if (disabledImage) disabledImage->color.a = old ? 0.0f : 1.0f;
}

void GetOldSoundActive::UpdateSettings() {
    auto& prefs = engine::store::Preferences::Main();
    prefs.SetInt("OldSound", prefs.GetInt("OldSound") == 1 ? 0 : 1);
    SetToggle();
}
