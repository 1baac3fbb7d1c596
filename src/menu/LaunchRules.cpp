/*
 * Maps run, challenge and mode numbers to scenes and targets through plain switches, without
 * launching anything or keeping state. A second-series step takes two lookups: SeriesLaunchFor
 * gives its targets, SecondSeriesMapFor its map.
 */
#include "menu/LaunchRules.h"

#include "menu/Records.h"

// The remainder picks the slot and the run number the difficulty: run 2 gives "scene1" but run 7
// "scene3"; run 3 gives "scene2" but run 8 "scene4". Runs 4 and 9 depend on the series count,
// needing at least 3 for "scene6".
std::string StoryMapFor(int r, int chopperSeriesCompleted) {
    if (r == 0) return "scene1";
    switch (r % 5) {
        case 1: return "scene2";
        case 2: return r < 4 ? "scene1" : "scene3";
        case 3: return r < 4 ? "scene2" : "scene4";
        case 4: return chopperSeriesCompleted > 2 ? "scene6" : "scene1";
        default: return "scene1";
    }
}

namespace {
// A step of the second series: its targets, the crash count reset, and its timer; the map
// comes from the start control.
SeriesLaunch Second(std::optional<int> score, std::optional<int> stoppie, std::optional<int> combo,
                    std::optional<float> timer) {
    SeriesLaunch s;
    s.challengerScore = score;
    s.challengingtStoppieScore = stoppie;
    s.beatCombo = combo;
    s.resetCrashCount = true;
    s.timerSeconds = timer;
    return s;
}
constexpr std::nullopt_t none = std::nullopt;
}  // namespace

SeriesLaunch SeriesLaunchFor(int id) {
    SeriesLaunch s;
    switch (id) {
        // Falls through to share the timer and scene of 30, adding only the requirement of 13
        // beaten challengers.
        case 20: s.minChallengersBeaten = 13; [[fallthrough]];
        case 30:
            s.timerSeconds = 20;
            s.scene = "scene5";
            break;
        case 22:
            s.challengingtStoppieScore = 200;
            s.scene = "scene4";
            break;
        case 32:
            s.challengingtStoppieScore = 230;
            s.scene = "scene4";
            break;
        case 24:
            s.challengerScore = 50000;
            s.timerSeconds = 40;
            s.scene = "scene3";
            break;
        case 34:
            s.challengerScore = 100000;
            s.timerSeconds = 40;
            s.scene = "scene3";
            break;
        // Here the scene stays empty. Step 47 sets score 25000, stoppie 60, no combo and 40
        // seconds, and its map, "scene3", comes from SecondSeriesMapFor.
        case 47: s = Second(25000, 60, none, 40.0f); break;
        case 48: s = Second(20000, 40, 6, 40.0f); break;
        case 49: s = Second(10000, 10, none, 40.0f); break;
        case 50: s = Second(10000, none, 2, none); break;
        case 52: s = Second(none, 30, 4, 40.0f); break;
        case 55: s = Second(none, 100, 7, none); break;
        case 56: s = Second(none, 100, 9, none); break;
        case 57: s = Second(none, 70, 10, 60.0f); break;
        case 58: s = Second(none, 150, 11, 50.0f); break;
        default: break;
    }
    return s;
}

std::optional<std::string> SecondSeriesMapFor(int gameMode, bool* needsSmallBike) {
    // Written for every mode, so a true left from an earlier call is cleared.
    if (needsSmallBike) *needsSmallBike = gameMode == 57;
    switch (gameMode) {
        case 47: case 48: case 49: return "scene3";
        case 50: case 52: case 58: return "scene4";
        case 55: case 56: case 57: return "scene6";
        default: return std::nullopt;
    }
}

std::optional<std::string> QuickMapFor(int scenLoadNo) {
    switch (scenLoadNo) {
        case 0: return "scene1";
        case 1: return "scene2";
        case 2: return "scene3";
        default: return std::nullopt;
    }
}

// A rental is tested first, so it passes even with a null bike. Otherwise bikeHealth counts as
// wear: below 1 is rideable, 1 or more is not.
bool RideAllowed(const BikeObject* bike, int rentedBike) {
    if (rentedBike > 0) return true;
    return bike && bike->bikeHealth < 1 && !(bike->bikeServiceTime > 0);
}
