/*
 * Collects keyboard, pointer, gamepad, tilt, text and script input and presents it as state that
 * holds still for a whole frame. The Input functions that feed input in mostly queue events;
 * InputSystem::Update applies the queue once per frame, after clearing the last frame's edges and
 * lists, and the query functions read the result. An event pushed after Update has run is
 * therefore seen in the next frame. Recorded scripts go through the same queue, so they meet the
 * same rules as real input.
 */
#include "input/Input.h"

#include <algorithm>
#include <deque>
#include <array>
#include <cmath>
#include <optional>
#include <set>
#include <variant>

#include "core/Engine.h"
#include "core/Log.h"
#include "core/Time.h"
#include "input/InputScript.h"

namespace engine::input {

namespace {

constexpr int kKeys = static_cast<int>(Key::Count);
constexpr int kPadButtons = static_cast<int>(GamepadButton::Count);
constexpr int kPadAxes = static_cast<int>(GamepadAxis::Count);
constexpr float kAxisSensitivity = 3.0f;  // units a second towards the pressed direction
constexpr float kAxisGravity = 3.0f;      // units a second back to rest
constexpr float kTiltRate = 4.0f;         // keys tilt the "phone" to full in a quarter second
// Smaller stick readings count as rest. Readings from 0.19 up pass through unscaled, so the output
// jumps from 0 to 0.19 at the edge.
constexpr float kStickDeadZone = 0.19f;

struct KeyEvent { Key key; bool down; };
struct MouseButtonEvent { int button; bool down; Vector2 position; };
struct ScrollEvent { float dy; };
struct TextEvent { std::string text; };
struct PadButtonEvent { int button; bool down; };
struct PadAxisEvent { GamepadAxis axis; float value; };
struct PadConnectEvent { bool connected; };
// An empty value removes the tilt override and hands tilt back to the keys and the stick.
struct TiltEvent { std::optional<float> value; };
struct ReleaseAllEvent {};
using Pending = std::variant<KeyEvent, PointerEvent, MouseButtonEvent, ScrollEvent, TextEvent, PadButtonEvent,
                             PadAxisEvent, PadConnectEvent, TiltEvent, NamedAction, ReleaseAllEvent>;

// A pointer that is down, or that went up during this frame. The flags and the previous position
// describe the current frame only and are reset by Update.
struct Pointer {
    int id;
    Vector2 position, previous;
    bool began = false, ended = false, moved = false;
};

// Moves a key axis towards its target without overshooting. With dt 0.1 the step is 0.3: a value
// of 0.5 with target -1 first drops to 0 and ends at -0.3, while 0.2 with target 0 ends at exactly
// 0.
float Smooth(float value, float target, float dt) {
    if (target != 0) {
        if (value != 0 && (value > 0) != (target > 0)) value = 0;  // reversal snaps through zero
        return Mathf::MoveTowards(value, target, kAxisSensitivity * dt);
    }
    return Mathf::MoveTowards(value, 0, kAxisGravity * dt);
}

// Picks the value further from zero, sign kept; a tie goes to the first argument.
float Stronger(float a, float b) { return std::fabs(a) >= std::fabs(b) ? a : b; }

}  // namespace

// Holds all input state and is the one place that changes it. Update must run before the frame's
// queries, otherwise they still show the previous frame.
class InputSystem : public System {
public:
    void BeginFrame() override { Update(); }

