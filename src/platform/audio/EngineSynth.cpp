/*
 * Renders an engine note sample by sample: a cycle counter passes the firing angles, each pass
 * adds a pulse, and the pulses run through filters, noise, the limiter's gain and a soft limit.
 * The setters store targets, and Render glides toward the speed from whatever state the last block
 * left, so consecutive blocks join. Nothing here locks: setters and Render must not run at the
 * same time.
 */
#include "audio/EngineSynth.h"

#include <algorithm>
#include <cmath>

namespace engine::audio {

namespace {
constexpr double kTwoPi = 6.283185307179586;
constexpr float kGlideSeconds = 0.03f;
constexpr float kLimiterHz = 16;       // cut-outs per second at the limit
constexpr float kLimiterOffShare = 0.4f;
constexpr float kAttackSeconds = 0.00025f;  // the rise of one exhaust pulse

// The 32-bit state wraps on overflow by design. Its top 24 bits, 0 to 16777215, map to -1 up to
// just under 1.
float White(uint32_t& state) {
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) / 8388608.0f - 1.0f;
}

// Saturates smoothly toward +-1 instead of clipping.
float Soft(float x) {
    // The curve reaches exactly 1 at 3 (3 * 36 / 108) and would grow past it beyond, hence the
    // clamp.
    x = std::clamp(x, -3.0f, 3.0f);
    return x * (27 + x * x) / (27 + 9 * x * x);
}

// Gives the share of the remaining distance a one-pole low-pass covers per sample: 110 Hz at a
// rate of 44100 gives about 0.0156.
float OnePole(float hz, float rate) { return 1.0f - std::exp(-static_cast<float>(kTwoPi) * hz / rate); }
}  // namespace

// A NaN let in here would stick in smoothRpm_ and the filters, so non-finite speeds become 0.
void EngineSynth::SetRpm(float rpm) { rpm_ = std::isfinite(rpm) ? std::clamp(rpm, 0.0f, 30000.0f) : 0.0f; }

// Rebuilds angles_ so that it holds at least one entry, which the gap division below and Render
// rely on.
void EngineSynth::SetSettings(const EngineSynthSettings& s) {
    settings_ = s;
    angles_.clear();
    if (s.firingAngles.empty()) {
        const int n = std::clamp(s.cylinders, 1, 16);
        for (int i = 0; i < n; ++i) angles_.push_back(static_cast<float>(i) / static_cast<float>(n));
    } else {
        for (float a : s.firingAngles) {
            if (!std::isfinite(a)) continue;
            // Angles wrap into one cycle: -90 becomes 630 degrees, a share of 0.875.
            float w = std::fmod(a, 720.0f);
            if (w < 0) w += 720;
            angles_.push_back(w / 720.0f);
        }
        if (angles_.empty()) angles_.push_back(0);
    }
    std::sort(angles_.begin(), angles_.end());
    // Firing is even when each gap, including the one from the last angle round to the first,
    // matches the mean within about 1%. Angles 0 and 270 give gaps of 0.375 and 0.625 against a
    // mean of 0.5, so they count as uneven.
    even_ = true;
    const float gap = 1.0f / static_cast<float>(angles_.size());
    for (size_t i = 0; i < angles_.size(); ++i) {
        float next = i + 1 < angles_.size() ? angles_[i + 1] : angles_[0] + 1;
        if (std::fabs(next - angles_[i] - gap) > 0.01f * gap + 1e-4f) even_ = false;
    }
}

float EngineSynth::FiringFrequency(float rpm) const {
    const float scale = settings_.rpmScale > 0 ? settings_.rpmScale : 1;
    // At 6000 rpm with two firing angles and a scale of 1 this gives 100 * 2 / 2 = 100 Hz.
    return rpm * scale / 60.0f * static_cast<float>(angles_.size()) / 2.0f;
}

float EngineSynth::NoteFrequency(float rpm) const {
    const float scale = settings_.rpmScale > 0 ? settings_.rpmScale : 1;
    return even_ ? FiringFrequency(rpm) : rpm * scale / 120.0f;
}

// Both levels rise by the same amount and attack_ falls faster, so their difference swells from
// near zero instead of stepping.
void EngineSynth::Fire(float amplitude) {
    pulse_ += amplitude;
    attack_ += amplitude;
}

