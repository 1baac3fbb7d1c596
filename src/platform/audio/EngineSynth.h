#pragma once
// The engine-sound synthesiser: makes the sound of an engine at a speed in revolutions per
// minute, as it plays. Like a real one it is a train of exhaust pulses: each cylinder fires once
// in the 720 degrees of a four-stroke cycle, at its own crank angle, so the note is the firing
// frequency (rpm / 60 x cylinders / 2) when the firing is even, and the cycle frequency with its
// half orders when it is not (the lope of a V-twin). The pulses ring through the pipe's
// resonance and a tone filter (the brightness), with combustion and intake noise (the roughness)
// and a low thump. Speed changes glide over a few hundredths of a second so they never click.
// With the limiter switched on the speed is held at the limit, and at the limit the sound cuts
// in and out like an engine bouncing off its rev limiter.
#include <cstdint>
#include <vector>

#include "audio/Mixer.h"

namespace engine::audio {

struct EngineSynthSettings {
    int cylinders = 2;
    float limitRpm = 7000;
    float brightness = 0.55f;  // 0..1: how strong the higher harmonics are
    float roughness = 0.25f;   // 0..1: the share of noise
    // Crank angles (degrees, 0..720) at which the cylinders fire; empty: evenly spread.
    std::vector<float> firingAngles;
    float exhaustHz = 0;   // the pipe's resonance; 0: none
    float rpmScale = 1;    // the engine's own speed per unit of the rpm input
    float thump = 0.3f;    // 0..1: the low body of each firing
    float gain = 1;
};

class EngineSynth : public Generator {
public:
    explicit EngineSynth(const EngineSynthSettings& s = {}) { SetSettings(s); }

    void SetRpm(float rpm);
    void SetLimiter(bool on) { limiter_ = on; }
    void SetSettings(const EngineSynthSettings& s);
    const EngineSynthSettings& settings() const { return settings_; }
    // The firing frequency in Hz at this rpm input.
    float FiringFrequency(float rpm) const;
    // The lowest frequency that repeats: the firing frequency for even firing, else the cycle's.
    float NoteFrequency(float rpm) const;
    bool evenFiring() const { return even_; }

    void Render(float* out, int frames, int sampleRate) override;

private:
    void Fire(float amplitude);

    EngineSynthSettings settings_;
    std::vector<float> angles_;  // firing points as shares of the cycle, sorted
    bool even_ = true;
    float rpm_ = 0;
    float smoothRpm_ = -1;  // not yet started: jumps to the first speed
    bool limiter_ = false;
    double cycle_ = 0, cutPhase_ = 0;
    float gain_ = 1;
    // Pulse and filter state.
    float pulse_ = 0, attack_ = 0, body_ = 0;
    float dcIn_ = 0, dcOut_ = 0, tone_ = 0, lowBody_ = 0, noiseLow_ = 0;
    float r1_ = 0, r2_ = 0, rx1_ = 0, rx2_ = 0;
    uint32_t noise_ = 0x1234567u;
};

}  // namespace engine::audio