    void Update() {
        int64_t frame = Engine::Get().clock.frameCount;
        // BeginFrame and Input::Update can both arrive here in one frame. Without this test the
        // second call would wipe the edges set by the first. The start value -1 lets frame 0
        // through.
        if (frame == lastFrame_) return;
        lastFrame_ = frame;
        // The pump runs before the queue is taken below, so what it pushes counts for this same
        // frame.
        if (pump_) pump_();

        keysDown_.fill(false);
        keysUp_.fill(false);
        mouseDown_.fill(false);
        mouseUp_.fill(false);
        padDown_.fill(false);
        padUp_.fill(false);
        text_.clear();
        scroll_ = 0;
        events_.clear();
        named_.clear();
        // A released pointer is kept for the frame in which it ended, so that GetTouch can report
        // Ended, and is dropped at the next update.
        std::erase_if(pointers_, [](const Pointer& p) { return p.ended; });
        for (auto& p : pointers_) {
            p.previous = p.position;
            p.began = p.moved = false;
        }

        // Script events are appended behind those already queued, so they are applied last. This
        // must come before the swap, or they would arrive a frame late.
        RunScript();
        std::vector<Pending> pending;
        // The loop walks a local list, so a push made meanwhile cannot disturb it and would wait
        // for the next frame.
        pending.swap(pending_);
        for (auto& e : pending) std::visit([this](auto& ev) { Apply(ev); }, e);

        // After a long stall an axis still moves by at most 0.3 and the key tilt by at most 0.4 in
        // one frame.
        float dt = std::min(Time::unscaledDeltaTime(), 0.1f);
        horizontal_ = Smooth(horizontal_, RawKeys(Key::RightArrow, Key::D, Key::LeftArrow, Key::A), dt);
        vertical_ = Smooth(vertical_, RawKeys(Key::UpArrow, Key::W, Key::DownArrow, Key::S), dt);
        // Adds E and Q to the horizontal keys. Opposite keys held together cancel to 0.
        float tiltTarget = static_cast<float>((keys_[I(Key::E)] || keys_[I(Key::RightArrow)] || keys_[I(Key::D)]) -
                                              (keys_[I(Key::Q)] || keys_[I(Key::LeftArrow)] || keys_[I(Key::A)]));
        tiltKeys_ = Mathf::MoveTowards(tiltKeys_, tiltTarget, kTiltRate * dt);
    }

    template <class T>
    void Push(T&& e) { pending_.emplace_back(std::forward<T>(e)); }

    static int I(Key k) { return static_cast<int>(k); }
    // Gives -1, 0 or 1. Two keys for the same direction count once, and opposite directions
    // cancel.
    float RawKeys(Key pos1, Key pos2, Key neg1, Key neg2) const {
        return static_cast<float>((keys_[I(pos1)] || keys_[I(pos2)]) - (keys_[I(neg1)] || keys_[I(neg2)]));
    }
    // Reads 0 while no controller is connected, whatever value the axis last had.
    float Stick(GamepadAxis a) const {
        float v = padConnected_ ? padAxes_[static_cast<int>(a)] : 0.0f;
        return std::fabs(v) < kStickDeadZone ? 0.0f : v;
    }
    float PadDpad(GamepadButton pos, GamepadButton neg) const {
        return static_cast<float>(padButtons_[static_cast<int>(pos)] - padButtons_[static_cast<int>(neg)]);
    }

