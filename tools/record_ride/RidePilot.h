#pragma once
// The pilot of kestrine-record: rides a plan of manoeuvres by watching the bike's pitch, as a
// skilled rider does with the keys and the tilt, and writes down every input it gave as a
// timeline of input, which then remakes the same ride on its own.
//
// A plan is a JSON object {"steps": [...]}, each step one of
//   {"ride": S, "speed": V, "to": X}            S seconds on the throttle, up to V m/s (default 18),
//                                               level on the ground and in the air; with "to", until
//                                               the bike is past x = X (S then is the longest it takes)
//   {"wheelie": S, "pitch": P}                  up on the rear wheel and held about P degrees
//   {"stoppie": S, "pitch": P}                  on the front wheel (P negative), throttle off
//   {"coast": S}                                neither throttle nor brakes, kept level
// and any step may carry "keys": [[T, "j"], ...]: a trick key pressed T seconds into the step
// and held "hold" seconds (default 0.3).
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "input/Key.h"

class Motorcycle_Controller;

class RidePilot {
public:
    struct KeyPress {
        double at = 0;
        engine::input::Key key{};
        double hold = 0.3;
    };
    struct Step {
        enum class Kind { Ride, Wheelie, Stoppie, Coast } kind = Kind::Ride;
        double seconds = 1;
        float pitch = 0;
        float speed = 18;
        std::optional<float> to;  // the step ends past this x
        std::vector<KeyPress> keys;
    };
    using Plan = std::vector<Step>;

    static std::optional<Plan> LoadPlan(const std::string& file, std::string* error);

    explicit RidePilot(Plan plan) : plan_(std::move(plan)) {}

    // Gives the input of frame `frame` (counted from the scene's first frame), before it runs.
    void Before(int frame, Motorcycle_Controller* mc);
    // The input given so far, as a timeline.
    std::string Timeline() const;

private:
    void SetKey(int frame, engine::input::Key key, bool down);
    void SetTilt(int frame, float tilt);

    Plan plan_;
    size_t step_ = 0;
    double stepStart_ = -1;  // seconds
    float lastPitch_ = 0;
    bool wheelieUp_ = false;
    std::vector<bool> keyDown_;  // of the current step's keys
    bool held_[512]{};
    float tilt_ = 0;
    bool tiltSet_ = false;
    nlohmann::json timeline_ = nlohmann::json::array();
};
