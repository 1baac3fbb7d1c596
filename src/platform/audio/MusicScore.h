#pragma once
// Music written as data and played by a small synthesiser of our own: the game's background
// tracks are scores (assets/music/tracks.json), rendered to clips when first played.
//
//   {"tracks": [{"name": "BGMusic_0", "bpm": 124, "steps": 16,
//                "patterns": {"kick": "x...x...x...x...",              // drums: x hit, o accent, . rest
//                             "bassA": "A1 - . A1 . . A2 . | G1 - . ..."}, // notes: A1, C#3, Bb2, chords
//                                                                          // A3+C4+E4; - holds, . rests;
//                                                                          // 16 tokens a bar, | between bars
//                "sections": [{"bars": 4, "kick": "kick", "bass": ["bassA", "bassB"]}, ...]}]}
//
// A section names, for each instrument it uses, a pattern or a list of patterns whose bars play
// in turn. The instruments are kick, snare, hat, bass, pad, lead (with an echo) and pluck.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "audio/AudioClip.h"

namespace engine::audio {

struct MusicNote {
    int instrument = 0;
    double start = 0, length = 0;  // seconds
    std::vector<float> hz;         // empty for a drum
    float velocity = 1;
};

struct MusicScore {
    std::string name;
    float bpm = 120;
    int steps = 16;
    double length = 0;  // seconds
    std::vector<MusicNote> notes;

    // Nothing (and *error says why) when the text is not a score.
    static std::vector<MusicScore> ParseTracks(std::string_view json, std::string* error = nullptr);
    std::vector<float> Render(int sampleRate) const;
    // A clip of the score made on first use.
    std::shared_ptr<const AudioClip> Clip(int sampleRate) const;
};

// A note name ("A4", "C#3", "Bb2") in Hz; 0 when it is not one.
float NoteHz(std::string_view name);

}  // namespace engine::audio
