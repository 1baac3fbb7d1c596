#pragma once
// The numbers behind the menu's ride launches: which map a story run opens, what each challenge
// series step sets, which map the second series' start control opens, the quick-ride maps, and
// whether the current bike may be ridden.
#include <optional>
#include <string>

struct BikeObject;

// The story map of run r: 0 and every fifth run "scene1"; the others alternate, with the
// harder maps from run 7 on and "scene6" once three steps of the second series are done.
std::string StoryMapFor(int runNo, int chopperSeriesCompleted);

// What GoToChallengeSeries sets for one challenge number (every field empty: nothing).
struct SeriesLaunch {
    std::optional<int> challengerScore;
    std::optional<int> challengingtStoppieScore;
    std::optional<int> beatCombo;
    bool resetCrashCount = false;
    std::optional<float> timerSeconds;
    std::optional<std::string> scene;  // opened at once; none: nothing, or the start control's
    int minChallengersBeaten = 0;      // below it the step is not unlocked
};
SeriesLaunch SeriesLaunchFor(int challengeID);

// The map the second series' start control opens for the mode; none for other modes. Mode 57
// is only for the small bikes (bike types 0 and 3): *needsSmallBike is set for it.
std::optional<std::string> SecondSeriesMapFor(int gameMode, bool* needsSmallBike = nullptr);
inline bool IsSmallBike(int bikeTypeNo) { return bikeTypeNo == 0 || bikeTypeNo == 3; }

// Quick ride: map choice 0, 1, 2; any other opens nothing.
std::optional<std::string> QuickMapFor(int scenLoadNo);

// A bike may be ridden while not worn out and not in service; a rented bike always.
bool RideAllowed(const BikeObject* bike, int rentedBike);
