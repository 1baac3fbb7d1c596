#pragma once
// Graphics quality on the options panel: high, medium or low, kept in the preference "Quality"
// (1, 2, 3; 0 or missing counts as high). Every frame it re-applies the switches of the chosen
// quality (shadows, the cameras' high dynamic range, the post-processing volume; particles when
// the quality changes), and
// in the main menu brings the settings control back when no options screen is showing.
#include <optional>

#include "core/Core.h"
#include "ui/Image.h"

enum class Quality { High = 1, Medium = 2, Low = 3 };

// 3 low, 2 medium, anything else high.
Quality QualityFromSetting(int graphics);

class LowAndHighSettings : public engine::Component {
public:
    static constexpr float kStartDelay = 1;  // seconds of game time before the stored choice applies

    Quality graphicsQuality = Quality::High;
    bool high = true, medium = true, low = true;
    engine::Color selected{1.0f, 0.62f, 0.12f, 1};
    engine::Color normal{0.22f, 0.25f, 0.31f, 1};
    engine::Handle<engine::ui::Image> highImage, mediumImage, lowImage;
    engine::Handle<engine::GameObject> settingButton, backButton1, backButton2;

    void Start() override;
    void Update() override;
    void ChangeSettings(int graphics);
    // The quality whose particle switches were last applied in this run; none before the first.
    // The switches follow the quality only when it changes, so that the particles toggle of the
    // options panel keeps the player's choice until the next quality choice, across scenes.
    static inline std::optional<Quality> particlesAppliedFor;
    static void ResetClassState() { particlesAppliedFor.reset(); }

    ENGINE_METHODS(LowAndHighSettings, ENGINE_METHOD(ChangeSettings))

private:
    engine::Routine ApplyStoredChoice();
    void ApplyParticles(bool off);
};
