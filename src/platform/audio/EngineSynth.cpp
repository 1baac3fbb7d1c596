#include "audio/EngineSynth.h"

#include <algorithm>
#include <cmath>

namespace engine::audio {

namespace {
constexpr double kTwoPi = 6.283185307179586;
constexpr float kGlideSeconds = 0.03f;
constexpr float kLimiterHz = 16;       // cut-outs per second at the limit
constexpr float kLimiterOffShare = 0.4f;
constexpr int kHarmonics = 6;
}  // namespace

void EngineSynth::SetRpm(float rpm) { rpm_ = std::isfinite(rpm) ? std::clamp(rpm, 0.0f, 30000.0f) : 0.0f; }

void EngineSynth::Render(float* out, int frames, int sampleRate) {
    const float rate = static_cast<float>(sampleRate > 0 ? sampleRate : 44100);
    const float glide = 1.0f - std::exp(-1.0f / (rate * kGlideSeconds));
    const float gainGlide = 1.0f - std::exp(-1.0f / (rate * 0.0015f));
    const float limit = std::max(settings_.limitRpm, 1.0f);
    const float target = limiter_ ? std::min(rpm_, limit) : rpm_;
    const bool bouncing = limiter_ && rpm_ >= limit * 0.98f;
    const float bright = std::clamp(settings_.brightness, 0.0f, 1.0f);
    const float rough = std::clamp(settings_.roughness, 0.0f, 1.0f);
    if (smoothRpm_ < 0) smoothRpm_ = target;
    float norm = 0;
    for (int k = 1; k <= kHarmonics; ++k) norm += std::pow(bright, static_cast<float>(k - 1)) / static_cast<float>(k);
    for (int i = 0; i < frames; ++i) {
        smoothRpm_ += (target - smoothRpm_) * glide;
        float f = FiringFrequency(smoothRpm_);
        phase_ += f / rate;
        phase_ -= std::floor(phase_);
        halfPhase_ += f * 0.5 / rate;
        halfPhase_ -= std::floor(halfPhase_);
        float tone = 0;
        float amp = 1;
        for (int k = 1; k <= kHarmonics; ++k) {
            tone += amp / static_cast<float>(k) * static_cast<float>(std::sin(kTwoPi * k * phase_));
            amp *= bright;
        }
        tone /= norm;
        float rumble = 0.35f * static_cast<float>(std::sin(kTwoPi * halfPhase_));
        noise_ = noise_ * 1664525u + 1013904223u;
        float white = static_cast<float>(noise_ >> 8) / 8388608.0f - 1.0f;
        float cutoff = std::clamp(f * 6.0f / rate, 0.01f, 0.5f);
        noiseLow_ += (white - noiseLow_) * cutoff;
        float wanted = 1;
        if (bouncing) {
            cutPhase_ += kLimiterHz / rate;
            cutPhase_ -= std::floor(cutPhase_);
            if (cutPhase_ < kLimiterOffShare) wanted = 0;  // ignition cut
        }
        gain_ += (wanted - gain_) * gainGlide;
        float s = (1.0f - rough) * (tone + rumble) / 1.35f + rough * noiseLow_ * 2.0f;
        out[i] = f < 1.0f ? 0.0f : std::clamp(s * gain_, -1.0f, 1.0f);
    }
}

}  // namespace engine::audio
