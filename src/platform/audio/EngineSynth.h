#pragma once
// The engine-sound synthesiser: makes the tone of an engine at a speed in revolutions per
// minute, as it plays. The firing frequency is rpm / 60 x cylinders / 2 (four-stroke); the
// tone is that frequency and its falling harmonics, a half-order rumble and some intake noise.
// Speed changes glide over a few hundredths of a second so they never click. With the limiter
// switched on the speed is held at the limit, and at the limit the sound cuts in and out like
// an engine bouncing off its rev limiter.
#include <cstdint>

#include "audio/Mixer.h"

namespace engine::audio {

struct EngineSynthSettings {
    int cylinders = 2;
    float limitRpm = 7000;
    float brightness = 0.55f;  // 0..1: how strong the higher harmonics are
    float roughness = 0.25f;   // 0..1: the share of noise
};

class EngineSynth : public Generator {
public:
    explicit EngineSynth(const EngineSynthSettings& s = {}) : settings_(s) {}

    void SetRpm(float rpm);
    void SetLimiter(bool on) { limiter_ = on; }
    void SetSettings(const EngineSynthSettings& s) { settings_ = s; }
    const EngineSynthSettings& settings() const { return settings_; }
    float FiringFrequency(float rpm) const { return rpm / 60.0f * static_cast<float>(settings_.cylinders) / 2.0f; }

    void Render(float* out, int frames, int sampleRate) override;

private:
    EngineSynthSettings settings_;
    float rpm_ = 0;
    float smoothRpm_ = -1;  // not yet started: jumps to the first speed
    bool limiter_ = false;
    double phase_ = 0, halfPhase_ = 0, cutPhase_ = 0;
    float gain_ = 1;
    float noiseLow_ = 0;
    uint32_t noise_ = 0x1234567u;
};

}  // namespace engine::audio
