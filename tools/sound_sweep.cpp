// Renders the engine sounds of the bike families through a scripted ride, as the game makes
// them, to WAV files and one picture of their spectrograms:
//
//   build/release/tools/sound_sweep [--out DIR] [--music]
//
// For each family (assets/bikes/engine_sounds.json "families": single, twin, four, v_twin, quad)
// and each engine-sound setting ("OldSound" 0, the synthesised engine; 1, the two recordings),
// 13 s of one ride at 60 frames a second: idle, full throttle while the bike gathers speed to
// its top, let go and roll to a stop, a clutch rev on the limiter at a standstill, idle again.
// The rpm and the mix come from the game's own rules (EngineSoundRules), the sound from the
// game's synthesiser and mixer. Writes DIR/<family>_sound<0|1>.wav and DIR/engine_sweeps.png
// (rows: the families; columns: the two settings; 0 to 1200 Hz upward, with the expected engine
// note drawn over it as a white trace). --music also renders the background tracks to
// DIR/<track>.wav and DIR/music.png. DIR defaults to build/sound_sweep.
#include <nlohmann/json.hpp>
#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "audio/EngineSynth.h"
#include "audio/GeneratedSounds.h"
#include "audio/Mixer.h"
#include "audio/MusicScore.h"
#include "bike/EngineSoundPacks.h"
#include "bike/EngineSoundRules.h"
#include "device/Folders.h"
#include "render/Texture.h"

namespace fs = std::filesystem;
using engine::audio::EngineSynth;

namespace {

constexpr int kRate = 22050;
constexpr float kFrame = 1.0f / 60;
constexpr float kSeconds = 13;

// --- the ride ------------------------------------------------------------------------------

struct Moment {
    bool throttle, clutch;
    float wheel;  // rear wheel speed along the track, m/s
};

// The scripted ride of one bike with top speed `top` (m/s), frame by frame.
std::vector<Moment> Ride(float top) {
    std::vector<Moment> out;
    float v = 0;
    for (float t = 0; t < kSeconds; t += kFrame) {
        Moment m{false, false, 0};
        if (t >= 1 && t < 7) {
            m.throttle = true;
            v += 3.2f * (1 - v / (top * 1.02f)) * kFrame;  // gathers speed, levelling off at the top
        } else if (t >= 7 && t < 10) {
            v = std::max(0.0f, v - 5.5f * kFrame);  // rolls to a stop
        } else if (t >= 10 && t < 11.5f) {
            v = 0;
            m.throttle = m.clutch = true;  // revs on the clutch
        } else {
            v = 0;
        }
        m.wheel = v;
        out.push_back(m);
    }
    return out;
}

struct Sweep {
    std::vector<float> samples;
    std::vector<float> note;  // the expected engine note per frame (Hz), 0: none
};

// "OldSound" 0: the simulated rpm drives the model's pack.
Sweep Synthesised(const EngineSoundPacks::Pack& pack, float speedCap) {
    Sweep s;
    EngineSynth synth(pack.synth);
    EngineSoundRules::RpmSettings settings;
    float rpm = settings.idle;
    const size_t perFrame = static_cast<size_t>(kRate * kFrame);
    for (const Moment& m : Ride(EngineSoundRules::UsableSpeedCap(speedCap) / 10)) {
        EngineSoundRules::RpmInput in{m.throttle, m.clutch, false, false, EngineSoundRules::SpeedShare(m.wheel, speedCap), kFrame};
        rpm = EngineSoundRules::NextRpm(rpm, settings, in);
        synth.SetRpm(rpm);
        synth.SetLimiter(m.clutch);  // the limiter holds on the clutch, as in the game
        std::vector<float> block(perFrame);
        synth.Render(block.data(), static_cast<int>(perFrame), kRate);
        for (float& x : block) x *= 0.55f;  // the pack's volume in the game
        s.samples.insert(s.samples.end(), block.begin(), block.end());
        s.note.push_back(synth.NoteFrequency(m.clutch ? std::min(rpm, pack.synth.limitRpm) : rpm));
    }
    return s;
}

// "OldSound" 1: the idle and high recordings of the pack, crossfaded by the wheel's speed.
Sweep TwoSource(const EngineSoundPacks::Pack& pack, float speedCap) {
    Sweep s;
    auto idle = engine::audio::EngineLoopClip(EngineSoundPacks::IdleClip(pack), pack.synth, EngineSoundPacks::kIdleRpm, 2.0f);
    auto high = engine::audio::EngineLoopClip(EngineSoundPacks::HighClip(pack), pack.synth, EngineSoundPacks::kHighRpm, 2.0f);
    engine::audio::Mixer mixer(kRate);
    auto idleVoice = mixer.Play(idle, {0.7f, 1, true, false});
    auto highVoice = mixer.Play(high, {0, 0, true, false});
    EngineSynth notes(pack.synth);
    float pitch = EngineSoundRules::kRestingPitch;
    const int perFrame = static_cast<int>(kRate * kFrame);
    std::vector<float> stereo(static_cast<size_t>(perFrame) * 2);
    for (const Moment& m : Ride(EngineSoundRules::UsableSpeedCap(speedCap) / 10)) {
        const auto mix = EngineSoundRules::NextTwoSource(pitch, m.clutch, m.throttle, m.wheel, speedCap);
        pitch = mix.pitch;
        mixer.SetParams(idleVoice, {0.7f * mix.idleVolume, mix.idlePitch, true, false});
        mixer.SetParams(highVoice, {0.7f * mix.highVolume, mix.highPitch, true, false});
        mixer.Mix(stereo.data(), perFrame);
        for (int i = 0; i < perFrame; ++i) s.samples.push_back(stereo[static_cast<size_t>(i) * 2]);
        // The louder recording's note.
        s.note.push_back(mix.highVolume > mix.idleVolume ? notes.NoteFrequency(EngineSoundPacks::kHighRpm) * mix.highPitch
                                                         : notes.NoteFrequency(EngineSoundPacks::kIdleRpm) * mix.idlePitch);
    }
    return s;
}

// --- files -----------------------------------------------------------------------------------

bool WriteWav(const fs::path& path, const std::vector<float>& samples, int rate) {
    std::ofstream out(path, std::ios::binary);
    if (!out) return false;
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    const uint32_t bytes = static_cast<uint32_t>(samples.size() * 2);
    out.write("RIFF", 4), u32(36 + bytes), out.write("WAVEfmt ", 8), u32(16), u16(1), u16(1), u32(static_cast<uint32_t>(rate)),
        u32(static_cast<uint32_t>(rate * 2)), u16(2), u16(16), out.write("data", 4), u32(bytes);
    for (float s : samples) u16(static_cast<uint16_t>(static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767))));
    return static_cast<bool>(out);
}

