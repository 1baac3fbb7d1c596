#include "input/Key.h"

#include <array>
#include <cctype>
#include <string>

namespace engine::input {

namespace {

constexpr std::array<std::string_view, static_cast<size_t>(Key::Count)> kNames = {
    "none",
    "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o", "p", "q", "r", "s", "t", "u",
    "v", "w", "x", "y", "z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "space", "return", "escape", "backspace", "tab", "delete", "insert", "home", "end", "pageup", "pagedown",
    "left", "right", "up", "down",
    "leftshift", "rightshift", "leftcontrol", "rightcontrol", "leftalt", "rightalt",
    "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10", "f11", "f12",
};

}  // namespace

std::string_view KeyName(Key key) {
    auto i = static_cast<size_t>(key);
    return i < kNames.size() ? kNames[i] : "none";
}

std::optional<Key> KeyFromName(std::string_view name) {
    std::string n;
    for (char c : name)
        if (c != ' ' && c != '_' && c != '-') n += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (n == "enter") n = "return";
    else if (n == "esc") n = "escape";
    else if (n == "leftarrow") n = "left";
    else if (n == "rightarrow") n = "right";
    else if (n == "uparrow") n = "up";
    else if (n == "downarrow") n = "down";
    else if (n.size() == 6 && n.starts_with("alpha")) n = n.substr(5);
    for (size_t i = 1; i < kNames.size(); ++i)
        if (kNames[i] == n) return static_cast<Key>(i);
    return std::nullopt;
}

}  // namespace engine::input
