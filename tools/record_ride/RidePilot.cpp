/*
 * Steers the bike through a plan, one frame at a time, and logs the input so that the ride can be
 * repeated without the pilot. LoadPlan turns the file into steps; Before, called ahead of each
 * frame with rising frame numbers, finds the current step and picks keys and tilt from the bike's
 * pitch and speed. All input goes through SetKey and SetTilt, which pass on and log changes only.
 * Input sent past them would be absent from the timeline, and the replay would differ.
 */
#include "RidePilot.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "bike/Motorcycle_Controller.h"
#include "input/Input.h"

using engine::input::Key;

namespace {

// Must match the frame length the ride is run with, as step times are counted in frames.
constexpr double kFrame = 1.0 / 60.0;

float Clamp(float v) { return std::clamp(v, -1.0f, 1.0f); }

}  // namespace

// Parsing runs without exceptions, so a missing or malformed file ends in the error text. One bad
// step rejects the whole plan.
std::optional<RidePilot::Plan> RidePilot::LoadPlan(const std::string& file, std::string* error) {
    std::ifstream in(file);
    auto j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("steps") || !j["steps"].is_array()) {
        if (error) *error = file + ": not a plan ({\"steps\": [...]})";
        return std::nullopt;
    }
    Plan plan;
    for (const auto& s : j["steps"]) {
        Step step;
        bool known = false;
        // If a step names two manoeuvres, the later one in this list wins, along with its seconds.
        for (auto [name, kind] : {std::pair{"ride", Step::Kind::Ride}, std::pair{"wheelie", Step::Kind::Wheelie},
                                  std::pair{"stoppie", Step::Kind::Stoppie}, std::pair{"coast", Step::Kind::Coast}})
            if (s.contains(name) && s[name].is_number()) {
                step.kind = kind;
                step.seconds = s[name].get<double>();
                known = true;
            }
        if (!known) {
            if (error) *error = file + ": a step that is not ride, wheelie, stoppie or coast: " + s.dump();
            return std::nullopt;
        }
        step.pitch = s.value("pitch", step.kind == Step::Kind::Stoppie ? -30.0f : 60.0f);
        step.speed = s.value("speed", 18.0f);
        if (s.contains("to") && s["to"].is_number()) step.to = s["to"].get<float>();
        if (s.contains("keys"))
            for (const auto& k : s["keys"]) {
                auto key = k.is_array() && k.size() >= 2 && k[1].is_string() ? engine::input::KeyFromName(k[1].get<std::string>())
                                                                             : std::nullopt;
                if (!key || !k[0].is_number()) {
                    if (error) *error = file + ": a key press is [seconds, \"key\"]: " + k.dump();
                    return std::nullopt;
                }
                // [1.5, "j"] is held from 1.5 to 1.8 seconds into the step; a third number
                // replaces the 0.3.
                step.keys.push_back({k[0].get<double>(), *key, k.size() > 2 && k[2].is_number() ? k[2].get<double>() : 0.3});
            }
        plan.push_back(std::move(step));
    }
    return plan;
}

void RidePilot::SetKey(int frame, Key key, bool down) {
    bool& held = held_[static_cast<int>(key)];
    // Lets Before state the wanted keys every frame without filling the timeline.
    if (held == down) return;
    held = down;
    down ? engine::input::Input::PressKey(key) : engine::input::Input::ReleaseKey(key);
    timeline_.push_back({{"frame", frame}, {down ? "press" : "release", std::string(engine::input::KeyName(key))}});
}

void RidePilot::SetTilt(int frame, float tilt) {
    // Steps of a twentieth: the timeline stays short, and the rider's hand is no finer.
    tilt = std::round(Clamp(tilt) * 20) / 20;
    // Compared after rounding: 0.43 and 0.44 both become 0.45 and make one entry. tiltSet_ lets
    // the very first tilt through even when it is 0.
    if (tiltSet_ && tilt == tilt_) return;
    tiltSet_ = true;
    tilt_ = tilt;
    engine::input::Input::SetTilt(tilt);
    timeline_.push_back({{"frame", frame}, {"tilt", tilt}});
}

