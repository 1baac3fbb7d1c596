#include "store/PreferenceSaver.h"

#include "core/Time.h"
#include "store/EncryptedPreferences.h"
#include "store/Preferences.h"

namespace engine::store {

void PreferenceSaver::Install() {
    auto& eng = Engine::Get();
    if (!eng.GetSystem<PreferenceSaver>()) eng.AddSystem<PreferenceSaver>();
}

namespace {
bool AnyUnsaved() {
    auto* plain = Preferences::MainIfOpen();
    auto* secure = EncryptedPreferences::MainIfOpen();
    return (plain && plain->dirty()) || (secure && secure->dirty());
}
}  // namespace

void PreferenceSaver::EndFrame() {
    if (!AnyUnsaved()) return;
    if (Time::unscaledTimeAsDouble() - lastSave_ < kInterval) return;
    SaveNow();
}

void PreferenceSaver::SaveNow() {
    if (!AnyUnsaved()) return;
    lastSave_ = Time::unscaledTimeAsDouble();
    // A failed write keeps the changes pending (and logged by the store); the next frame tries again.
    if (auto* plain = Preferences::MainIfOpen(); plain && plain->dirty()) plain->Save();
    if (auto* secure = EncryptedPreferences::MainIfOpen(); secure && secure->dirty()) secure->Save();
}

}  // namespace engine::store
