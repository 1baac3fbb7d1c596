#pragma once
// Bike colours as the records carry them: hexadecimal texts of six or eight digits in either
// case (red, green, blue, then alpha). Only the first six digits count and a colour read from
// a text is always opaque; an empty text, "null", or a text that is too short or not hex is not
// a colour at all, so the part keeps the colour it has.
#include <optional>
#include <string>
#include <string_view>

#include "core/Math.h"

// The colour of a usable text; nothing for one that leaves the part alone.
std::optional<engine::Color> ReadColorText(std::string_view text);
// Whether the text paints a part.
inline bool IsUsableColorText(std::string_view text) { return ReadColorText(text).has_value(); }
// The colour of a text, opaque white when the text is not usable.
engine::Color HexToColor(std::string_view hex);
// Eight upper-case hex digits of the colour's 8-bit channels, red first ("FFFFFFFF").
std::string ColorToHex(const engine::Color& color);
// Whether two texts are the same colour as the readers see it (the first six digits, either
// case): a record stored with six digits holds the same colour as the picker's eight.
bool SameColorText(std::string_view a, std::string_view b);
