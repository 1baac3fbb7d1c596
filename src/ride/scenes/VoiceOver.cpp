/*
 * Synthesises a speech-like clip in memory and registers it under a name. A fixed random seed
 * drives one walk through the sample buffer, writing a noise burst and then filtered pulses for
 * each syllable, with pauses skipped over as silence. Resonator memory and pulse phase carry over
 * between syllables, and the loops share one sample index, so each checks it against the buffer's
 * end.
 */
#include "ride/scenes/VoiceOver.h"

#include <cmath>
#include <memory>
#include <vector>

#include "audio/AudioClip.h"
#include "core/Math.h"
#include "core/Random.h"

namespace {

constexpr int kRate = 22050;
constexpr float kLength = 5.0f;

// A two-pole resonator: the voice's formants.
struct Resonator {
    float a1 = 0, a2 = 0, gain = 0, y1 = 0, y2 = 0;
    // The pole radius r stays below 1 for a positive bandwidth, so the ringing dies away: 90 Hz
    // gives about 0.987. y1 and y2 are kept when retuning.
    void Tune(float freq, float bandwidth) {
        const float r = std::exp(-engine::kPi * bandwidth / kRate);
        a1 = 2 * r * std::cos(2 * engine::kPi * freq / kRate);
        a2 = -r * r;
        gain = 1 - r;
    }
    float operator()(float x) {
        float y = gain * x + a1 * y1 + a2 * y2;
        y2 = y1;
        y1 = y;
        return y;
    }
};

}  // namespace

void RegisterVoiceOver() {
    // Returning before InitState also leaves the random sequence alone on a repeated call.
    if (engine::audio::AudioClip::Find("intro_voice")) return;
    // Vowels by their first two formants (Hz).
    const float vowels[][2] = {{730, 1090}, {530, 1840}, {270, 2290}, {570, 840}, {440, 1020}, {660, 1700}};
    engine::Random::InitState(7);
    std::vector<float> out(static_cast<size_t>(kLength * kRate), 0.0f);
    Resonator f1, f2;
    float phase = 0;
    size_t i = static_cast<size_t>(0.25f * kRate);
    while (i < out.size()) {
        // A word of two to four syllables, then a short pause; a longer one now and then.
        const int syllables = engine::Random::Range(2, 5);
        for (int s = 0; s < syllables && i < out.size(); ++s) {
            const auto& v = vowels[engine::Random::Range(0, 6)];
            f1.Tune(v[0], 90);
            f2.Tune(v[1], 120);
            const size_t consonant = static_cast<size_t>(engine::Random::Range(0.02f, 0.06f) * kRate);
            const size_t voiced = static_cast<size_t>(engine::Random::Range(0.09f, 0.2f) * kRate);
            const float pitch = engine::Random::Range(105.0f, 135.0f);
            for (size_t k = 0; k < consonant && i < out.size(); ++k, ++i)
                out[i] = 0.05f * engine::Random::Range(-1.0f, 1.0f) * std::sin(engine::kPi * k / consonant);
            for (size_t k = 0; k < voiced && i < out.size(); ++k, ++i) {
                const float t = static_cast<float>(k) / static_cast<float>(voiced);
                // The pitch falls a little through each syllable, as speech does.
                phase += (pitch * (1.05f - 0.1f * t)) / kRate;
                // Phase counts pitch periods: at 120 Hz a one-sample pulse falls about every 184
                // samples, and subtracting 1 keeps the fraction so the pitch does not drift.
                float pulse = 0;
                if (phase >= 1) {
                    phase -= 1;
                    pulse = 1;
                }
                // Peaks at t of about 0.42 and is back to zero from about 0.83, so a syllable ends
                // in silence.
                float envelope = std::sin(engine::kPi * std::min(1.0f, t * 1.2f));
                out[i] = 3.2f * envelope * (f1(pulse) + 0.6f * f2(pulse));
            }
        }
        i += static_cast<size_t>(engine::Random::Range(0.08f, engine::Random::Range(0, 5) == 0 ? 0.45f : 0.16f) * kRate);
    }
    // Squashes peaks into -1 to 1 instead of clipping them.
    for (float& v : out) v = std::tanh(v);
    engine::audio::AudioClip::Register(std::make_shared<engine::audio::AudioClip>("intro_voice", kRate, std::move(out)));
}
