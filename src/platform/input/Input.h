#pragma once
// What the game reads of the player's hands: keys, the named axes and buttons, the pointer and
// touches, the tilt (a phone's accelerometer, played here with keys or a stick), a game
// controller and typed text.
//
// Sources (the window's SDL events, tests, a scripted timeline) feed events at any time; they
// take effect at the start of the next frame, when the frame loop's input step runs Update().
// So a key pressed between two frames reads as "down this frame" for exactly the next frame,
// and a press and release between the same two frames still shows both edges.
//
// Bindings: "Horizontal" = right/D minus left/A (and the left stick), "Vertical" = up/W minus
// down/S (and the left stick), both smoothed like a game axis (3 units a second towards the
// keys, snapping through zero on reversal); "Jump" = space or the north pad button. The back
// key is Escape (or the controller's back button). The tilt is Q/E or the arrow/A/D keys ramped
// to -1..1, or the left stick, unless a script set it. The mouse is pointer 0.
// Pointer positions are window pixels with the origin at the top left, y growing downwards.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Math.h"
#include "input/Key.h"

namespace engine::input {

class InputScript;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Stationary;
};

// One pointer event of this frame, in arrival order (the UI replays them so quick taps count).
struct PointerEvent {
    enum class Type { Down, Move, Up } type;
    int id;
    Vector2 position;
};

// Something a script asks the UI to do to a widget named by its object: a click, or pressing
// and letting go of an on-screen touch button.
struct NamedAction {
    enum class Kind { Click, Press, Release } kind;
    std::string target;
};

class Input {
public:
    // --- reading ------------------------------------------------------------------------
    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    static bool anyKey();
    static bool anyKeyDown();
    // The device back key went down this frame.
    static bool backKeyDown();

    // "Horizontal", "Vertical"; 0 (and one log line) for other names.
    static float GetAxis(std::string_view name);
    // Without smoothing: -1, 0 or 1 from keys, or the stick's value.
    static float GetAxisRaw(std::string_view name);
    // "Jump"; false (and one log line) for other names.
    static bool GetButton(std::string_view name);
    static bool GetButtonDown(std::string_view name);
    static bool GetButtonUp(std::string_view name);

    // 0 left (the primary pointer), 1 right, 2 middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mousePosition();
    static float mouseScrollDelta();

    // Pressed pointers: the mouse while its left button is held (finger 0) and touch fingers.
    // With multi-touch off only the first pressed pointer counts.
    static int touchCount();
    static Touch GetTouch(int index);
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool on);

    // The device's acceleration; x is the tilt (-1 back .. 1 forward), z is -1 (lying flat).
    static Vector3 acceleration();

    static bool gamepadConnected();
    static bool GetGamepadButton(int button);
    static bool GetGamepadButtonDown(int button);
    static bool GetGamepadButtonUp(int button);
    static float GetGamepadAxis(GamepadAxis axis);

    // UTF-8 text typed this frame.
    static const std::string& inputString();
    // The game runs as in its development editor: keyboard controls (settings key "editor").
    static bool isEditor();

    // --- feeding (window, tests, scripts); applied at the next Update ----------------------
    static void PressKey(Key key);
    static void ReleaseKey(Key key);
    static void PointerDown(int id, Vector2 position);
    static void PointerMove(int id, Vector2 position);
    static void PointerUp(int id, Vector2 position);
    static void MouseButton(int button, bool down, Vector2 position);
    static void Scroll(float dy);
    static void TypeText(std::string utf8);
    // A tilt that holds until ClearTilt (scripts, a real accelerometer).
    static void SetTilt(float x);
    static void ClearTilt();
    static void SetGamepadConnected(bool connected);
    static void GamepadButtonEvent(int button, bool down);
    static void GamepadAxisEvent(GamepadAxis axis, float value);
    static void RequestNamedAction(NamedAction action);
    // Lets go of every key, button and pointer (focus lost).
    static void ReleaseAll();

    // Plays a timeline of input from the next frame on (replaces a running one).
    static void Play(InputScript script);
    static bool scriptRunning();
    // Entries of the running timeline that have not fired yet.
    static size_t scriptEntriesLeft();

    // --- frame loop and UI ------------------------------------------------------------------
    // Called by the window so that the events of this frame arrive before Update reads them.
    static void SetEventPump(std::function<void()> pump);
    // Once per frame from a system's BeginFrame; later calls in the same frame do nothing.
    static void Update();
    static const std::vector<PointerEvent>& pointerEvents();
    static const std::vector<NamedAction>& namedActions();
};

}  // namespace engine::input
