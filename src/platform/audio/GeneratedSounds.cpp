#include "audio/GeneratedSounds.h"

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "audio/AudioClip.h"
#include "audio/EngineSynth.h"

namespace engine::audio {

namespace {

constexpr int kRate = 22050;
constexpr double kTwoPi = 6.283185307179586;

struct Noise {
    uint32_t state = 0x2545f491u;
    float operator()() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / 8388608.0f - 1.0f;
    }
};

std::vector<float> Silence(float seconds) { return std::vector<float>(static_cast<size_t>(seconds * kRate), 0.0f); }

// Adds a decaying sine note.
void Note(std::vector<float>& buf, float start, float length, float hz, float gain, float decay) {
    size_t from = static_cast<size_t>(start * kRate);
    size_t n = static_cast<size_t>(length * kRate);
    for (size_t i = 0; i < n && from + i < buf.size(); ++i) {
        float t = static_cast<float>(i) / kRate;
        float attack = std::min(1.0f, t / 0.005f);
        float release = std::min(1.0f, (length - t) / 0.01f);
        buf[from + i] += gain * attack * release * std::exp(-t * decay) * static_cast<float>(std::sin(kTwoPi * hz * t));
    }
}

float Midi(int note) { return 440.0f * std::pow(2.0f, static_cast<float>(note - 69) / 12.0f); }

std::vector<float> Click() {
    auto b = Silence(0.04f);
    Noise noise;
    for (size_t i = 0; i < b.size(); ++i) {
        float t = static_cast<float>(i) / kRate;
        b[i] = std::exp(-t * 180) * (0.5f * noise() + 0.6f * static_cast<float>(std::sin(kTwoPi * 2000 * t)));
    }
    return b;
}

std::vector<float> Crash() {
    auto b = Silence(0.8f);
    Noise noise;
    float low = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        float t = static_cast<float>(i) / kRate;
        low += (noise() - low) * 0.15f;
        float thump = std::exp(-t * 12) * static_cast<float>(std::sin(kTwoPi * (70 - 30 * t) * t));
        b[i] = 0.7f * std::exp(-t * 5) * low * 2 + 0.6f * thump;
    }
    return b;
}

std::vector<float> Screech() {
    auto b = Silence(1.0f);
    Noise noise;
    float band = 0, low = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        float t = static_cast<float>(i) / kRate;
        float n = noise();
        low += (n - low) * 0.35f;
        band = n - low;
        b[i] = 0.3f * band + 0.15f * static_cast<float>(std::sin(kTwoPi * 1800 * t + 0.8 * std::sin(kTwoPi * 6 * t)));
    }
    return b;
}

std::vector<float> Engine(float seconds, const std::function<float(float)>& rpmAt, float rumble = 0.25f) {
    EngineSynthSettings settings;
    settings.roughness = rumble;
    EngineSynth synth(settings);
    auto b = Silence(seconds);
    constexpr int kBlock = 256;
    for (size_t at = 0; at < b.size(); at += kBlock) {
        synth.SetRpm(rpmAt(static_cast<float>(at) / kRate));
        int n = static_cast<int>(std::min<size_t>(kBlock, b.size() - at));
        synth.Render(b.data() + at, n, kRate);
    }
    for (float& s : b) s *= 0.7f;
    return b;
}

// Eight seconds, four chords of two seconds: bass, a soft pad and plucked eighths.
std::vector<float> Music(const std::vector<std::vector<int>>& chords) {
    auto b = Silence(8.0f);
    for (size_t c = 0; c < chords.size(); ++c) {
        float bar = 2.0f * static_cast<float>(c);
        const auto& chord = chords[c];
        Note(b, bar, 2.0f, Midi(chord[0] - 24), 0.22f, 0.6f);
        Note(b, bar + 1.0f, 1.0f, Midi(chord[0] - 24), 0.18f, 0.8f);
        for (int n : chord) Note(b, bar, 2.0f, Midi(n), 0.05f, 0.4f);
        for (int e = 0; e < 8; ++e) Note(b, bar + 0.25f * static_cast<float>(e), 0.25f, Midi(chord[static_cast<size_t>(e) % chord.size()] + 12), 0.09f, 9.0f);
    }
    return b;
}

void Add(const char* name, std::vector<float> samples) {
    if (AudioClip::Find(name)) return;
    AudioClip::Register(std::make_shared<AudioClip>(name, kRate, std::move(samples)));
}

}  // namespace

void RegisterGeneratedSounds() {
    if (AudioClip::Find("BGMusic_1")) return;
    Add("button_audio", Click());
    {
        auto b = Silence(0.3f);
        Note(b, 0, 0.12f, 660, 0.4f, 10);
        Note(b, 0.1f, 0.2f, 990, 0.4f, 8);
        Add("start_button_audio", std::move(b));
    }
    {
        auto b = Silence(0.25f);
        Note(b, 0, 0.25f, 880, 0.35f, 12);
        Note(b, 0, 0.25f, 1320, 0.2f, 14);
        Add("ComboChangeAudio", std::move(b));
    }
    Add("CrashAudio", Crash());
    {
        auto b = Silence(1.3f);
        int notes[] = {72, 76, 79, 84};
        for (int i = 0; i < 4; ++i) Note(b, 0.15f * static_cast<float>(i), i == 3 ? 0.8f : 0.3f, Midi(notes[i]), 0.3f, 3);
        Add("WinningAudio", std::move(b));
    }
    {
        auto b = Silence(0.35f);
        Note(b, 0, 0.35f, 1568, 0.35f, 9);
        Add("CheckpointAudio", std::move(b));
    }
    Add("burnout_smoke_audio", Screech());
    Add("engineStartSound", Engine(1.2f, [](float t) { return t < 0.4f ? 2500 * t / 0.4f : 900 + 1600 * std::exp(-(t - 0.4f) * 6); }));
    // Loop lengths hold whole periods of the tone (15 Hz and 117 Hz at two cylinders).
    Add("IdleRPM", Engine(2.0f, [](float) { return 900.0f; }));
    Add("highRPM", Engine(2.0f, [](float) { return 7020.0f; }));
    Add("rivalAudio1", Engine(4.0f, [](float t) { return 3000 + 3500 * 0.5f * (1 - std::cos(6.2831853f * t / 4)); }, 0.35f));
    Add("rivalAudio2", Engine(4.0f, [](float t) { return 5500 + 1200 * std::sin(6.2831853f * t / 2); }, 0.35f));
    Add("BGMusic_0", Music({{60, 64, 67}, {65, 69, 72}, {67, 71, 74}, {60, 64, 67}}));
    Add("BGMusic_1", Music({{57, 60, 64}, {53, 57, 60}, {60, 64, 67}, {55, 59, 62}}));
}

}  // namespace engine::audio
