#pragma once
// The rich-text tags of Text, taken apart into styled runs.
#include <string>
#include <string_view>
#include <vector>

#include "core/Math.h"

namespace engine::ui {

struct TextRun {
    std::string text;  // may hold line breaks
    Color color;
    float size;
    bool bold = false, italic = false, strike = false;
};

std::vector<TextRun> ParseRichText(std::string_view text, Color color, float size, bool bold);
// The text without its tags.
std::string StripRichText(std::string_view text);
// "#RRGGBB", "#RRGGBBAA", "#RGB", "#RGBA" or a colour name (red, orange, lime, aqua, maroon...).
bool ParseColorSpec(std::string_view spec, Color& out);

}  // namespace engine::ui