    void Apply(const KeyEvent& e) {
        int k = I(e.key);
        // Index 0 is refused, so slot 0 stays false; KeyIndex relies on this to answer for keys
        // out of range.
        if (k <= 0 || k >= kKeys) return;
        // Edges come from a change of state, so a repeated down from the keyboard raises no second
        // edge. A press and release within one frame sets both edges and leaves the key up, so
        // GetKey alone would miss it.
        if (e.down && !keys_[k]) keysDown_[k] = true;
        if (!e.down && keys_[k]) keysUp_[k] = true;
        keys_[k] = e.down;
    }
    void Apply(const PointerEvent& e) {
        // Pointer 0 doubles as the mouse, and its position is taken even from events that are
        // dropped further down.
        if (e.id == 0) mousePosition_ = e.position;
        auto it = std::find_if(pointers_.begin(), pointers_.end(), [&](const Pointer& p) { return p.id == e.id; });
        switch (e.type) {
            case PointerEvent::Type::Down: {
                if (it != pointers_.end() && !it->ended) return;  // already down
                bool othersDown = std::any_of(pointers_.begin(), pointers_.end(), [](const Pointer& p) { return !p.ended; });
                // With multi-touch off, a further finger is remembered as ignored, so that its
                // moves and its release are swallowed too instead of reaching listeners without a
                // matching down.
                if (!multiTouch_ && othersDown) {
                    ignored_.insert(e.id);
                    return;
                }
                // The same id was released earlier in this frame. Its old entry gives way to the
                // new press, so an id appears once in the list; the event list still holds both
                // steps.
                if (it != pointers_.end()) pointers_.erase(it);
                pointers_.push_back(Pointer{e.id, e.position, e.position, true});
                if (e.id == 0) SetMouse(0, true);
                break;
            }
            case PointerEvent::Type::Move:
                if (ignored_.count(e.id)) return;
                if (it != pointers_.end() && !it->ended) {
                    // Stays true once set, so a pointer that moves away and back within one frame
                    // still counts as moved.
                    it->moved = it->moved || !(it->position == e.position);
                    it->position = e.position;
                } else if (e.id != 0) {
                    return;  // a finger that is not down has no position
                }
                break;
            case PointerEvent::Type::Up:
                // The erase both detects an ignored pointer and forgets it, so the next press with
                // that id is judged afresh.
                if (ignored_.erase(e.id)) return;
                if (it == pointers_.end() || it->ended) return;
                it->position = e.position;
                it->ended = true;
                if (e.id == 0) SetMouse(0, false);
                break;
        }
        // Reached only by accepted events; duplicates, ignored fingers and unmatched releases have
        // returned before this point.
        events_.push_back(e);
    }
    void Apply(const MouseButtonEvent& e) {
        // The left button becomes pointer 0, so a click also shows up as a touch and as a pointer
        // event. The pointer code then sets the state of button 0.
        if (e.button == 0) {
            Apply(PointerEvent{e.down ? PointerEvent::Type::Down : PointerEvent::Type::Up, 0, e.position});
            return;
        }
        if (e.button < 0 || e.button > 2) return;
        mousePosition_ = e.position;
        SetMouse(e.button, e.down);
    }
    // Expects an index from 0 to 2; the callers check or fix it beforehand.
    void SetMouse(int b, bool down) {
        if (down && !mouse_[b]) mouseDown_[b] = true;
        if (!down && mouse_[b]) mouseUp_[b] = true;
        mouse_[b] = down;
    }
    void Apply(const ScrollEvent& e) { scroll_ += e.dy; }
    void Apply(const TextEvent& e) { text_ += e.text; }
    void Apply(const PadButtonEvent& e) {
        if (e.button < 0 || e.button >= kPadButtons) return;
        if (e.down && !padButtons_[e.button]) padDown_[e.button] = true;
        if (!e.down && padButtons_[e.button]) padUp_[e.button] = true;
        padButtons_[e.button] = e.down;
    }
    void Apply(const PadAxisEvent& e) {
        int a = static_cast<int>(e.axis);
        // Values are clamped to -1..1 here, so the readers need not check them.
        if (a >= 0 && a < kPadAxes) padAxes_[a] = std::clamp(e.value, -1.0f, 1.0f);
    }
    void Apply(const PadConnectEvent& e) {
        padConnected_ = e.connected;
        if (!e.connected) {
            // Releasing through Apply raises the up edges for held buttons, so code waiting for a
            // release is not left hanging when the controller goes away.
            for (int b = 0; b < kPadButtons; ++b) Apply(PadButtonEvent{b, false});
            padAxes_.fill(0);
        }
    }
    void Apply(const TiltEvent& e) { tiltOverride_ = e.value; }
    void Apply(const NamedAction& e) { named_.push_back(e); }
    void Apply(const ReleaseAllEvent&) {
        for (int k = 1; k < kKeys; ++k) Apply(KeyEvent{static_cast<Key>(k), false});
        // Starts at button 1, because button 0 is released along with pointer 0 below.
        for (int b = 1; b < 3; ++b) SetMouse(b, false);
        // Up only marks an entry as ended and does not resize the list, so the loop may keep
        // walking it. Each release also reaches the event list at the pointer's last position.
        for (auto p : pointers_)
            if (!p.ended) Apply(PointerEvent{PointerEvent::Type::Up, p.id, p.position});
        ignored_.clear();
        for (int b = 0; b < kPadButtons; ++b) Apply(PadButtonEvent{b, false});
    }