void RidePilot::Before(int frame, Motorcycle_Controller* mc) {
    const double now = frame * kFrame;
    if (!mc || !mc->body || !mc->isActiveAndEnabled()) {
        if (!tiltSet_) SetTilt(frame, 0);
        return;
    }
    // The plan's clock starts at the first frame with a live bike, not at frame 0.
    if (stepStart_ < 0) stepStart_ = now;
    const float x = mc->body->transform()->position().x;
    // A loop, so that steps of no length, or whose x is already passed, are skipped within one
    // frame.
    while (step_ < plan_.size() &&
           (now - stepStart_ >= plan_[step_].seconds || (plan_[step_].to && x >= *plan_[step_].to))) {
        // A step's keys are let go when it ends.
        for (const auto& k : plan_[step_].keys) SetKey(frame, k.key, false);
        ++step_;
        stepStart_ = now;
        wheelieUp_ = false;
        keyDown_.clear();
    }
    if (step_ >= plan_.size()) {
        SetKey(frame, Key::UpArrow, false);
        SetKey(frame, Key::Space, false);
        SetKey(frame, Key::DownArrow, false);
        SetTilt(frame, 0);
        return;
    }
    const Step& s = plan_[step_];
    const double t = now - stepStart_;
    // Angles run up to 360, so 350 becomes -10.
    const float p = mc->bodyZRot > 180 ? mc->bodyZRot - 360 : mc->bodyZRot;  // nose up positive
    const float rate = (p - lastPitch_) / static_cast<float>(kFrame);
    lastPitch_ = p;
    const bool airborne = !mc->onGround && !mc->frontWheelDown;
    const float speed = mc->body->velocity().x;

    // Level: in the air the nose is held a little up, on the ground kept off either wheel.
    auto level = [&](float want) {
        if (airborne) return Clamp((p - want) * 0.06f + rate * 0.01f);
        if (p > 12) return Clamp((p - 12) * 0.08f);
        if (p < -6) return Clamp((p + 6) * 0.1f);
        return 0.0f;
    };

    switch (s.kind) {
        case Step::Kind::Ride:
        case Step::Kind::Coast:
            SetKey(frame, Key::Space, false);
            // Well over the speed asked for, the rear brake brings it down (on the ground only).
            SetKey(frame, Key::DownArrow, s.kind == Step::Kind::Ride && !airborne && speed > s.speed + 2 && std::fabs(p) < 8);
            SetKey(frame, Key::UpArrow, s.kind == Step::Kind::Ride && speed < s.speed && p < 25);
            SetTilt(frame, level(4));
            break;
        case Step::Kind::Wheelie: {
            SetKey(frame, Key::Space, false);
            // Stays set until the step ends: for a pitch of 60 the full lean back stops above 48
            // and does not return on a later dip.
            if (p > s.pitch - 12) wheelieUp_ = true;
            if (!wheelieUp_) {
                SetKey(frame, Key::UpArrow, true);
                SetTilt(frame, -1);
                break;
            }
            // Held at the balance: lean back below it, forward above it, off the gas when over it
            // and the rear brake well over it (the tail must not drag on the ground).
            const float e = p - s.pitch;
            // For 60 degrees, the gas goes off at 64 and the brake comes on above 69.
            SetKey(frame, Key::UpArrow, e < 4);
            SetKey(frame, Key::DownArrow, e > 9);
            SetTilt(frame, Clamp(e * 0.1f + rate * 0.02f));
            break;
        }
        case Step::Kind::Stoppie: {
            SetKey(frame, Key::UpArrow, false);
            SetKey(frame, Key::DownArrow, false);
            const float e = p - s.pitch;  // positive: not far enough over
            // Almost at a stop, the brake is released and the bike levelled.
            if (speed < 1.5f) {
                SetKey(frame, Key::Space, false);
                SetTilt(frame, level(0));
                break;
            }
            SetKey(frame, Key::Space, e > -12);
            SetTilt(frame, Clamp(e * 0.08f - rate * 0.012f));
            break;
        }
    }

    if (keyDown_.size() != s.keys.size()) keyDown_.assign(s.keys.size(), false);
    for (size_t i = 0; i < s.keys.size(); ++i) {
        const auto& k = s.keys[i];
        const bool down = t >= k.at && t < k.at + k.hold;
        // Only changes are passed on. With two presses of one key in a step, the idle one would
        // otherwise release what the other holds.
        if (down != keyDown_[i]) {
            keyDown_[i] = down;
            SetKey(frame, k.key, down);
        }
    }
}

std::string RidePilot::Timeline() const {
    // One entry a line, so a diff of two timelines reads.
    std::string out = "[\n";
    // The last entry takes no comma, which keeps the text valid JSON; an empty timeline gives an
    // empty array.
    for (size_t i = 0; i < timeline_.size(); ++i) out += timeline_[i].dump() + (i + 1 < timeline_.size() ? ",\n" : "\n");
    return out + "]\n";
}