void EngineSynth::Render(float* out, int frames, int sampleRate) {
    const float rate = static_cast<float>(sampleRate > 0 ? sampleRate : 44100);
    const float glide = 1.0f - std::exp(-1.0f / (rate * kGlideSeconds));
    const float gainGlide = 1.0f - std::exp(-1.0f / (rate * 0.0015f));
    const float limit = std::max(settings_.limitRpm, 1.0f);
    const float target = limiter_ ? std::min(rpm_, limit) : rpm_;
    // The cut-outs begin 2% below the limit, at 6860 for a limit of 7000.
    const bool bouncing = limiter_ && rpm_ >= limit * 0.98f;
    const float bright = std::clamp(settings_.brightness, 0.0f, 1.0f);
    const float rough = std::clamp(settings_.roughness, 0.0f, 1.0f);
    const float thump = std::clamp(settings_.thump, 0.0f, 1.0f);
    const float scale = settings_.rpmScale > 0 ? settings_.rpmScale : 1;
    const float firings = static_cast<float>(angles_.size());
    // The first block starts at its target speed, with no glide up from zero.
    if (smoothRpm_ < 0) smoothRpm_ = target;
    // Both speeds must be low: with a higher target the loop has to run so that the speed can
    // climb.
    if (smoothRpm_ * scale < 60 && target * scale < 60) {
        // Stopped and staying stopped: nothing to make (an enabled pack that is not fed).
        std::fill(out, out + frames, 0.0f);
        smoothRpm_ = target;
        // Clearing the filter memory keeps an old ring from sounding at the next start.
        pulse_ = attack_ = dcIn_ = dcOut_ = tone_ = lowBody_ = noiseLow_ = r1_ = r2_ = rx1_ = rx2_ = 0;
        return;
    }

    // The pipe: a band-pass (two poles) at its resonance.
    float b0 = 0, a1 = 0, a2 = 0;
    // The resonance must stay below half the sample rate for the filter to work; 0 switches it
    // off.
    const bool pipe = settings_.exhaustHz > 20 && settings_.exhaustHz < rate * 0.45f;
    if (pipe) {
        const double w = kTwoPi * settings_.exhaustHz / rate, alpha = std::sin(w) / (2 * 2.5);
        b0 = static_cast<float>(alpha / (1 + alpha));
        a1 = static_cast<float>(-2 * std::cos(w) / (1 + alpha));
        a2 = static_cast<float>((1 - alpha) / (1 + alpha));
    }
    const float attackDecay = std::exp(-1.0f / (rate * kAttackSeconds));
    // Exhaust pulses push one way only, so a high-pass near 18 Hz takes out their constant offset.
    const float dc = 1.0f - static_cast<float>(kTwoPi) * 18.0f / rate;
    const float kBody = OnePole(110, rate);

    for (int i = 0; i < frames; ++i) {
        smoothRpm_ += (target - smoothRpm_) * glide;
        const float engineRpm = smoothRpm_ * scale;
        if (engineRpm < 60) {
            // Below a turn a second there is no engine note: a stopped engine is silent.
            pulse_ = attack_ = dcIn_ = dcOut_ = tone_ = lowBody_ = noiseLow_ = r1_ = r2_ = rx1_ = rx2_ = 0;
            out[i] = 0;
            continue;
        }
        // A four-stroke cycle takes two turns, so 900 rpm is 7.5 cycles a second.
        const float cycleHz = engineRpm / 120.0f;
        const float firingHz = cycleHz * firings;
        const float load = std::clamp(smoothRpm_ / limit, 0.0f, 1.2f);

        const double from = cycle_;
        cycle_ += cycleHz / rate;
        for (float a : angles_) {
            const double at = a;
            // An angle fires when the step from `from` to cycle_ passes it. The second test
            // catches the wrap: a step from 0.9999 to 1.0001 fires angle 0, seen as 1. That is why
            // cycle_ is wrapped only after this loop.
            if ((at > from && at <= cycle_) || (at + 1 > from && at + 1 <= cycle_)) Fire(1.0f + 0.15f * rough * White(noise_));
        }
        if (cycle_ >= 1) cycle_ -= std::floor(cycle_);

        // One pulse: a fast rise and a fall that fits between two firings.
        const float decaySeconds = std::clamp(0.3f / firingHz, 0.0006f, 0.0045f);
        // At 15 firings a second the fall is capped at 4.5 ms; at about 117 it shortens to about
        // 2.6 ms.
        pulse_ *= std::exp(-1.0f / (rate * decaySeconds));
        attack_ *= attackDecay;
        const float x = pulse_ - attack_;

        const float y = x - dcIn_ + dc * dcOut_;
        dcIn_ = x;
        dcOut_ = y;
        // The cutoff rises with brightness and load: 0.55 at full load gives about 1490 * 1.25 =
        // 1863 Hz.
        tone_ += (y - tone_) * OnePole((220 + 4200 * bright * bright) * (0.75f + 0.5f * load), rate);
        lowBody_ += (y - lowBody_) * kBody;
        float ring = 0;
        if (pipe) {
            ring = b0 * (y - rx2_) - a1 * r1_ - a2 * r2_;
            // The older input must be taken over before rx1_ is overwritten, and likewise for the
            // outputs.
            rx2_ = rx1_;
            rx1_ = y;
            r2_ = r1_;
            r1_ = ring;
        }
        const float n = White(noise_);
        noiseLow_ += (n - noiseLow_) * std::clamp(firingHz * 8.0f / rate, 0.02f, 0.6f);
        // Scaling the noise by pulse_ makes it burst with each firing, while the intake noise runs
        // on between them.
        const float combustion = n * pulse_ * rough;
        const float intake = noiseLow_ * rough * (0.1f + 0.35f * load);

        float wanted = 1;
        if (bouncing) {
            // Each 62.5 ms round is silent for its first 40%, 25 ms. gain_ follows within a few
            // milliseconds so the cuts do not click.
            cutPhase_ += kLimiterHz / rate;
            cutPhase_ -= std::floor(cutPhase_);
            if (cutPhase_ < kLimiterOffShare) wanted = 0;  // ignition cut
        }
        gain_ += (wanted - gain_) * gainGlide;

        // As loud at idle as the pulses' spacing allows, and louder as it revs.
        const float level = settings_.gain * (0.55f + 0.45f * std::min(load, 1.0f)) / std::sqrt(std::max(firingHz * decaySeconds * 2, 0.02f));
        const float s = (1.0f - 0.5f * rough) * (tone_ * 0.9f + ring * 1.6f + lowBody_ * thump * 2.2f) + combustion * 0.4f + intake;
        // Soft stays within 1, so the output stays within 0.9 whatever the gain setting.
        out[i] = Soft(s * level * gain_ * 0.55f) * 0.9f;
    }
}

}  // namespace engine::audio
