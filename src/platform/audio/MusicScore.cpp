/*
 * Turns a JSON description of tracks into lists of timed notes, and synthesises those lists into a
 * single channel of samples. ParseTracks expands patterns and sections into notes in seconds,
 * using NoteHz for pitches. Render plays each note through Voice into one bus per instrument, adds
 * the lead's echo, then mixes, soft-clips and scales the sum. Clip hands a copy of the score to a
 * clip that calls Render. The instrument numbers tie the stages together, as they index the names,
 * the buses and the levels.
 */
#include "audio/MusicScore.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <sstream>

#include "core/Log.h"

namespace engine::audio {

namespace {

constexpr double kTwoPi = 6.283185307179586;
// The order matters: kNames and kLevel are indexed by these values, so a new instrument needs an
// entry at the same place in both. kInstruments must stay last, as it is the count.
enum Instrument { Kick, Snare, Hat, Bass, Pad, Lead, Pluck, kInstruments };
constexpr const char* kNames[kInstruments] = {"kick", "snare", "hat", "bass", "pad", "lead", "pluck"};
bool IsDrum(int i) { return i == Kick || i == Snare || i == Hat; }
constexpr double kTail = 1.0;  // seconds after the last bar for notes and the echo to ring out

// Per thread, so that scores rendered on two threads at once don't disturb each other's sequence.
thread_local uint32_t g_noise = 0x9e3779b9u;
float Noise() {
    // Unsigned overflow is the generator's modulus. The shift drops the low bits, which are the
    // least random, and leaves 24 bits that scale to -1 up to just below 1.
    g_noise = g_noise * 1664525u + 1013904223u;
    return static_cast<float>(g_noise >> 8) / 8388608.0f - 1.0f;
}

// Band-limited steps for the saw and pulse waves (polyBLEP).
float Blep(double t, double dt) {
    // Phase and step are both in cycles. Just after the wrap the correction runs from -1 back to
    // 0, and just before it from 0 up to 1, so Saw passes through 0 at the wrap instead of jumping
    // from 1 to -1, which would alias.
    if (t < dt) {
        t /= dt;
        return static_cast<float>(t + t - t * t - 1);
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return static_cast<float>(t * t + t + t + 1);
    }
    return 0;
}
float Saw(double phase, double dt) { return static_cast<float>(2 * phase - 1) - Blep(phase, dt); }
float Pulse(double phase, double dt, double duty) {
    // The difference of two saws is a pulse without an offset: with a duty of 0.35 it sits at -1.3
    // for 35% of the cycle and at 0.7 for the rest, which averages 0.
    double shifted = phase + (1 - duty);
    shifted -= std::floor(shifted);
    return Saw(phase, dt) - Saw(shifted, dt);
}

float Envelope(double t, double length, double attack, double release) {
    if (t < 0) return 0;
    float a = attack > 0 ? static_cast<float>(std::min(1.0, t / attack)) : 1.0f;
    // The release scales whatever level the attack has reached, so a note shorter than its attack
    // doesn't jump to full level. With length 0.5 and release 0.2, the factor at t = 0.6 is 0.5.
    if (t > length) a *= static_cast<float>(std::max(0.0, 1 - (t - length) / release));
    return a;
}

// Each instrument into its own bus, so the lead can have its echo.
void Voice(const MusicNote& n, int rate, std::vector<float>& bus) {
    const double dt = 1.0 / rate;
    const size_t from = static_cast<size_t>(n.start * rate);
    // How long the voice runs, in seconds. For bass, pad and lead it slightly exceeds the release
    // given to Envelope below (0.08 against 0.07 for the bass), so the note reaches zero before
    // the loop ends and doesn't click. Drums and plucks ignore the note's length.
    double tail = 0;
    switch (n.instrument) {
        case Kick: tail = 0.4; break;
        case Snare: tail = 0.25; break;
        case Hat: tail = n.velocity > 0.9f ? 0.3 : 0.07; break;
        case Bass: tail = n.length + 0.08; break;
        case Pad: tail = n.length + 0.6; break;
        case Lead: tail = n.length + 0.1; break;
        case Pluck: tail = 0.6; break;
    }
    const size_t count = static_cast<size_t>(tail * rate);
    // Three oscillators per pitch, as the pad needs; the bass uses two and the lead and pluck one.
    // Those three read hz[0], so their notes must carry at least one pitch.
    std::vector<double> phase(std::max<size_t>(n.hz.size() * 3, 1), 0.0);
    // Spreads the starting phases (0, 0.37, 0.74, 0.11, ...) so that the detuned saws don't all
    // wrap together at the start of a note.
    for (size_t k = 0; k < phase.size(); ++k) phase[k] = 0.37 * static_cast<double>(k) - std::floor(0.37 * static_cast<double>(k));
    float low = 0, low2 = 0, prev = 0;
    double kickPhase = 0;
    for (size_t i = 0; i < count && from + i < bus.size(); ++i) {
        const double t = static_cast<double>(i) * dt;
        float s = 0;
        switch (n.instrument) {
            case Kick: {
                // The pitch drops from 139 Hz towards 44 Hz. The phase is summed step by step
                // because multiplying a changing frequency by t would give the wrong pitch.
                kickPhase += (44 + 95 * std::exp(-t * 32)) * dt;
                s = static_cast<float>(std::sin(kTwoPi * kickPhase) * std::exp(-t * 8.5)) + 0.25f * Noise() * static_cast<float>(std::exp(-t * 450));
                break;
            }
            case Snare: {
                const float white = Noise();
                // A one-pole low-pass; subtracting its output from the noise keeps the bright part
                // for the snare's rattle.
                low += (white - low) * 0.35f;
                s = 0.45f * static_cast<float>(std::sin(kTwoPi * 190 * t) * std::exp(-t * 28)) + 0.75f * (white - low) * static_cast<float>(std::exp(-t * 17));
                break;
            }
            case Hat: {
                const float white = Noise();
                const float hp = white - prev;
                prev = white;
                // Velocity selects the kind of hat: an accent (1.0) rings for 0.3 s, a plain hit
                // (0.8) dies within 0.07 s. The threshold must match the one that sets the tail.
                s = 0.5f * hp * static_cast<float>(std::exp(-t * (n.velocity > 0.9f ? 13 : 75)));
                break;
            }
            case Bass: {
                float osc = 0;
                for (size_t k = 0; k < 2; ++k) {
                    const double f = n.hz[0] * (k ? 1.004 : 1.0);
                    phase[k] += f * dt;
                    phase[k] -= std::floor(phase[k]);
                    osc += Saw(phase[k], f * dt) * 0.5f;
                }
                // The filter closes from 1170 Hz towards 170 Hz, giving each note a bright start.
                // The coefficient on the next line is derived from the rate, so the cutoff stays
                // put at other sample rates.
                const float cutoff = static_cast<float>(170 + 1000 * std::exp(-t * 9));
                low += (osc - low) * (1.0f - std::exp(-static_cast<float>(kTwoPi) * cutoff / static_cast<float>(rate)));
                s = low * Envelope(t, n.length, 0.004, 0.07);
                break;
            }
            case Pad: {
                float osc = 0;
                for (size_t j = 0; j < n.hz.size(); ++j)
                    for (size_t k = 0; k < 3; ++k) {
                        const double f = n.hz[j] * (1.0 + (static_cast<double>(k) - 1) * 0.006);
                        double& p = phase[j * 3 + k];
                        p += f * dt;
                        p -= std::floor(p);
                        osc += Saw(p, f * dt);
                    }
                low += (osc - low) * 0.25f;
                low2 += (low - low2) * 0.25f;
                // Divides by the three saws and by the number of pitches, so a chord of three
                // notes is about as loud as a single one.
                s = low2 * 0.33f / static_cast<float>(std::max<size_t>(n.hz.size(), 1)) * Envelope(t, n.length, 0.3, 0.55);
                break;
            }
            case Lead: {
                // Vibrato waits 0.15 s, so short notes stay steady. Its sudden start makes no
                // click, because only the frequency changes and the phase runs on.
                const double vibrato = t > 0.15 ? 1 + 0.004 * std::sin(kTwoPi * 5.5 * t) : 1;
                const double f = n.hz[0] * vibrato;
                phase[0] += f * dt;
                phase[0] -= std::floor(phase[0]);
                const float osc = Pulse(phase[0], f * dt, 0.35);
                low += (osc - low) * 0.45f;
                s = low * Envelope(t, n.length, 0.008, 0.09);
                break;
            }
            case Pluck: {
                const double f = n.hz[0];
                phase[0] += f * dt;
                phase[0] -= std::floor(phase[0]);
                const float tri = static_cast<float>(4 * std::fabs(phase[0] - 0.5) - 1);
                // The length of 10 s lies far beyond the 0.6 s tail, so Envelope only supplies the
                // 2 ms attack here and the exponential does the fading.
                s = tri * static_cast<float>(std::exp(-t * 7)) * Envelope(t, 10, 0.002, 1);
                break;
            }
        }
        bus[from + i] += s * n.velocity;
    }
}

constexpr float kLevel[kInstruments] = {0.9f, 0.55f, 0.22f, 0.45f, 0.5f, 0.3f, 0.28f};

// Splits at white space, so a bar line has to stand alone: "A1 | G1" gives two tokens, while "A1|"
// stays one token that NoteHz later rejects.
std::vector<std::string> Tokens(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string t; in >> t;)
        if (t != "|") out.push_back(t);
    return out;
}

}  // namespace