// --- the picture -------------------------------------------------------------------------------

struct Image {
    int w, h;
    std::vector<uint8_t> px;
    Image(int width, int height) : w(width), h(height), px(static_cast<size_t>(width) * height * 4, 255) {}
    void Set(int x, int y, float r, float g, float b, float a = 1) {
        if (x < 0 || y < 0 || x >= w || y >= h) return;
        uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
        const float c[3] = {r, g, b};
        for (int k = 0; k < 3; ++k) p[k] = static_cast<uint8_t>(std::lround(p[k] * (1 - a) + std::clamp(c[k], 0.0f, 1.0f) * 255 * a));
        p[3] = 255;
    }
    void Fill(int x0, int y0, int x1, int y1, float r, float g, float b) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) Set(x, y, r, g, b);
    }
};

void Text(Image& img, int x, int baseline, const std::string& text, float size) {
    static const std::vector<uint8_t> font = [] {
        std::ifstream in("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
    }();
    stbtt_fontinfo info;
    if (font.empty() || !stbtt_InitFont(&info, font.data(), 0)) return;
    const float scale = stbtt_ScaleForPixelHeight(&info, size);
    float pen = static_cast<float>(x);
    for (char c : text) {
        int adv, lsb, x0, y0, x1, y1;
        stbtt_GetCodepointHMetrics(&info, c, &adv, &lsb);
        stbtt_GetCodepointBitmapBox(&info, c, scale, scale, &x0, &y0, &x1, &y1);
        const int gw = x1 - x0, gh = y1 - y0;
        if (gw > 0 && gh > 0) {
            std::vector<uint8_t> glyph(static_cast<size_t>(gw) * gh);
            stbtt_MakeCodepointBitmap(&info, glyph.data(), gw, gh, gw, scale, scale, c);
            for (int gy = 0; gy < gh; ++gy)
                for (int gx = 0; gx < gw; ++gx)
                    img.Set(static_cast<int>(pen) + x0 + gx, baseline + y0 + gy, 0.95f, 0.95f, 0.95f, glyph[static_cast<size_t>(gy) * gw + gx] / 255.0f);
        }
        pen += adv * scale;
    }
}

void Fft(std::vector<std::complex<double>>& a) {
    const size_t n = a.size();
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (size_t len = 2; len <= n; len <<= 1) {
        const double ang = -2 * 3.141592653589793 / static_cast<double>(len);
        const std::complex<double> wl(std::cos(ang), std::sin(ang));
        for (size_t i = 0; i < n; i += len) {
            std::complex<double> w(1);
            for (size_t k = 0; k < len / 2; ++k, w *= wl) {
                auto u = a[i + k], v = a[i + k + len / 2] * w;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
            }
        }
    }
}

// Heat colours from dark blue through red to pale yellow.
void Heat(float t, float& r, float& g, float& b) {
    t = std::clamp(t, 0.0f, 1.0f);
    r = std::clamp(t * 2.2f - 0.25f, 0.0f, 1.0f);
    g = std::clamp(t * 2.0f - 0.9f, 0.0f, 1.0f);
    b = std::clamp(0.35f + t * 1.2f - std::max(0.0f, t - 0.45f) * 2.6f, 0.0f, 1.0f) * (1 - t * 0.3f) + std::max(0.0f, t - 0.85f) * 3;
}

// One panel: the spectrogram of `samples` from 0 to maxHz, and the expected note per frame.
void Panel(Image& img, int x0, int y0, int w, int h, const std::vector<float>& samples, const std::vector<float>& note, float maxHz,
           const std::string& label) {
    constexpr size_t kWindow = 4096;
    const double hop = static_cast<double>(samples.size()) / w;
    std::vector<std::vector<float>> columns(static_cast<size_t>(w));
    float loudest = -200;
    for (int c = 0; c < w; ++c) {
        std::vector<std::complex<double>> a(kWindow);
        const double centre = (c + 0.5) * hop;
        for (size_t i = 0; i < kWindow; ++i) {
            const long at = static_cast<long>(centre) - static_cast<long>(kWindow / 2) + static_cast<long>(i);
            const double hann = 0.5 - 0.5 * std::cos(2 * 3.141592653589793 * static_cast<double>(i) / (kWindow - 1));
            a[i] = at >= 0 && at < static_cast<long>(samples.size()) ? samples[static_cast<size_t>(at)] * hann : 0;
        }
        Fft(a);
        auto& col = columns[static_cast<size_t>(c)];
        col.resize(static_cast<size_t>(h));
        for (int y = 0; y < h; ++y) {
            const double hz = maxHz * (h - 1 - y) / (h - 1);
            const size_t bin = std::min(kWindow / 2, static_cast<size_t>(hz / kRate * kWindow));
            const float db = static_cast<float>(20 * std::log10(std::abs(a[bin]) + 1e-9));
            col[static_cast<size_t>(y)] = db;
            loudest = std::max(loudest, db);
        }
    }
    for (int c = 0; c < w; ++c)
        for (int y = 0; y < h; ++y) {
            float r, g, b;
            // Smoothed over its neighbours and in steps of 5 dB: it reads the same and keeps small.
            float sum = 0;
            int n = 0;
            for (int dc = -1; dc <= 1; ++dc)
                for (int dy = -1; dy <= 1; ++dy) {
                    const int cc = c + dc, yy = y + dy;
                    if (cc < 0 || cc >= w || yy < 0 || yy >= h) continue;
                    sum += columns[static_cast<size_t>(cc)][static_cast<size_t>(yy)];
                    ++n;
                }
            const float level = (sum / static_cast<float>(n) - (loudest - 70)) / 70;
            Heat(std::floor(level * 14) / 14, r, g, b);
            img.Set(x0 + c, y0 + y, r, g, b);
        }
    // The expected note, as dots, so the spectrum shows through.
    for (int c = 0; c < w; c += 2) {
        const size_t frame = std::min(note.size() - 1, static_cast<size_t>((c + 0.5) / w * static_cast<double>(note.size())));
        const float hz = note[frame];
        if (hz <= 0 || hz >= maxHz) continue;
        const int y = y0 + static_cast<int>(std::lround((1 - hz / maxHz) * (h - 1)));
        img.Set(x0 + c, y, 1, 1, 1);
        img.Set(x0 + c, y + 1, 1, 1, 1);
    }
    // Ticks every 200 Hz and every second.
    for (float hz = 200; hz < maxHz; hz += 200) {
        const int y = y0 + static_cast<int>(std::lround((1 - hz / maxHz) * (h - 1)));
        for (int x = 0; x < 6; ++x) img.Set(x0 + x, y, 1, 1, 1, 0.8f);
    }
    const float seconds = static_cast<float>(samples.size()) / kRate;
    for (float t = 1; t < seconds; t += 1) {
        const int x = x0 + static_cast<int>(t / seconds * w);
        for (int y = 0; y < 6; ++y) img.Set(x, y0 + h - 1 - y, 1, 1, 1, 0.8f);
    }
    Text(img, x0 + 10, y0 + 22, label, 17);
}

}  // namespace

