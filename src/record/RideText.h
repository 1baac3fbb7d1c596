#pragma once
// The ride text: the one format of a recorded ride (the player's tournament ride, an opponent's
// ride from the server, the ghost files of the challengers). A JSON array of two arrays, written
// without blanks:
//
//   [[{"time":0,"recordFun":-1},...],[{"x":..,"y":..,"z":..},...]]
//
// Element 0 holds the trick marks, element 1 ten vectors per sample: the world positions of the
// body, front wheel, rear wheel, rear fork and front fork, then their world Euler angles in the
// same order. The upload wrapper puts a ride text under "jsondata" beside "mode" 0.
//
// The reader takes whatever arrives from outside (a server reply, a file) and hands the replay a
// checked ride: whole samples of finite numbers and marks the replay knows, within fixed limits.
// What it had to leave out is counted in `problems`, so the caller can say so in one log line.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Math.h"
#include "menu/Records.h"

namespace RideText {

// Parts sampled per sample, and vectors per sample (positions, then Euler angles).
inline constexpr int kParts = 5;
inline constexpr int kVectorsPerSample = 2 * kParts;

// What the reader keeps at most: some ten minutes of samples, and marks to match.
inline constexpr size_t kMaxSamples = 20000;
inline constexpr size_t kMaxMarks = 10000;
// No coordinate or angle of a ride lies beyond this; larger numbers are garbage.
inline constexpr float kMaxMagnitude = 1e6f;
// A mark's gap beyond this (seconds) ends the marks: nothing in a ride waits that long.
inline constexpr float kMaxMarkGap = 600;
// Nesting deeper than a ride text has (array, array, object) is refused before parsing.
inline constexpr int kMaxDepth = 8;

// The mark values the replay acts on: -1 (the opening mark; no trick), -9 (rider shown),
// -10 (rider hidden), and the rider's trick numbers 0 to 23.
bool KnownMark(int recordFun);

// --- writing ------------------------------------------------------------------------------------

// A float as the shortest text that reads back as the same float ("0", "-1.5", "123.45678").
// A value that is no number (it never should be) is written as 0, so the text stays JSON.
std::string Number(float value);

// The ride text of the recorded lists: positions and rotations hold five entries per sample,
// in step. Every sample and every mark is written (a ride's marks may outnumber its samples:
// a burst of trick changes within one sample); no marks give "[]" as element 0.
std::string Write(const std::vector<recordInput>& marks, const std::vector<engine::Vector3>& positions,
                  const std::vector<engine::Vector3>& rotations);

// The upload wrapper around a ride text: {"jsondata" :<text>,"mode" :0}.
std::string Wrap(std::string_view rideText);

// --- reading ------------------------------------------------------------------------------------

struct Sample {
    std::array<engine::Vector3, kParts> position;
    std::array<engine::Vector3, kParts> euler;
};

struct Problems {
    bool notARide = false;       // not an array, or element 1 missing or not an array
    bool marksMissing = false;   // element 0 missing or not an array
    size_t partialVectors = 0;   // vectors after the last whole sample, left out
    size_t badSampleAt = 0;      // index+1 of the first sample with a bad vector (0: none); it and all after are left out
    size_t samplesOverLimit = 0; // samples beyond kMaxSamples, left out
    size_t badMarks = 0;         // marks skipped: not an object, no number, unknown value
    size_t marksCut = 0;         // marks after a gap beyond kMaxMarkGap or beyond kMaxMarks, left out
    size_t negativeGaps = 0;     // negative gaps, played as 0

    bool any() const;
    // One line for the log ("3 vectors of a partial sample left out; ..."); empty when none.
    std::string Describe() const;
};

struct Ride {
    std::vector<recordInput> marks;
    std::vector<Sample> samples;
    Problems problems;
};

// Reads a parsed ride text. Never throws.
Ride Read(const nlohmann::json& rideText);
// The parsed text; nothing when it is not JSON or nests deeper than a ride text can.
std::optional<nlohmann::json> ParseJson(std::string_view text);
// Parses and reads; nothing when ParseJson gives nothing.
std::optional<Ride> Parse(std::string_view text);

}  // namespace RideText
