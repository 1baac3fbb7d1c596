#pragma once
// A timeline of input for tests and headless runs. Each entry fires at a frame number or at a
// time in game seconds, both counted from the first frame after Input::Play (frame 0, time 0).
// Game seconds are the frame clock's: 1/60 s a frame headless and in a window given --input, and
// not slowed by the time scale (a paused ride's clock of 0 does not hold a timeline back).
// Entries may be listed in any order; those due in the same frame fire in the order listed, and
// an entry leaves the timeline once it has fired.
//
// As JSON, an array of objects with "frame" or "time" and one action:
//   {"frame": 10, "press": "space"}        {"time": 2.5, "release": "space"}
//   {"frame": 12, "tap": "escape"}          (pressed, let go one frame later)
//   {"frame": 20, "click": "PlayButton"}    (a UI widget clicked by its object name, as a tap on
//                                            its centre would: not when something covers it there,
//                                            which the log says)
//   {"frame": 30, "hold": "ThrottleButton"} {"frame": 90, "let_go": "ThrottleButton"}
//   {"frame": 40, "pointer_down": [640, 360], "id": 0}  also "pointer_move", "pointer_up"
//   {"frame": 50, "tilt": 0.8}              {"frame": 80, "tilt": null}   (back to the keys)
//   {"frame": 60, "type": "rider42"}        (typed text)
//   {"frame": 70, "gamepad_press": 2}       {"frame": 75, "gamepad_release": 2}
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/Math.h"
#include "input/Input.h"
#include "input/Key.h"

namespace engine::input {

class InputScript {
public:
    struct KeyAction {
        Key key;
        bool down;
    };
    struct TapAction {
        Key key;
    };
    struct PointerAction {
        PointerEvent::Type type;
        int id;
        Vector2 position;
    };
    struct TiltAction {
        std::optional<float> value;  // none: back to the keys
    };
    struct TextAction {
        std::string text;
    };
    struct GamepadAction {
        int button;
        bool down;
    };
    using Action = std::variant<KeyAction, TapAction, PointerAction, TiltAction, TextAction, GamepadAction, NamedAction>;

    struct Entry {
        int frame = -1;     // fires at this frame, or
        double time = -1;   // at this many game seconds
        Action action;
    };

    InputScript& At(int frame, Action a);
    InputScript& AtTime(double seconds, Action a);
    // Shorthands for tests.
    InputScript& Press(int frame, Key k) { return At(frame, KeyAction{k, true}); }
    InputScript& Release(int frame, Key k) { return At(frame, KeyAction{k, false}); }
    InputScript& Click(int frame, std::string name) {
        return At(frame, NamedAction{NamedAction::Kind::Click, std::move(name)});
    }

    const std::vector<Entry>& entries() const { return entries_; }
    bool empty() const { return entries_.empty(); }

    // Nothing on error; *error says which entry is wrong and why.
    static std::optional<InputScript> Parse(std::string_view json, std::string* error = nullptr);
    static std::optional<InputScript> LoadFile(const std::string& path, std::string* error = nullptr);

private:
    std::vector<Entry> entries_;
};

}  // namespace engine::input