float NoteHz(std::string_view name) {
    if (name.size() < 2) return 0;
    static const int kSemis[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    if (letter < 'A' || letter > 'G') return 0;
    int semi = kSemis[letter - 'A'];
    size_t at = 1;
    // Accidentals shift the semitone without changing the written octave, so B#3 comes out as C4
    // and Cb4 as B3. The letter may be in either case, but a flat is a small b only.
    if (name[at] == '#') ++semi, ++at;
    else if (name[at] == 'b') --semi, ++at;
    if (at >= name.size()) return 0;
    int octave = 0;
    bool negative = name[at] == '-';
    if (negative) ++at;
    if (at >= name.size()) return 0;
    for (; at < name.size(); ++at) {
        if (!std::isdigit(static_cast<unsigned char>(name[at]))) return 0;
        octave = octave * 10 + (name[at] - '0');
    }
    if (negative) octave = -octave;
    // MIDI numbering, where octave -1 starts at 0. A4 gives (4 + 1) * 12 + 9 = 69, hence 440 Hz;
    // C4 gives 60, about 261.6 Hz.
    const int midi = (octave + 1) * 12 + semi;
    return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f);
}

std::vector<MusicScore> MusicScore::ParseTracks(std::string_view json, std::string* error) {
    // One bad track discards the whole list, including tracks already parsed. The error text is
    // written only on failure.
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return std::vector<MusicScore>{};
    };
    auto root = nlohmann::json::parse(json, nullptr, false);
    if (root.is_discarded() || !root.is_object() || !root.contains("tracks") || !root["tracks"].is_array())
        return fail("no \"tracks\" list");
    std::vector<MusicScore> out;
    for (const auto& t : root["tracks"]) {
        MusicScore score;
        if (!t.is_object() || !t.contains("name") || !t["name"].is_string()) return fail("a track without a name");
        score.name = t["name"].get<std::string>();
        score.bpm = t.value("bpm", 120.0f);
        score.steps = t.value("steps", 16);
        if (!(score.bpm >= 30 && score.bpm <= 300) || score.steps < 1 || score.steps > 64) return fail(score.name + ": bpm or steps out of range");
        // A bar is four beats, split into equal steps. At 120 bpm with 16 steps a bar lasts 2 s
        // and a step 0.125 s. The range check above keeps the divisors above zero.
        const double step = 60.0 / score.bpm * 4 / score.steps;
        std::map<std::string, std::string> patterns;
        if (t.contains("patterns") && t["patterns"].is_object())
            for (auto& [k, v] : t["patterns"].items())
                if (v.is_string()) patterns[k] = v.get<std::string>();
        if (!t.contains("sections") || !t["sections"].is_array()) return fail(score.name + ": no sections");
        double barStart = 0;
        const double bar = step * score.steps;
        struct Open {
            MusicNote* note = nullptr;
        };
        for (const auto& sec : t["sections"]) {
            const int bars = sec.value("bars", 0);
            if (bars < 0 || bars > 512) return fail(score.name + ": a section's bar count is out of range");
            // Notes are appended instrument by instrument within a section, so the list isn't
            // sorted by time. Render doesn't need it to be, but the order decides which noise
            // values each drum hit draws.
            for (int inst = 0; inst < kInstruments; ++inst) {
                if (!sec.contains(kNames[inst])) continue;
                std::vector<std::string> names;
                const auto& use = sec[kNames[inst]];
                if (use.is_string()) names.push_back(use.get<std::string>());
                else if (use.is_array())
                    for (const auto& n : use)
                        if (n.is_string()) names.push_back(n.get<std::string>());
                // The bars of the named patterns, in turn.
                std::vector<std::vector<std::string>> sequence;
                for (const auto& n : names) {
                    auto it = patterns.find(n);
                    if (it == patterns.end()) return fail(score.name + ": no pattern '" + n + "'");
                    std::vector<std::string> cells;
                    if (IsDrum(inst)) {
                        // Other characters are skipped, so drum patterns may contain spaces and
                        // bar lines freely.
                        for (char c : it->second)
                            if (c == 'x' || c == 'o' || c == '.') cells.emplace_back(1, c);
                    } else {
                        cells = Tokens(it->second);
                    }
                    if (cells.empty() || cells.size() % static_cast<size_t>(score.steps) != 0)
                        return fail(score.name + ": pattern '" + n + "' is not whole bars of " + std::to_string(score.steps) + " steps");
                    // Cuts the cells into bars. A two-bar pattern followed by a one-bar pattern
                    // fills a four-bar section as first, second, third, first.
                    for (size_t b = 0; b < cells.size(); b += static_cast<size_t>(score.steps))
                        sequence.emplace_back(cells.begin() + static_cast<long>(b), cells.begin() + static_cast<long>(b) + score.steps);
                }
                // Also keeps the modulo below from dividing by zero.
                if (sequence.empty()) continue;
                // An index rather than a pointer, because push_back can move the notes. It starts
                // afresh for each instrument in each section, so a hold carries over bar lines but
                // not into the next section.
                size_t open = SIZE_MAX;  // index of the note a "-" extends
                for (int b = 0; b < bars; ++b) {
                    const auto& cells = sequence[static_cast<size_t>(b) % sequence.size()];
                    for (int s = 0; s < score.steps; ++s) {
                        const std::string& c = cells[static_cast<size_t>(s)];
                        // Multiplied out from the section's start instead of added up step by
                        // step, so rounding errors don't pile up.
                        const double at = barStart + b * bar + s * step;
                        if (IsDrum(inst)) {
                            if (c != ".") score.notes.push_back({inst, at, step, {}, c == "o" ? 1.0f : 0.8f});
                            continue;
                        }
                        if (c == "-") {
                            if (open != SIZE_MAX) score.notes[open].length += step;
                            continue;
                        }
                        // Cleared before the rest is handled, so a "-" after a "." extends
                        // nothing. "A1 - - ." gives one note of three steps.
                        open = SIZE_MAX;
                        if (c == ".") continue;
                        MusicNote note{inst, at, step, {}, 1};
                        std::string chord = c;
                        // The <= lets a trailing plus produce an empty last piece: "A3+" is read
                        // as "A3" and "", and the empty name fails as a note.
                        for (size_t from = 0; from <= chord.size();) {
                            size_t plus = chord.find('+', from);
                            std::string one = chord.substr(from, plus == std::string::npos ? std::string::npos : plus - from);
                            float hz = NoteHz(one);
                            if (hz <= 0) return fail(score.name + ": '" + one + "' is not a note");
                            note.hz.push_back(hz);
                            if (plus == std::string::npos) break;
                            from = plus + 1;
                        }
                        score.notes.push_back(std::move(note));
                        open = score.notes.size() - 1;
                    }
                }
            }
            // Advanced once per section, after its instruments, because they sound side by side.
            barStart += bars * bar;
        }
        score.length = barStart;
        if (score.length <= 0) return fail(score.name + ": no bars");
        out.push_back(std::move(score));
    }
    return out;
}

