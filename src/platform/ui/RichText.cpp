/*
 * Turns tagged text into runs of uniform style in one pass. ParseRichText asks ReadTag about each
 * '<' and keeps stacks of colours and sizes and depth counters for bold, italic and strike, so
 * tags may nest or overlap freely. Text gathers in a buffer that is flushed as a run just before a
 * style changes. Whatever is not a valid, applicable tag stays in the output as literal text.
 */
#include "ui/RichText.h"

#include <array>
#include <cctype>
#include <charconv>
#include <utility>

namespace engine::ui {

namespace {

struct Named {
    std::string_view name;
    uint32_t rgb;
};
constexpr std::array<Named, 23> kNamed = {{
    {"aqua", 0x00ffff}, {"black", 0x000000}, {"blue", 0x0000ff}, {"brown", 0xa52a2a}, {"cyan", 0x00ffff},
    {"darkblue", 0x0000a0}, {"fuchsia", 0xff00ff}, {"green", 0x008000}, {"grey", 0x808080}, {"gray", 0x808080},
    {"lightblue", 0xadd8e6}, {"lime", 0x00ff00}, {"magenta", 0xff00ff}, {"maroon", 0x800000}, {"navy", 0x000080},
    {"olive", 0x808000}, {"orange", 0xffa500}, {"purple", 0x800080}, {"red", 0xff0000}, {"silver", 0xc0c0c0},
    {"teal", 0x008080}, {"white", 0xffffff}, {"yellow", 0xffff00},
}};

// Returns the digit's value, or -1 for anything else, which ParseColorSpec uses to reject a spec
// before computing with it.
int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::string Lower(std::string_view s) {
    std::string out;
    for (char c : s) out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

struct Tag {
    std::string name;   // lower case, without '/'
    std::string value;  // after '=', quotes removed
    bool closing = false;
};

// Reads a tag at text[i] == '<'; returns its length, or 0 when it is no tag we know.
size_t ReadTag(std::string_view text, size_t i, Tag& tag) {
    size_t end = text.find('>', i);
    if (end == std::string_view::npos) return 0;
    std::string_view body = text.substr(i + 1, end - i - 1);
    // A second '<' before the '>' means this one is plain text. In "1 < 2 <b>" the first '<' is
    // refused here, and the real tag is read when the scan reaches it.
    if (body.empty() || body.find('<') != std::string_view::npos) return 0;
    tag.closing = body.front() == '/';
    if (tag.closing) body.remove_prefix(1);
    auto eq = body.find('=');
    tag.name = Lower(body.substr(0, eq));
    if (eq != std::string_view::npos) {
        std::string_view v = body.substr(eq + 1);
        // The size check keeps a lone quote from counting as both the opening and the closing one.
        if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
        tag.value = std::string(v);
    }
    static constexpr std::array<std::string_view, 5> kKnown = {"color", "size", "b", "i", "s"};
    for (auto k : kKnown)
        if (tag.name == k) {
            if (tag.closing && eq != std::string_view::npos) return 0;
            return end - i + 1;
        }
    return 0;
}

}  // namespace

bool ParseColorSpec(std::string_view spec, Color& out) {
    if (spec.empty()) return false;
    if (spec.front() == '#') {
        std::string_view h = spec.substr(1);
        if (h.size() != 3 && h.size() != 4 && h.size() != 6 && h.size() != 8) return false;
        for (char c : h)
            if (Hex(c) < 0) return false;
        auto byte = [&](size_t k) { return (Hex(h[k]) * 16 + Hex(h[k + 1])) / 255.0f; };
        if (h.size() <= 4) {
            // Multiplying by 17 repeats the digit, as the short form means: f gives 15 * 17 = 255
            // and 8 gives 136, the same as ff and 88.
            auto nibble = [&](size_t k) { return Hex(h[k]) * 17 / 255.0f; };
            out = {nibble(0), nibble(1), nibble(2), h.size() == 4 ? nibble(3) : 1.0f};
        } else {
            out = {byte(0), byte(2), byte(4), h.size() == 8 ? byte(6) : 1.0f};
        }
        return true;
    }
    std::string n = Lower(spec);
    for (const auto& c : kNamed)
        if (c.name == n) {
            out = {((c.rgb >> 16) & 0xff) / 255.0f, ((c.rgb >> 8) & 0xff) / 255.0f, (c.rgb & 0xff) / 255.0f, 1};
            return true;
        }
    return false;
}

std::vector<TextRun> ParseRichText(std::string_view text, Color color, float size, bool bold) {
    // The bottom entry of each stack is the caller's base style. Closing tags pop only above it,
    // so back() is always valid.
    std::vector<Color> colors{color};
    std::vector<float> sizes{size};
    int boldDepth = bold ? 1 : 0, italicDepth = 0, strikeDepth = 0;
    std::vector<TextRun> runs;
    std::string cur;
    auto flush = [&] {
        if (cur.empty()) return;
        // The run takes the style in force now, so flush has to come before the stack or counter
        // is changed. For "a<b>c</b>" this yields "a" plain and "c" bold.
        runs.push_back(TextRun{std::move(cur), colors.back(), sizes.back(), boldDepth > 0, italicDepth > 0, strikeDepth > 0});
        // A moved-from string has unspecified contents, so it is emptied explicitly before reuse.
        cur.clear();
    };
    for (size_t i = 0; i < text.size();) {
        Tag tag;
        size_t len = text[i] == '<' ? ReadTag(text, i, tag) : 0;
        bool applied = false;
        if (len) {
            if (tag.name == "color") {
                Color c;
                if (tag.closing && colors.size() > 1) {
                    flush();
                    colors.pop_back();
                    applied = true;
                } else if (!tag.closing && ParseColorSpec(tag.value, c)) {
                    flush();
                    colors.push_back(c);
                    applied = true;
                }
            } else if (tag.name == "size") {
                float v = 0;
                // The number must be the whole value: "12" is accepted, while "12px" stops short
                // of the end and the tag stays as text.
                auto [p, ec] = std::from_chars(tag.value.data(), tag.value.data() + tag.value.size(), v);
                if (tag.closing && sizes.size() > 1) {
                    flush();
                    sizes.pop_back();
                    applied = true;
                } else if (!tag.closing && ec == std::errc() && p == tag.value.data() + tag.value.size() && v > 0) {
                    flush();
                    sizes.push_back(v);
                    applied = true;
                }
            } else {
                int& depth = tag.name == "b" ? boldDepth : tag.name == "i" ? italicDepth : strikeDepth;
                // A closing tag needs an open one to match. When the caller asked for bold, depth
                // starts at 1 and that level cannot be closed, so a stray </b> is shown literally.
                if (tag.value.empty() && (!tag.closing || depth > (tag.name == "b" && bold ? 1 : 0))) {
                    flush();
                    depth += tag.closing ? -1 : 1;
                    applied = true;
                }
            }
        }
        if (applied) {
            i += len;
        } else {
            // Only the one character is taken, not the whole would-be tag, so a valid tag further
            // on is still found.
            cur += text[i];
            ++i;
        }
    }
    flush();
    return runs;
}

std::string StripRichText(std::string_view text) {
    std::string out;
    // The style arguments do not affect the result, since only the text of the runs is kept.
    for (const auto& r : ParseRichText(text, Color::white(), 1, false)) out += r.text;
    return out;
}

}  // namespace engine::ui
