/*
 * Builds the game's sounds as sample buffers and registers them as clips by name. Short effects
 * are computed at once from sines and noise; engine sounds go through Lazy, which stores a
 * function that renders them with EngineSynth later. Music comes from the tracks file or, failing
 * that, from two chord loops, and the track names are then collected by counting up.
 * RegisterGeneratedSounds drives all this, and MusicTrackNames calls it first so that its list is
 * filled.
 */
#include "audio/GeneratedSounds.h"

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "audio/AudioClip.h"
#include "audio/EngineSynth.h"
#include "audio/MusicScore.h"
#include "core/Log.h"
#include "device/Folders.h"

#include <fstream>
#include <mutex>
#include <sstream>

namespace engine::audio {

namespace {

constexpr int kRate = 22050;
constexpr double kTwoPi = 6.283185307179586;

// Each instance starts from the same state, so a clip comes out the same on every run.
struct Noise {
    uint32_t state = 0x2545f491u;
    float operator()() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / 8388608.0f - 1.0f;
    }
};

// Lengths are cut to whole samples: 0.04 s is about 882 of them.
std::vector<float> Silence(float seconds) { return std::vector<float>(static_cast<size_t>(seconds * kRate), 0.0f); }

// Adds a decaying sine note.
void Note(std::vector<float>& buf, float start, float length, float hz, float gain, float decay) {
    // Start and length are in seconds. The loop below also stops at the end of the buffer, so a
    // note that runs over is cut short.
    size_t from = static_cast<size_t>(start * kRate);
    size_t n = static_cast<size_t>(length * kRate);
    for (size_t i = 0; i < n && from + i < buf.size(); ++i) {
        float t = static_cast<float>(i) / kRate;
        // Ramps of 5 ms in and 10 ms out keep the note's ends from clicking.
        float attack = std::min(1.0f, t / 0.005f);
        float release = std::min(1.0f, (length - t) / 0.01f);
        // Adding rather than assigning lets notes overlap into chords.
        buf[from + i] += gain * attack * release * std::exp(-t * decay) * static_cast<float>(std::sin(kTwoPi * hz * t));
    }
}

// Note 69 is 440 Hz and 12 notes double it, so 60 is about 261.6 Hz and 81 is 880 Hz.
float Midi(int note) { return 440.0f * std::pow(2.0f, static_cast<float>(note - 69) / 12.0f); }

std::vector<float> Click() {
    auto b = Silence(0.04f);
    Noise noise;
    for (size_t i = 0; i < b.size(); ++i) {
        float t = static_cast<float>(i) / kRate;
        // The decay is down to about 0.0007 at 0.04 s, so the clip can end there without a fade.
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
        // The pitch is the slope of the phase, 70 - 60t, so the thump falls from 70 Hz to 22 Hz
        // over the 0.8 s.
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
        // Taking the low-passed noise away from the noise leaves the hiss above it.
        band = n - low;
        // The 1800 Hz tone and its 6 Hz wobble both complete whole cycles in one second, so the
        // tone meets its own start if the clip repeats.
        b[i] = 0.3f * band + 0.15f * static_cast<float>(std::sin(kTwoPi * 1800 * t + 0.8 * std::sin(kTwoPi * 6 * t)));
    }
    return b;
}

// Runs a fresh synthesiser offline, asking rpmAt for the speed at the start of each block. Blocks
// of 256 samples last about 11.6 ms, and the synthesiser's own glide smooths the steps between
// them.
std::vector<float> RenderEngine(const EngineSynthSettings& settings, float seconds, const std::function<float(float)>& rpmAt,
                                bool limiter = false) {
    EngineSynth synth(settings);
    synth.SetLimiter(limiter);
    auto b = Silence(seconds);
    constexpr int kBlock = 256;
    for (size_t at = 0; at < b.size(); at += kBlock) {
        synth.SetRpm(rpmAt(static_cast<float>(at) / kRate));
        // The last block is usually shorter and must not write past the buffer.
        int n = static_cast<int>(std::min<size_t>(kBlock, b.size() - at));
        synth.Render(b.data() + at, n, kRate);
    }
    for (float& s : b) s *= 0.8f;
    return b;
}

// A steady engine whose end runs into its start: a little more is rendered and its last part
// crossfaded over its first, so the loop has no seam.
std::vector<float> EngineLoop(const EngineSynthSettings& settings, float rpm, float seconds) {
    constexpr float kFade = 0.12f;
    // A loop of 2 s renders 2.32 s: 0.2 to settle, 2 to keep and 0.12 to fade. The loop must be at
    // least as long as the fade, which is written over its start.
    auto b = RenderEngine(settings, seconds + kFade + 0.2f, [rpm](float) { return rpm; });
    // The first 0.2 s settle the synthesiser; the loop starts after them.
    const size_t skip = static_cast<size_t>(0.2f * kRate), n = static_cast<size_t>(seconds * kRate), fade = static_cast<size_t>(kFade * kRate);
    std::vector<float> out(b.begin() + static_cast<long>(skip), b.begin() + static_cast<long>(skip + n));
    for (size_t i = 0; i < fade; ++i) {
        float w = static_cast<float>(i) / static_cast<float>(fade);
        // At i = 0 the output is b[skip + n], the sample that follows the loop's last one, so the
        // jump back continues the wave. The weight then moves over to the loop's own start.
        out[i] = out[i] * w + b[skip + n + i] * (1 - w);
    }
    return out;
}

// Lazily made clips are made once, whoever asks first.
std::shared_ptr<const AudioClip> Lazy(const std::string& name, float seconds, std::function<std::vector<float>()> make) {
    // The lock spans both the search and the registration, so two threads cannot each register the
    // name.
    static std::mutex mutex;
    std::lock_guard lock(mutex);
    // An existing name wins, and the new length and function are dropped; different settings need
    // a different name.
    if (auto clip = AudioClip::Find(name)) return clip;
    // The length is declared before any samples exist, so it has to match what make will return.
    auto clip = std::make_shared<AudioClip>(name, kRate, static_cast<size_t>(seconds * kRate), std::move(make));
    AudioClip::Register(clip);
    return clip;
}

bool RegisterTracks() {
    const auto file = device::Folders::AssetsFolder() / "music" / "tracks.json";
    std::ifstream in(file);
    if (!in) {
        log::Warn("music: cannot read {}; the short stand-in loops play instead", file.string());
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    auto tracks = MusicScore::ParseTracks(text.str(), &error);
    if (tracks.empty()) {
        log::Warn("music: {} is not a set of tracks ({}); the short stand-in loops play instead", file.string(), error);
        return false;
    }
    for (const auto& t : tracks)
        if (!AudioClip::Find(t.name)) AudioClip::Register(t.Clip(kRate));
    return true;
}

// Shared by RegisterGeneratedSounds, which fills the list, and MusicTrackNames, which copies it.
std::vector<std::string>& TrackNames() {
    static std::vector<std::string> names;
    return names;
}

// Eight seconds, four chords of two seconds: bass, a soft pad and plucked eighths.
std::vector<float> Music(const std::vector<std::vector<int>>& chords) {
    auto b = Silence(8.0f);
    // Chords must not be empty, as the first note is read and the size is a divisor. A fifth chord
    // would start at 8 s, past the buffer, and stay unheard.
    for (size_t c = 0; c < chords.size(); ++c) {
        float bar = 2.0f * static_cast<float>(c);
        const auto& chord = chords[c];
        // The bass is the chord's first note two octaves down: 60 becomes 36, about 65 Hz.
        Note(b, bar, 2.0f, Midi(chord[0] - 24), 0.22f, 0.6f);
        Note(b, bar + 1.0f, 1.0f, Midi(chord[0] - 24), 0.18f, 0.8f);
        for (int n : chord) Note(b, bar, 2.0f, Midi(n), 0.05f, 0.4f);
        // The eighths walk round the chord an octave up; three notes play in the order 0, 1, 2, 0,
        // 1, 2, 0, 1.
        for (int e = 0; e < 8; ++e) Note(b, bar + 0.25f * static_cast<float>(e), 0.25f, Midi(chord[static_cast<size_t>(e) % chord.size()] + 12), 0.09f, 9.0f);
    }
    return b;
}

void Add(const char* name, std::vector<float> samples) {
    // The samples are already computed by the time of this check; only the registration is
    // skipped.
    if (AudioClip::Find(name)) return;
    AudioClip::Register(std::make_shared<AudioClip>(name, kRate, std::move(samples)));
}

}  // namespace

void RegisterGeneratedSounds() {
    // This name stands for the whole set: it is the first one added, so finding it means the rest
    // was handled too.
    if (AudioClip::Find("button_audio")) return;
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
        // Starts are 0.15 s apart. The last note begins at 0.45 and holds for 0.8, ending at 1.25
        // within the 1.3 s buffer.
        for (int i = 0; i < 4; ++i) Note(b, 0.15f * static_cast<float>(i), i == 3 ? 0.8f : 0.3f, Midi(notes[i]), 0.3f, 3);
        Add("WinningAudio", std::move(b));
    }
    {
        auto b = Silence(0.35f);
        Note(b, 0, 0.35f, 1568, 0.35f, 9);
        Add("CheckpointAudio", std::move(b));
    }
    Add("burnout_smoke_audio", Screech());
    EngineSynthSettings twin;
    EngineStartClip("engineStartSound", twin, 900);
    EngineLoopClip("IdleRPM", twin, 900, 2.0f);
    EngineLoopClip("highRPM", twin, 7000, 2.0f);
    EngineSynthSettings rival = twin;
    rival.roughness = 0.35f;
    // The speed swings from 3000 up to 6500 at 2 s and back to 3000 at 4 s, so it ends where it
    // began.
    Lazy("rivalAudio1", 4.0f, [rival] { return RenderEngine(rival, 4.0f, [](float t) { return 3000 + 3500 * 0.5f * (1 - std::cos(6.2831853f * t / 4)); }); });
    // Two full swings between 4300 and 6700 fit in the 4 s, so the speed ends where it started.
    Lazy("rivalAudio2", 4.0f, [rival] { return RenderEngine(rival, 4.0f, [](float t) { return 5500 + 1200 * std::sin(6.2831853f * t / 2); }); });
    auto& names = TrackNames();
    names.clear();
    if (!RegisterTracks()) {
        Add("BGMusic_0", Music({{60, 64, 67}, {65, 69, 72}, {67, 71, 74}, {60, 64, 67}}));
        Add("BGMusic_1", Music({{57, 60, 64}, {53, 57, 60}, {60, 64, 67}, {55, 59, 62}}));
    }
    // Counting stops at the first missing number: with 0, 1 and 3 registered, only 0 and 1 are
    // listed.
    for (int i = 0;; ++i) {
        std::string name = "BGMusic_" + std::to_string(i);
        if (!AudioClip::Find(name)) break;
        names.push_back(name);
    }
}

