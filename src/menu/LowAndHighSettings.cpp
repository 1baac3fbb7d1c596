/*
 * Turns a stored or tapped quality number into global switches that the lights, cameras and bikes
 * read. ChangeSettings only records, paints and saves the choice; Update, polling graphicsQuality
 * each frame, carries it out. Until the start delay ends, Update works with the default, High.
 */
#include "menu/LowAndHighSettings.h"

#include "bike/CameraControl.h"
#include "bike/Motorcycle_Controller.h"
#include "menu/MainmenuManager.h"
#include "ride/LightManger.h"
#include "store/Preferences.h"

Quality QualityFromSetting(int graphics) {
    if (graphics == 3) return Quality::Low;
    if (graphics == 2) return Quality::Medium;
    return Quality::High;
}

void LowAndHighSettings::Start() { StartCoroutine(ApplyStoredChoice()); }

engine::Routine LowAndHighSettings::ApplyStoredChoice() {
    co_await engine::WaitForSeconds{kStartDelay};
    // A first run passes 1 and so overwrites any saved value; a missing preference gives 0, which
    // ChangeSettings saves back as 1.
    ChangeSettings(MainmenuManager::isFirst ? 1 : engine::store::Preferences::Main().GetInt("Quality", 0));
}

void LowAndHighSettings::ChangeSettings(int graphics) {
    graphicsQuality = QualityFromSetting(graphics);
    auto paint = [&](const engine::Handle<engine::ui::Image>& image, Quality q) {
        if (image) image->color = graphicsQuality == q ? selected : normal;
    };
    paint(highImage, Quality::High);
    paint(mediumImage, Quality::Medium);
    paint(lowImage, Quality::Low);
    engine::store::Preferences::Main().SetInt("Quality", static_cast<int>(graphicsQuality));
}

void LowAndHighSettings::ApplyParticles(bool off) {
    // Without this early return, the per-frame calls from Update would undo the player's own
    // particles toggle.
    if (particlesAppliedFor == graphicsQuality) return;
    particlesAppliedFor = graphicsQuality;
    MainmenuManager::particlOff = off;
    Motorcycle_Controller::particlOff = off;
    if (auto& menu = MainmenuManager::Instance; menu && menu->ParticleToggle)
        menu->ParticleToggle->SetIsOnWithoutNotify(!off);
}

namespace {
void HideGlobalVolume() {
    if (auto* volume = engine::GameObject::Find("Global Volume")) volume->SetActive(false);
}
// An unset handle counts as not shown, as does an object under an inactive parent.
bool Shown(const engine::Handle<engine::GameObject>& go) { return go && go->activeInHierarchy(); }
}  // namespace

void LowAndHighSettings::Update() {
    high = graphicsQuality == Quality::High;
    medium = graphicsQuality == Quality::Medium;
    low = graphicsQuality == Quality::Low;
    if (high) {
        LightManger::allowShadow = true;
        CameraControl::hdr = true;
        ApplyParticles(false);
    } else if (medium) {
        LightManger::allowShadow = true;
        CameraControl::hdr = false;
        ApplyParticles(false);
        HideGlobalVolume();
    } else if (low) {
        LightManger::allowShadow = false;
        CameraControl::hdr = false;
        ApplyParticles(true);
        HideGlobalVolume();
    }
    if (engine::SceneManager::GetActiveScene().name().find("Main") != std::string::npos && settingButton &&
        !Shown(settingButton) && !Shown(backButton1) && !Shown(backButton2))
        settingButton->SetActive(true);
}