std::vector<float> MusicScore::Render(int sampleRate) const {
    // Notes start within the score's length, and the extra tail leaves room for releases and
    // echoes. Voice stops at the end of the bus, so anything longer is cut off.
    const size_t n = static_cast<size_t>((length + kTail) * sampleRate);
    std::vector<std::vector<float>> buses(kInstruments, std::vector<float>(n, 0.0f));
    g_noise = 0x9e3779b9u;  // the same track every time
    for (const MusicNote& note : notes) Voice(note, sampleRate, buses[static_cast<size_t>(note.instrument)]);
    // The lead's echo: three sixteenths later, fading.
    const size_t delay = static_cast<size_t>(60.0 / bpm * 4 / steps * 3 * sampleRate);
    auto& lead = buses[Lead];
    // Working forwards in place feeds echoes back into later ones, so repeats arrive at 0.33,
    // 0.11, 0.04 and so on of the original level. At 120 bpm with 16 steps they are 0.375 s apart.
    for (size_t i = delay; i < n; ++i) lead[i] += lead[i - delay] * 0.33f;
    std::vector<float> mix(n, 0.0f);
    float peak = 0;
    for (int b = 0; b < kInstruments; ++b)
        for (size_t i = 0; i < n; ++i) mix[i] += buses[static_cast<size_t>(b)][i] * kLevel[b];
    for (float& s : mix) {
        // Bends loud sums smoothly below 1 instead of clipping them. The scaling afterwards brings
        // the loudest sample to 0.8, raising quiet tracks as well; a silent one is left alone to
        // avoid dividing by zero.
        s = std::tanh(s * 1.2f);
        peak = std::max(peak, std::fabs(s));
    }
    if (peak > 0)
        for (float& s : mix) s *= 0.8f / peak;
    return mix;
}

std::shared_ptr<const AudioClip> MusicScore::Clip(int sampleRate) const {
    // The callback owns this copy, so the clip doesn't depend on the original score staying alive
    // or unchanged.
    auto copy = std::make_shared<MusicScore>(*this);
    // Must stay the same formula as in Render, or the clip's stated frame count won't match the
    // samples it receives.
    const size_t frames = static_cast<size_t>((length + kTail) * sampleRate);
    return std::make_shared<AudioClip>(name, sampleRate, frames, [copy, sampleRate] { return copy->Render(sampleRate); });
}

}  // namespace engine::audio