    // Replaces any script still running. The queues hold indexes into the script's entries, so
    // they stay meaningful only as long as script_ keeps this script.
    void Play(InputScript s) {
        script_ = std::move(s);
        // Two queues in firing order, one by frame and one by time; an entry leaves its queue as
        // it fires, so each frame looks only at the entries due next.
        const auto& entries = script_->entries();
        std::vector<size_t> byFrame, byTime;
        for (size_t i = 0; i < entries.size(); ++i) {
            // An entry with a frame of 0 or more goes by frame even if it also has a time. One
            // with both negative enters neither queue and does not fire.
            if (entries[i].frame >= 0) byFrame.push_back(i);
            else if (entries[i].time >= 0) byTime.push_back(i);
        }
        // The sort is stable, so entries with equal keys keep their order in the script.
        std::stable_sort(byFrame.begin(), byFrame.end(), [&](size_t a, size_t b) { return entries[a].frame < entries[b].frame; });
        std::stable_sort(byTime.begin(), byTime.end(), [&](size_t a, size_t b) { return entries[a].time < entries[b].time; });
        byFrame_.assign(byFrame.begin(), byFrame.end());
        byTime_.assign(byTime.begin(), byTime.end());
        scriptStarted_ = false;
        tapReleases_.clear();
    }
    size_t scriptEntriesLeft() const { return byFrame_.size() + byTime_.size(); }

    void RunScript() {
        if (!script_) return;
        // Frame 0 and time 0 are the first update after Play, not the moment Play was called.
        // After that the script counts updates, independent of the clock's own frame number.
        if (!scriptStarted_) {
            scriptStarted_ = true;
            scriptFrame_ = 0;
            scriptStart_ = Time::unscaledTimeAsDouble();
        } else {
            ++scriptFrame_;
        }
        // The tiny addition keeps rounding from pushing an entry due exactly now into the next
        // frame.
        double t = Time::unscaledTimeAsDouble() - scriptStart_ + 1e-9;
        // Releases are queued before this frame's new entries. A key tapped at frames 5 and 6 thus
        // goes down at 5, then up and down again at 6, and both presses raise an edge.
        for (auto it = tapReleases_.begin(); it != tapReleases_.end();) {
            if (it->first <= scriptFrame_) {
                Push(KeyEvent{it->second, false});
                it = tapReleases_.erase(it);
            } else {
                ++it;
            }
        }
        const auto& entries = script_->entries();
        // Entries due in the same frame fire in the order the timeline lists them.
        std::vector<size_t> due;
        // Uses <= so that entries whose moment was passed during a slow frame still fire, all
        // together in the next update.
        while (!byFrame_.empty() && entries[byFrame_.front()].frame <= scriptFrame_) {
            due.push_back(byFrame_.front());
            byFrame_.pop_front();
        }
        while (!byTime_.empty() && entries[byTime_.front()].time <= t) {
            due.push_back(byTime_.front());
            byTime_.pop_front();
        }
        // The indexes follow the script's own order. If entry 5 is due by frame and entry 2 by
        // time, entry 2 fires first.
        std::sort(due.begin(), due.end());
        for (size_t i : due) std::visit([this](const auto& a) { Fire(a); }, entries[i].action);
        // A script ending in a tap lives one frame longer to deliver the release. The reset comes
        // last, because the entries used above belong to the script.
        if (byFrame_.empty() && byTime_.empty() && tapReleases_.empty()) script_.reset();
    }
    void Fire(const InputScript::KeyAction& a) { Push(KeyEvent{a.key, a.down}); }
    void Fire(const InputScript::TapAction& a) {
        Push(KeyEvent{a.key, true});
        // Holding the key until the next script frame lets GetKey see the tap as well as the
        // edges.
        tapReleases_.emplace_back(scriptFrame_ + 1, a.key);
    }
    void Fire(const InputScript::PointerAction& a) { Push(PointerEvent{a.type, a.id, a.position}); }
    void Fire(const InputScript::TiltAction& a) { Push(TiltEvent{a.value}); }
    void Fire(const InputScript::TextAction& a) { Push(TextEvent{a.text}); }
    void Fire(const InputScript::GamepadAction& a) {
        // Set directly instead of through the queue, so the controller counts as connected before
        // its button event is applied.
        padConnected_ = true;  // a scripted controller is a connected one
        Push(PadButtonEvent{a.button, a.down});
    }
    void Fire(const NamedAction& a) { Push(a); }

