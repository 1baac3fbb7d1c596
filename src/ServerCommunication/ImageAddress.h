#pragma once
// Pictures the game server names (event tiles, promo pictures) come from the picture base of the
// settings. The server only gives the path under it, which must stay there: letters, digits,
// "-", "_", "." and "/" only, no empty or dot-dot segment, no leading "/", at most 200
// characters. Anything else is refused, so a reply cannot send the game to another host.
#include <optional>
#include <string>
#include <string_view>

// The full address of a picture path under `base`; none for a path that is not safe.
std::optional<std::string> PictureAddress(std::string_view base, std::string_view relative);
// The same under the settings' picture base.
std::optional<std::string> PictureAddress(std::string_view relative);