int main(int argc, char** argv) {
    fs::path out = "build/sound_sweep";
    bool music = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--out" && i + 1 < argc) out = argv[++i];
        else if (a == "--music") music = true;
        else {
            std::fprintf(stderr, "usage: sound_sweep [--out DIR] [--music]\n");
            return 2;
        }
    }
    fs::create_directories(out);
    engine::audio::RegisterGeneratedSounds();
    const auto& table = EngineSoundPacks::Get();

    // The top-speed mark of each model's shop record, which sets where its engine tops out.
    std::vector<float> speedCap(EngineSoundPacks::kModelCount, EngineSoundRules::kNominalSpeedCap);
    {
        std::ifstream in(engine::device::Folders::AssetsFolder() / "bikes" / "builtin_records.json");
        auto j = nlohmann::json::parse(in, nullptr, false);
        if (!j.is_discarded() && j.contains("shopbike"))
            for (const auto& text : j["shopbike"]) {
                auto r = nlohmann::json::parse(text.get<std::string>(), nullptr, false);
                if (r.is_discarded()) continue;
                const int t = r.value("bikeTypeNo", -1);
                if (t >= 0 && t < EngineSoundPacks::kModelCount) speedCap[static_cast<size_t>(t)] = r.value("speedCap", 160.0f);
            }
    }

    const char* order[] = {"single", "twin", "v_twin", "four", "quad"};
    constexpr int kPanelW = 640, kPanelH = 170, kGap = 8;
    Image img(2 * kPanelW + 3 * kGap, 5 * (kPanelH + kGap) + kGap);
    img.Fill(0, 0, img.w, img.h, 0.1f, 0.1f, 0.12f);
    int row = 0;
    for (const char* family : order) {
        auto it = table.families.find(family);
        if (it == table.families.end()) continue;
        const int model = it->second;
        const auto& pack = table.PackOf(model);
        const float cap = speedCap[static_cast<size_t>(model)];
        const Sweep sweeps[2] = {Synthesised(pack, cap), TwoSource(pack, cap)};
        for (int v = 0; v < 2; ++v) {
            const fs::path wav = out / (std::string(family) + "_sound" + std::to_string(v) + ".wav");
            if (!WriteWav(wav, sweeps[v].samples, kRate)) {
                std::fprintf(stderr, "cannot write %s\n", wav.c_str());
                return 1;
            }
            std::printf("%s\n", wav.c_str());
            const std::string label = std::string(family) + " (" + pack.name + ", bike " + std::to_string(model) + ")  OldSound " +
                                      std::to_string(v) + (v ? ": two recordings" : ": synthesised");
            Panel(img, kGap + v * (kPanelW + kGap), kGap + row * (kPanelH + kGap), kPanelW, kPanelH, sweeps[v].samples, sweeps[v].note,
                  1200, label);
        }
        ++row;
    }
    const fs::path png = out / "engine_sweeps.png";
    if (!engine::render::WritePng(png.string(), img.w, img.h, img.px)) return 1;
    std::printf("%s\n", png.c_str());

    if (music) {
        const auto names = engine::audio::MusicTrackNames();
        Image pic(kPanelW * 2 + 2 * kGap, static_cast<int>(names.size()) * (kPanelH + kGap) + kGap);
        pic.Fill(0, 0, pic.w, pic.h, 0.1f, 0.1f, 0.12f);
        for (size_t i = 0; i < names.size(); ++i) {
            auto clip = engine::audio::AudioClip::Find(names[i]);
            const auto& samples = clip->samples();
            const fs::path wav = out / (names[i] + ".wav");
            if (!WriteWav(wav, samples, clip->sampleRate())) return 1;
            std::printf("%s\n", wav.c_str());
            Panel(pic, kGap, kGap + static_cast<int>(i) * (kPanelH + kGap), kPanelW * 2, kPanelH, samples, {0}, 2000,
                  names[i] + ", " + std::to_string(static_cast<int>(clip->length())) + " s");
        }
        const fs::path mpng = out / "music.png";
        if (!engine::render::WritePng(mpng.string(), pic.w, pic.h, pic.px)) return 1;
        std::printf("%s\n", mpng.c_str());
    }
    return 0;
}