    void WarnOnce(std::string_view what, std::string_view name) {
        std::string key = std::string(what) + ":" + std::string(name);
        // Queries may run every frame, so insert's result limits the log to one warning for each
        // kind and name.
        if (warned_.insert(key).second) log::Warn("input: no {} named '{}'", what, name);
    }

    // State (read by the facade).
    std::array<bool, kKeys> keys_{}, keysDown_{}, keysUp_{};
    // The down and up arrays mark changes within the current frame; the first array holds the
    // lasting state. The keys and pad buttons follow the same scheme.
    std::array<bool, 3> mouse_{}, mouseDown_{}, mouseUp_{};
    std::array<bool, kPadButtons> padButtons_{}, padDown_{}, padUp_{};
    std::array<float, kPadAxes> padAxes_{};
    bool padConnected_ = false;
    Vector2 mousePosition_;
    float scroll_ = 0;
    std::string text_;
    std::vector<Pointer> pointers_;
    // Ids of fingers pressed while multi-touch was off and another pointer was down, kept until
    // their release.
    std::set<int> ignored_;
    bool multiTouch_ = true;
    std::vector<PointerEvent> events_;
    std::vector<NamedAction> named_;
    float horizontal_ = 0, vertical_ = 0, tiltKeys_ = 0;
    std::optional<float> tiltOverride_;
    std::function<void()> pump_;

private:
    int64_t lastFrame_ = -1;
    std::vector<Pending> pending_;
    std::optional<InputScript> script_;
    std::deque<size_t> byFrame_, byTime_;  // entries not fired yet, in firing order
    bool scriptStarted_ = false;
    int scriptFrame_ = 0;
    double scriptStart_ = 0;
    // Script frame at which each tapped key goes up again, with the key.
    std::vector<std::pair<int, Key>> tapReleases_;
    std::set<std::string> warned_;

public:
    bool scriptRunning() const { return script_.has_value(); }
};

namespace {

// Adds the system on first use, so any Input function may be called without prior setup.
InputSystem& S() {
    auto& eng = Engine::Get();
    if (auto* s = eng.GetSystem<InputSystem>()) return *s;
    return *eng.AddSystem<InputSystem>();
}

// Maps a key out of range to slot 0, which reads as not pressed.
int KeyIndex(Key k) {
    int i = static_cast<int>(k);
    return (i > 0 && i < kKeys) ? i : 0;
}

bool IsJump(std::string_view n) { return n == "Jump"; }

}  // namespace

bool Input::GetKey(Key key) { return S().keys_[KeyIndex(key)]; }
bool Input::GetKeyDown(Key key) { return S().keysDown_[KeyIndex(key)]; }
bool Input::GetKeyUp(Key key) { return S().keysUp_[KeyIndex(key)]; }
bool Input::anyKey() {
    auto& s = S();
    // Skips the unused slot 0. Of the mouse buttons only 0 and 1 count here; button 2 does not.
    return std::any_of(s.keys_.begin() + 1, s.keys_.end(), [](bool b) { return b; }) || s.mouse_[0] || s.mouse_[1];
}
bool Input::anyKeyDown() {
    auto& s = S();
    return std::any_of(s.keysDown_.begin() + 1, s.keysDown_.end(), [](bool b) { return b; }) || s.mouseDown_[0] ||
           s.mouseDown_[1];
}
// Treats Escape and the controller's Back button alike.
bool Input::backKeyDown() {
    auto& s = S();
    return s.keysDown_[KeyIndex(Key::Escape)] || s.padDown_[static_cast<int>(GamepadButton::Back)];
}

// Only the keyboard part is smoothed; stick and d-pad act at once. The strongest source wins
// rather than the sum, so keys at 0.4 and a stick at -0.7 give -0.7.
float Input::GetAxis(std::string_view name) {
    auto& s = S();
    if (name == "Horizontal")
        return Stronger(Stronger(s.horizontal_, s.Stick(GamepadAxis::LeftX)),
                        s.PadDpad(GamepadButton::DpadRight, GamepadButton::DpadLeft));
    // The stick's vertical axis is negated, so a negative reading counts as up, in line with the
    // up keys.
    if (name == "Vertical")
        return Stronger(Stronger(s.vertical_, -s.Stick(GamepadAxis::LeftY)),
                        s.PadDpad(GamepadButton::DpadUp, GamepadButton::DpadDown));
    s.WarnOnce("axis", name);
    return 0;
}

// Like GetAxis, but the keys jump straight to -1, 0 or 1. The stick's dead zone applies here too.
float Input::GetAxisRaw(std::string_view name) {
    auto& s = S();
    if (name == "Horizontal")
        return Stronger(Stronger(s.RawKeys(Key::RightArrow, Key::D, Key::LeftArrow, Key::A), s.Stick(GamepadAxis::LeftX)),
                        s.PadDpad(GamepadButton::DpadRight, GamepadButton::DpadLeft));
    if (name == "Vertical")
        return Stronger(Stronger(s.RawKeys(Key::UpArrow, Key::W, Key::DownArrow, Key::S), -s.Stick(GamepadAxis::LeftY)),
                        s.PadDpad(GamepadButton::DpadUp, GamepadButton::DpadDown));
    s.WarnOnce("axis", name);
    return 0;
}

bool Input::GetButton(std::string_view name) {
    auto& s = S();
    if (IsJump(name)) return s.keys_[KeyIndex(Key::Space)] || s.padButtons_[static_cast<int>(GamepadButton::North)];
    s.WarnOnce("button", name);
    return false;
}
bool Input::GetButtonDown(std::string_view name) {
    auto& s = S();
    if (IsJump(name)) return s.keysDown_[KeyIndex(Key::Space)] || s.padDown_[static_cast<int>(GamepadButton::North)];
    s.WarnOnce("button", name);
    return false;
}
bool Input::GetButtonUp(std::string_view name) {
    auto& s = S();
    if (IsJump(name)) return s.keysUp_[KeyIndex(Key::Space)] || s.padUp_[static_cast<int>(GamepadButton::North)];
    s.WarnOnce("button", name);
    return false;
}

// The range test comes first, so a bad index answers false without touching the arrays.
bool Input::GetMouseButton(int b) { return b >= 0 && b < 3 && S().mouse_[b]; }
bool Input::GetMouseButtonDown(int b) { return b >= 0 && b < 3 && S().mouseDown_[b]; }
bool Input::GetMouseButtonUp(int b) { return b >= 0 && b < 3 && S().mouseUp_[b]; }
Vector2 Input::mousePosition() { return S().mousePosition_; }
float Input::mouseScrollDelta() { return S().scroll_; }

int Input::touchCount() { return static_cast<int>(S().pointers_.size()); }
Touch Input::GetTouch(int index) {
    auto& s = S();
    if (index < 0 || index >= static_cast<int>(s.pointers_.size())) return {};
    const auto& p = s.pointers_[index];
    // The order of these tests matters: a pointer that went down and up within one frame reports
    // Ended, not Began, and one that began and moved reports Began.
    TouchPhase phase = p.ended ? TouchPhase::Ended
                       : p.began ? TouchPhase::Began
                       : p.moved ? TouchPhase::Moved
                                 : TouchPhase::Stationary;
    // The delta covers this frame only. For a new pointer it starts from the press position, so it
    // is zero unless the pointer also moved in the same frame.
    return Touch{p.id, p.position, p.position - p.previous, phase};
}
bool Input::multiTouchEnabled() { return S().multiTouch_; }
// Takes effect at once, not through the queue. Pointers already down stay down; only later presses
// are judged by it.
void Input::SetMultiTouchEnabled(bool on) { S().multiTouch_ = on; }

Vector3 Input::acceleration() {
    auto& s = S();
    // An override of 0 still counts as one and holds the device level, even while tilt keys are
    // pressed.
    float x = s.tiltOverride_ ? *s.tiltOverride_ : Stronger(s.tiltKeys_, s.Stick(GamepadAxis::LeftX));
    return {x, 0, -1};
}

bool Input::gamepadConnected() { return S().padConnected_; }
bool Input::GetGamepadButton(int b) { return b >= 0 && b < kPadButtons && S().padButtons_[b]; }
bool Input::GetGamepadButtonDown(int b) { return b >= 0 && b < kPadButtons && S().padDown_[b]; }
bool Input::GetGamepadButtonUp(int b) { return b >= 0 && b < kPadButtons && S().padUp_[b]; }
// Gives the stored value without the dead zone and without asking whether a controller is
// connected.
float Input::GetGamepadAxis(GamepadAxis a) {
    int i = static_cast<int>(a);
    return i >= 0 && i < kPadAxes ? S().padAxes_[i] : 0.0f;
}

// The returned reference shows the current frame's text; the next update clears it, so copy what
// must last longer.
const std::string& Input::inputString() { return S().text_; }
bool Input::isEditor() { return Application::isEditor; }

// These calls only queue an event: GetKey right after PressKey still gives the old state until the
// next update.
void Input::PressKey(Key key) { S().Push(KeyEvent{key, true}); }
void Input::ReleaseKey(Key key) { S().Push(KeyEvent{key, false}); }
void Input::PointerDown(int id, Vector2 p) { S().Push(PointerEvent{PointerEvent::Type::Down, id, p}); }
void Input::PointerMove(int id, Vector2 p) { S().Push(PointerEvent{PointerEvent::Type::Move, id, p}); }
void Input::PointerUp(int id, Vector2 p) { S().Push(PointerEvent{PointerEvent::Type::Up, id, p}); }
void Input::MouseButton(int button, bool down, Vector2 p) { S().Push(MouseButtonEvent{button, down, p}); }
void Input::Scroll(float dy) { S().Push(ScrollEvent{dy}); }
void Input::TypeText(std::string utf8) { S().Push(TextEvent{std::move(utf8)}); }
// Clamped before queuing, so acceleration's x stays within -1..1 for a set tilt.
void Input::SetTilt(float x) { S().Push(TiltEvent{std::clamp(x, -1.0f, 1.0f)}); }
void Input::ClearTilt() { S().Push(TiltEvent{std::nullopt}); }
void Input::SetGamepadConnected(bool c) { S().Push(PadConnectEvent{c}); }
void Input::GamepadButtonEvent(int b, bool down) { S().Push(PadButtonEvent{b, down}); }
void Input::GamepadAxisEvent(GamepadAxis a, float v) { S().Push(PadAxisEvent{a, v}); }
void Input::RequestNamedAction(NamedAction a) { S().Push(std::move(a)); }
void Input::ReleaseAll() { S().Push(ReleaseAllEvent{}); }

void Input::Play(InputScript script) { S().Play(std::move(script)); }
bool Input::scriptRunning() { return S().scriptRunning(); }
// Does not count a tap's pending release, so this can be 0 while scriptRunning is still true.
size_t Input::scriptEntriesLeft() { return S().scriptEntriesLeft(); }

// Replaces the earlier pump; an empty function turns pumping off.
void Input::SetEventPump(std::function<void()> pump) { S().pump_ = std::move(pump); }
void Input::Update() { S().Update(); }
// Both lists are emptied and refilled by each new frame's update, so references into them should
// not be kept across frames.
const std::vector<PointerEvent>& Input::pointerEvents() { return S().events_; }
const std::vector<NamedAction>& Input::namedActions() { return S().named_; }

}  // namespace engine::input
