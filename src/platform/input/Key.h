#pragma once
// Keyboard keys the game reads, independent of SDL so that tests and scripts can name them.
#include <optional>
#include <string_view>

namespace engine::input {

enum class Key : int {
    None = 0,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Space, Return, Escape, Backspace, Tab, Delete, Insert, Home, End, PageUp, PageDown,
    LeftArrow, RightArrow, UpArrow, DownArrow,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Count
};

// Lower-case names: "a", "0", "space", "return", "escape", "left", "up", "f1", "leftshift"...
std::string_view KeyName(Key key);
// Case-insensitive; also accepts "enter", "esc", "leftarrow" style aliases.
std::optional<Key> KeyFromName(std::string_view name);

// Buttons of a game controller, numbered as SDL numbers them (0 south, 1 east, 2 west, 3 north).
enum class GamepadButton : int {
    South = 0, East, West, North, Back, Guide, Start, LeftStick, RightStick,
    LeftShoulder, RightShoulder, DpadUp, DpadDown, DpadLeft, DpadRight,
    Count
};

enum class GamepadAxis : int { LeftX = 0, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

}  // namespace engine::input
