#pragma once
// A ride map's track: the ground line built from a list of features (flats, slopes, hills,
// table-top jumps, rollers), the checkpoints "checkpont1".."checkpont13" spread evenly over the
// map's length from the start line (the last one is the finish), and the scenery colours.
// Loaded from assets/tracks/<scene>.json.
#include <optional>
#include <string>
#include <vector>

#include "core/Core.h"

struct TrackTheme {
    engine::Color sky{0.53f, 0.74f, 0.92f, 1};
    engine::Color ground{0.36f, 0.27f, 0.18f, 1};
    engine::Color surface{0.30f, 0.62f, 0.25f, 1};
    engine::Color far{0.40f, 0.52f, 0.60f, 1};   // distant silhouettes
    engine::Color near{0.28f, 0.42f, 0.30f, 1};  // closer hills or buildings
    std::string backdrop = "hills";               // hills, dunes, city, peaks
    float friction = 1.0f;                        // ice maps ride on less grip
};

struct TrackData {
    std::string name;
    int mapLength = 2332;  // from the start line to the finish
    float startX = -92.5f;
    TrackTheme theme;
    std::vector<engine::Vector2> points;  // the ground line, left to right
    bool endless = false;                 // free roam: no checkpoint markers and no finish

    // Height of the ground at x (linear between points; the end heights beyond).
    float HeightAt(float x) const;
    float FinishX() const { return startX + static_cast<float>(mapLength); }
    // x of checkpoint n (1..13); 13 is the finish.
    float CheckpointX(int n) const { return startX + static_cast<float>(mapLength) * static_cast<float>(n) / 13.0f; }

    // Parses a track description; errors name the problem (the map is then not built).
    static std::optional<TrackData> Parse(const std::string& text, std::string* error = nullptr);
    static std::optional<TrackData> Load(const std::string& sceneName, std::string* error = nullptr);
};

// Builds the track's objects into the scene being built: "Ground" (tagged "Ground", with its
// collider and renderer), "CheckPoints" with the markers (trigger boxes tagged "Checkpoint", the
// last tagged "Finish"), the finish arch "FinishArch" over the last one, and the scenery. An
// endless track gets an empty "CheckPoints" and no arch.
// Returns the "CheckPoints" object.
engine::GameObject* BuildTrack(const TrackData& track);

// Height of a checkpoint marker's centre above the ground under it.
inline constexpr float kCheckpointRaise = 4;

// Moves the finish arch over a checkpoint that a ride made its finish.
void StandFinishArchAt(const engine::GameObject& checkpoint);