std::vector<std::string> MusicTrackNames() {
    RegisterGeneratedSounds();
    return TrackNames();
}

std::shared_ptr<const AudioClip> EngineLoopClip(const std::string& name, const EngineSynthSettings& s, float rpm, float seconds) {
    // The settings are captured by value because the function can run long after this call has
    // returned.
    return Lazy(name, seconds, [s, rpm, seconds] { return EngineLoop(s, rpm, seconds); });
}

std::shared_ptr<const AudioClip> EngineStartClip(const std::string& name, const EngineSynthSettings& s, float idleRpm) {
    // The starter turns it over, it catches, revs once and settles.
    return Lazy(name, 1.4f, [s, idleRpm] {
        return RenderEngine(s, 1.4f, [idleRpm](float t) {
            // The starter wavers between 180 and 300 rpm, nine times a second.
            if (t < 0.35f) return 240.0f + 60.0f * std::sin(6.2831853f * 9 * t);
            // The catch climbs to 3.2 times idle, 2880 for an idle of 900. The decay below begins
            // at the same value, so the curve has no jump there, and by 1.4 s it is within about 9
            // rpm of idle.
            if (t < 0.5f) return 240 + (idleRpm * 3.2f - 240) * (t - 0.35f) / 0.15f;
            return idleRpm + idleRpm * 2.2f * std::exp(-(t - 0.5f) * 6);
        });
    });
}

}  // namespace engine::audio
