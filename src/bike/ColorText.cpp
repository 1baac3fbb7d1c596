/*
 * Converts between hexadecimal texts and engine colours. The fallback to white and the comparison
 * both read through ReadColorText, so they share one rule for what counts as a colour.
 */
#include "bike/ColorText.h"

#include <cmath>

#include "core/Log.h"

namespace {

// Gives -1 for a character that is no digit, because 0 is a digit's proper value.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Halves round to the even neighbour (127.5 -> 128, 126.5 -> 126).
int Channel(float v) { return static_cast<int>(std::nearbyint(engine::Mathf::Clamp01(v) * 255.0f)); }

}  // namespace

std::optional<engine::Color> ReadColorText(std::string_view text) {
    if (text.empty() || text == "null") return std::nullopt;
    // Keeps the loop's highest index, 5, inside the text. Characters past the sixth are not
    // checked at all, so "FF0000zz" reads as red.
    if (text.size() < 6) {
        engine::log::Warn("colour text '{}' has fewer than six digits; the part keeps its colour", text);
        return std::nullopt;
    }
    float rgb[3];
    for (int i = 0; i < 3; ++i) {
        int hi = HexDigit(text[2 * i]), lo = HexDigit(text[2 * i + 1]);
        if (hi < 0 || lo < 0) {
            engine::log::Warn("colour text '{}' is not hexadecimal; the part keeps its colour", text);
            return std::nullopt;
        }
        // "80" gives 8 * 16 + 0 = 128, stored as about 0.502, and ColorToHex rounds that back to
        // 128 and writes "80" again.
        rgb[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return engine::Color{rgb[0], rgb[1], rgb[2], 1};
}

engine::Color HexToColor(std::string_view hex) { return ReadColorText(hex).value_or(engine::Color::white()); }

std::string ColorToHex(const engine::Color& color) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    for (float v : {color.r, color.g, color.b, color.a}) {
        int c = Channel(v);
        out += kDigits[c >> 4];
        out += kDigits[c & 15];
    }
    return out;
}

// Both texts must be usable, so two empty texts do not count as the same colour.
bool SameColorText(std::string_view a, std::string_view b) {
    auto x = ReadColorText(a), y = ReadColorText(b);
    return x && y && ColorToHex(*x) == ColorToHex(*y);
}
