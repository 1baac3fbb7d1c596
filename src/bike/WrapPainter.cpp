/*
 * Paints body liveries and wheel-part textures from small JSON recipes. Paint returns a texture
 * whose pixels come from a callback; the callback runs PaintNow, which picks the painter for the
 * kind. A painter gets its settings from Read, draws on a PixelCanvas from back to front, so later
 * shapes cover earlier ones, and turns the canvas into a texture. Random styles take their numbers
 * from a Dice seeded by the recipe, so the number and order of draws is part of the picture.
 */
#include "bike/WrapPainter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

#include "bike/ColorText.h"
#include "core/Log.h"
#include "render/PixelCanvas.h"

using engine::Color;
using engine::Vector2;
using engine::render::PixelCanvas;
using Json = nlohmann::json;

namespace {

constexpr float kPi = engine::kPi;

// A small deterministic random source, so a recipe paints the same picture every run.
class Dice {
public:
    // Multiplying and adding spreads neighbouring seeds apart. Seed 0 starts from the added
    // constant, which matters because an xorshift state of zero would stay zero.
    explicit Dice(uint32_t seed) : s_(seed * 2654435761u + 0x9E3779B9u) {}
    // An xorshift step, then the low 24 bits divided by 2^24, which a float holds exactly. The
    // result is at least 0 and below 1: bits 0x800000 give 0.5.
    float Next() {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 17;
        s_ ^= s_ << 5;
        return static_cast<float>(s_ & 0xFFFFFF) / static_cast<float>(0x1000000);
    }
    float Range(float lo, float hi) { return lo + (hi - lo) * Next(); }

private:
    uint32_t s_;
};

// 32-bit FNV-1a. The cast to an unsigned byte keeps the hash the same whether char is signed or
// not, and with it the default seeds.
uint32_t HashOf(const std::string& s) {
    uint32_t h = 2166136261u;
    for (char c : s) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
    return h;
}

// Factors above 1 lighten, with each channel capped at 1: 0.9 * 1.25 would be 1.125 and becomes 1.
// Alpha is left alone.
Color Shade(Color c, float k) { return {std::min(1.0f, c.r * k), std::min(1.0f, c.g * k), std::min(1.0f, c.b * k), c.a}; }
float Luma(Color c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

struct Recipe {
    std::string style;
    Color c0, c1, c2, c3;
    std::string number, word;
    int spokes = 5;
    uint32_t seed = 1;
};

// Fills a recipe from the JSON, using `defaults` for what it lacks. The defaults also set how many
// colours are read: extra entries in "c" are ignored, and an entry that is not a string keeps its
// default.
Recipe Read(const Json& j, const std::string& name, std::initializer_list<const char*> defaults) {
    Recipe r;
    r.style = j.is_object() ? j.value("style", std::string()) : std::string();
    std::vector<std::string> colours(defaults.begin(), defaults.end());
    if (j.is_object())
        if (auto c = j.find("c"); c != j.end() && c->is_array())
            for (size_t i = 0; i < c->size() && i < colours.size(); ++i)
                if ((*c)[i].is_string()) colours[i] = (*c)[i].get<std::string>();
    // A painter that passes three defaults gets white as c3.
    auto colour = [&](size_t i) { return i < colours.size() ? HexToColor(colours[i]) : Color::white(); };
    r.c0 = colour(0), r.c1 = colour(1), r.c2 = colour(2), r.c3 = colour(3);
    if (j.is_object()) {
        // A number may be given as text or as a JSON number; 46 without quotes is dumped as "46".
        if (auto n = j.find("num"); n != j.end()) r.number = n->is_string() ? n->get<std::string>() : n->dump();
        r.word = j.value("word", std::string());
        // The lower bound matters beyond looks, as the wheel painters divide a full turn by this
        // count.
        r.spokes = std::clamp(j.value("spokes", 5), 2, 40);
        // Without a seed of its own a recipe is seeded by its name, so two names with the same
        // style still differ.
        r.seed = j.value("seed", static_cast<uint32_t>(HashOf(name)));
    } else {
        r.seed = HashOf(name);
    }
    return r;
}

// --- liveries ----------------------------------------------------------------------------------

constexpr float W = WrapPainter::kBodyWidth, H = WrapPainter::kBodyHeight;

// A band along the body whose middle line rises toward the nose.
void Band(PixelCanvas& p, float yMid, float slope, float halfWidth, Color c) {
    // Canvas y grows downward, so subtracting makes the band rise with x. The slope pivots on
    // mid-length, where the line passes through yMid.
    auto y = [&](float x) { return yMid - (x - W / 2) * slope; };
    // The ends lie 10 outside the canvas on both sides, so the band's cut ends do not show.
    Vector2 pts[] = {{-10, y(-10) - halfWidth}, {W + 10, y(W + 10) - halfWidth}, {W + 10, y(W + 10) + halfWidth},
                     {-10, y(-10) + halfWidth}};
    p.FillPolygon(pts, c);
}

void Stripes(PixelCanvas& p, const Recipe& r) {
    p.Fill(r.c0);
    // The 17 band goes first and the 12 band over it, which leaves a border of 5 on each side.
    Band(p, H * 0.46f, 0.14f, 17, r.c2);
    Band(p, H * 0.46f, 0.14f, 12, r.c1);
    Band(p, H * 0.46f + 22, 0.14f, 4, r.c1);
    Band(p, H * 0.46f - 22, 0.14f, 2, r.c2);
}

void Split(PixelCanvas& p, const Recipe& r) {
    p.Fill(r.c0);
    Vector2 front[] = {{W * 0.28f, H + 4}, {W * 0.66f, -4}, {W + 4, -4}, {W + 4, H + 4}};
    p.FillPolygon(front, r.c1);
    // Runs along the slanted edge of the front area and covers the seam between the two colours.
    p.Line({W * 0.28f, H + 4}, {W * 0.66f, -4}, 7, r.c2);
    p.Line({W * 0.22f, H + 4}, {W * 0.60f, -4}, 2.5f, r.c2);
    Vector2 low[] = {{-4, H * 0.78f}, {W * 0.34f, H * 0.70f}, {W * 0.30f, H + 4}, {-4, H + 4}};
    p.FillPolygon(low, Shade(r.c1, 0.8f));
}

void Chevrons(PixelCanvas& p, const Recipe& r) {
    p.Fill(r.c0);
    p.FillRect(0, H * 0.80f, W, H, Shade(r.c1, 0.75f));
    const float depth = H * 0.32f, t = 13;
    int i = 0;
    for (float x : {W * 0.36f, W * 0.52f, W * 0.68f}) {
        // An arrow pointing to the right: both edges go from the top to a point at half height,
        // `depth` further on, and back to the bottom. The three alternate c1, c2, c1.
        Vector2 pts[] = {{x, 0}, {x + t, 0}, {x + t + depth, H / 2}, {x + t, H}, {x, H}, {x + depth, H / 2}};
        p.FillPolygon(pts, i++ % 2 ? r.c2 : r.c1);
    }
}

void Flames(PixelCanvas& p, const Recipe& r) {
    p.Fill(r.c0);
    for (int layer = 0; layer < 2; ++layer) {
        Color c = layer == 0 ? r.c1 : r.c2;
        float scale = layer == 0 ? 1.0f : 0.55f;
        // Reseeded for each layer, so the inner flames get the same centres and phases as the
        // outer ones and lie within them, at 0.55 of the width and 0.8 of the length. Both layers
        // must therefore make the same draws in the same order.
        Dice tongues(r.seed + 7);
        for (int i = 0; i < 7; ++i) {
            float yc = H * (0.22f + 0.09f * static_cast<float>(i)) + tongues.Range(-4, 4);
            float len = W * tongues.Range(0.35f, 0.72f) * (layer == 0 ? 1.0f : 0.8f);
            float width = H * tongues.Range(0.09f, 0.15f) * scale;
            float phase = tongues.Range(0, 6.28f);
            std::vector<Vector2> pts;
            const int n = 18;
            for (int k = 0; k <= n; ++k) {
                float t = static_cast<float>(k) / n;  // 0 at the nose, 1 at the tip
                // The sway is multiplied by t, so the root at the nose stays put and the tip moves
                // most.
                float wob = std::sin(t * kPi * 2.2f + phase) * H * 0.05f * t;
                pts.push_back({W + 2 - t * len, yc - width * std::pow(1 - t, 0.7f) + wob});
            }
            // Walks back from tip to root to close the outline. The lower edge reaches only 0.92
            // of the length, which slants the tip.
            for (int k = n; k >= 0; --k) {
                float t = static_cast<float>(k) / n;
                float wob = std::sin(t * kPi * 2.2f + phase) * H * 0.05f * t;
                pts.push_back({W + 2 - t * len * 0.92f, yc + width * std::pow(1 - t, 0.9f) + wob});
            }
            p.FillPolygon(pts, c);
        }
    }
}

void Camo(PixelCanvas& p, const Recipe& r) {
    p.Fill(r.c0);
    Dice d(r.seed);
    for (int i = 0; i < 70; ++i) {
        Color c = i % 3 == 0 ? r.c2 : r.c1;
        // Braces evaluate from left to right, so x is drawn before y.
        Vector2 o{d.Range(-10, W + 10), d.Range(-10, H + 10)};
        float rad = d.Range(5, 13);
        for (int k = 0; k < 4; ++k) p.FillCircle({o.x + d.Range(-rad, rad) * 1.3f, o.y + d.Range(-rad, rad) * 0.6f}, rad * d.Range(0.6f, 1.0f), c);
    }
}

void Digital(PixelCanvas& p, const Recipe& r) {
    p.Fill(r.c0);
    Dice d(r.seed);
    const float cell = 6;
    for (float y = 0; y < H; y += cell)
        for (float x = 0; x < W; x += cell) {
            float wave = 0.5f + 0.5f * std::sin(x * 0.045f + std::sin(y * 0.09f) * 2.0f) * std::cos(y * 0.07f - x * 0.01f);
            // Mixes noise with a smooth wave so that the cells gather in patches. Where the wave
            // is 1, c1 needs a draw above about 0.49 and c2 cannot occur; where it is 0, c2 needs
            // a draw below 0.4 and c1 cannot occur.
            float v = d.Next() * 0.55f + wave * 0.45f;
            if (v > 0.72f) p.FillRect(x, y, x + cell, y + cell, r.c1);
            else if (v < 0.22f) p.FillRect(x, y, x + cell, y + cell, r.c2);
        }
}

void Checker(PixelCanvas& p, const Recipe& r) {
    p.Fill(r.c0);
    const float top = H * 0.38f, cell = 10;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col * cell < W; ++col) {
            float x = static_cast<float>(col) * cell, y = top + static_cast<float>(row) * cell;
            p.FillRect(x, y, x + cell, y + cell, (row + col) % 2 ? r.c1 : r.c2);
        }
    // A thin line above the three rows and one below, each 3 thick and set 3 away from the
    // squares.
    p.FillRect(0, top - 6, W, top - 3, r.c1);
    p.FillRect(0, top + 3 * cell + 3, W, top + 3 * cell + 6, r.c1);
}

void Tiger(PixelCanvas& p, const Recipe& r) {
    p.Fill(r.c0);
    Dice d(r.seed);
    for (int i = 0; i < 16; ++i) {
        float x = W * (0.04f + 0.06f * static_cast<float>(i)) + d.Range(-4, 4);
        // Even stripes hang from the top edge, odd ones stand on the bottom edge.
        bool fromTop = i % 2 == 0;
        float len = H * d.Range(0.35f, 0.7f), w = d.Range(4, 8);
        std::vector<Vector2> pts;
        const int n = 10;
        for (int k = 0; k <= n; ++k) {
            float t = static_cast<float>(k) / n;
            float y = fromTop ? t * len : H - t * len;
            // Half the width shrinks with 1 - t, so the stripe ends in a point, while the sine
            // bends its middle line. Adding i to the phase bends each stripe differently.
            pts.push_back({x + std::sin(t * 3.5f + static_cast<float>(i)) * 7 - w * (1 - t), y});
        }
        for (int k = n; k >= 0; --k) {
            float t = static_cast<float>(k) / n;
            float y = fromTop ? t * len : H - t * len;
            pts.push_back({x + std::sin(t * 3.5f + static_cast<float>(i)) * 7 + w * (1 - t), y});
        }
        p.FillPolygon(pts, i % 5 == 4 ? r.c2 : r.c1);
    }
}

void Fade(PixelCanvas& p, const Recipe& r) {
    p.VerticalGradient(r.c0, r.c1);
    Dice d(r.seed);
    for (int i = 0; i < 9; ++i) {
        float y = H * d.Range(0.25f, 0.75f), len = W * d.Range(0.25f, 0.7f);
        // Streaks start beyond the right edge and run left by `len`, dropping slightly.
        p.Line({W + 4, y}, {W - len, y + len * 0.05f}, d.Range(1.5f, 4.5f), r.c2);
    }
}

void Shards(PixelCanvas& p, const Recipe& r) {
    p.Fill(r.c0);
    Dice d(r.seed);
    for (int i = 0; i < 22; ++i) {
        float x = d.Range(-20, W), y = d.Range(0, H), len = d.Range(40, 110), h = d.Range(6, 18);
        Vector2 pts[] = {{x + len, y - h * 0.3f}, {x, y - h}, {x + len * 0.25f, y + h}};
        // Cycles through c2, c1 and a darker c1, so that neighbouring shards of c1 can still be
        // told apart.
        Color c = i % 3 == 0 ? r.c2 : (i % 3 == 1 ? r.c1 : Shade(r.c1, 0.7f));
        p.FillPolygon(pts, c);
    }
}

void Race(PixelCanvas& p, const Recipe& r) {
    p.Fill(r.c0);
    Vector2 band[] = {{-4, H * 0.60f}, {W + 4, H * 0.46f}, {W + 4, H + 4}, {-4, H + 4}};
    p.FillPolygon(band, r.c1);
    p.Line({-4, H * 0.60f - 5}, {W + 4, H * 0.46f - 5}, 4, r.c2);
    p.Line({-4, H * 0.60f + 8}, {W + 4, H * 0.46f + 8}, 2, r.c0);
}

void Carbon(PixelCanvas& p, const Recipe& r) {
    // The weave uses these fixed greys; of the recipe's colours only c1 and c2 show, in the two
    // bands.
    const Color a{0.13f, 0.135f, 0.15f, 1}, b{0.20f, 0.21f, 0.23f, 1};
    const float cell = 4;
    // row / 2 is an integer division, so two rows share a shift and the visible blocks are 4 wide
    // and 8 high.
    for (int row = 0; row * cell < H; ++row)
        for (int col = 0; col * cell < W; ++col)
            p.FillRect(static_cast<float>(col) * cell, static_cast<float>(row) * cell, static_cast<float>(col + 1) * cell,
                       static_cast<float>(row + 1) * cell, ((col + row / 2) % 2) ? a : b);
    Band(p, H * 0.5f, 0.10f, 9, r.c1);
    Band(p, H * 0.5f + 14, 0.10f, 2.5f, r.c2);
}

void Dots(PixelCanvas& p, const Recipe& r) {
    p.Fill(r.c0);
    const float cell = 9;
    for (float y = cell / 2; y < H; y += cell)
        for (float x = cell / 2; x < W; x += cell) {
            // Dots grow from left to right. At the right edge the radius nears 4.68, more than
            // half the cell of 9, so neighbours run together; those of 0.6 or less are left out.
            // Odd rows are shifted by half a cell.
            float f = std::pow(x / W, 1.3f);
            float rad = cell * 0.52f * f;
            if (rad > 0.6f) p.FillCircle({x + (static_cast<int>(y / cell) % 2) * cell / 2, y}, rad, r.c1);
        }
    Band(p, H * 0.70f, 0.08f, 3, r.c2);
}

void Stock(PixelCanvas& p, const Recipe& r) {
    // Near white, so the painted colour of a plain body shows through it.
    p.Fill(r.c0);
    p.Line({-4, H * 0.44f}, {W + 4, H * 0.34f}, 3, r.c1);
    p.Line({-4, H * 0.44f + 7}, {W + 4, H * 0.34f + 7}, 1.3f, r.c1);
    p.FillRect(0, H * 0.86f, W, H, r.c2);
}

void NumberPlate(PixelCanvas& p, const std::string& number, Color ink) {
    const Vector2 o{W * 0.60f, H * 0.40f};
    const float rad = H * 0.21f;
    p.FillCircle(o, rad + 2.5f, Shade(ink, 1.0f));
    p.FillCircle(o, rad, {0.96f, 0.96f, 0.95f, 1});
    // Sizes the print to 1.5 radii, with a cap so that a short number is not oversized. For a
    // radius of 30 and a text 17 wide at cell 1 this gives 45 / 17, about 2.6; at 11 wide it would
    // be 4.1 and is held at 3.4. The lower limit of 1 avoids dividing by zero.
    const float cell = std::min(rad * 1.5f / std::max<float>(1, PixelCanvas::PrintWidth(number, 1)), 3.4f);
    float w = PixelCanvas::PrintWidth(number, cell);
    p.Print(number, {o.x - w / 2, o.y - 3.5f * cell}, cell, ink);
}

// A name along the lower edge, in black or white, whichever stands out from what lies under it.
void Word(PixelCanvas& p, const std::string& word) {
    const float cell = 2.5f;
    const Vector2 at{W * 0.16f, H * 0.68f};
    float w = PixelCanvas::PrintWidth(word, cell), light = 0;
    int samples = 0;
    for (float x = at.x; x < at.x + w; x += 4)
        for (float y = at.y; y < at.y + 7 * cell; y += 4, ++samples) light += Luma(p.At(static_cast<int>(x), static_cast<int>(y)));
    // Reads back what is already on the canvas, so the word has to be painted after the livery.
    // With no samples the test is false and the ink is light.
    bool dark = samples && light / static_cast<float>(samples) > 0.55f;
    p.Print(word, at, cell, dark ? Color{0.07f, 0.07f, 0.08f, 1} : Color{0.97f, 0.97f, 0.97f, 1});
}

engine::render::Sprite Body(const Json& j, const std::string& name) {
    Recipe r = Read(j, name, {"F4F4F4", "C8C8C8", "DCDCDC"});
    PixelCanvas p(WrapPainter::kBodyWidth, WrapPainter::kBodyHeight);
    using Style = void (*)(PixelCanvas&, const Recipe&);
    // The names a body recipe may use, compared exactly and with case. A new livery needs its
    // function and a row here.
    static const std::pair<const char*, Style> kStyles[] = {
        {"stock", Stock},   {"stripes", Stripes}, {"split", Split}, {"chevron", Chevrons}, {"flames", Flames},
        {"camo", Camo},     {"digital", Digital}, {"checker", Checker}, {"tiger", Tiger},  {"fade", Fade},
        {"shards", Shards}, {"race", Race},       {"carbon", Carbon}, {"dots", Dots}};
    Style style = nullptr;
    for (const auto& [n, f] : kStyles)
        if (r.style == n) style = f;
    if (!style) {
        engine::log::Warn("wrap '{}' has unknown style '{}'; painted plain", name, r.style);
        style = Stock;
    }
    style(p, r);
    if (r.style != "stock") {
        // A soft shine along the top, as on lacquer.
        p.FillRect(0, H * 0.08f, W, H * 0.16f, {1, 1, 1, 0.10f});
        p.FillRect(0, H * 0.10f, W, H * 0.12f, {1, 1, 1, 0.10f});
    }
    // The plate is nearly white, so c2 serves as ink only when it is dark; otherwise a near black
    // takes its place.
    if (!r.number.empty()) NumberPlate(p, r.number, Luma(r.c2) < 0.5f ? r.c2 : Color{0.07f, 0.07f, 0.08f, 1});
    if (!r.word.empty()) Word(p, r.word);
    return p.ToTexture(name);
}

// --- wheel faces ------------------------------------------------------------------------------

constexpr float S = WrapPainter::kWheelSize, R = S / 2;
const Vector2 kMid{S / 2, S / 2};

// Angle 0 points right, and since y grows downward, growing angles turn clockwise on the canvas.
Vector2 Polar(float radius, float angle) { return {kMid.x + radius * std::cos(angle), kMid.y + radius * std::sin(angle)}; }
float RadiusAt(float x, float y) { return std::hypot(x - kMid.x, y - kMid.y); }
float AngleAt(float x, float y) { return std::atan2(y - kMid.y, x - kMid.x); }

// Whether (x, y) lies in one of `count` round holes of radius `hole` spaced evenly on a circle of
// radius `ring` (the first at angle `offset`): only the hole nearest in angle can hold it.
bool InHole(float x, float y, float ring, int count, float offset, float hole) {
    const float stepA = 2 * kPi / static_cast<float>(count);
    // With 5 holes the step is 72 degrees: a point at 100 degrees gives 1.39, rounds to 1 and is
    // tested against the hole at 72. Negative k works too, since Polar repeats every turn.
    const float k = std::round((AngleAt(x, y) - offset) / stepA);
    const Vector2 h = Polar(ring, offset + k * stepA);
    return std::hypot(x - h.x, y - h.y) < hole;
}

// Painted late by the wheel parts, as it covers the inner ends of what reaches the middle.
void Hub(PixelCanvas& p, Color hub, float radius) {
    p.FillCircle(kMid, radius, hub);
    p.FillRing(kMid, radius * 0.82f, radius, Shade(hub, 0.7f));
    for (int k = 0; k < 5; ++k) p.FillCircle(Polar(radius * 0.55f, 2 * kPi * static_cast<float>(k) / 5), radius * 0.13f, Shade(hub, 0.5f));
    p.FillCircle(kMid, radius * 0.28f, Shade(hub, 1.25f));
}

engine::render::Sprite Rim(const Json& j, const std::string& name) {
    Recipe r = Read(j, name, {"C8C8CC", "C8C8CC", "8C9098", ""});
    // The tape ring needs a fourth colour from the recipe itself; the empty default in the list
    // above does not switch it on.
    const bool tape = j.is_object() && j.contains("c") && j["c"].is_array() && j["c"].size() > 3;
    PixelCanvas p(WrapPainter::kWheelSize, WrapPainter::kWheelSize);
    const float inner = R * WrapPainter::kRimInner, outer = R * (WrapPainter::kRimOuter + 0.01f);
    const float hubR = R * 0.17f;
    const int n = r.spokes;
    Color spoke = r.c1;
    if (r.style == "disc") {
        // A solid face with n round holes; here `spokes` counts holes.
        p.FillWhere(0, 0, S, S,
                    [&](float x, float y) { return RadiusAt(x, y) <= inner + 1 && !InHole(x, y, R * 0.40f, n, 0, R * 0.11f); },
                    spoke);
    } else {
        for (int k = 0; k < n; ++k) {
            // The quarter turn back puts the first spoke straight up.
            float a = 2 * kPi * static_cast<float>(k) / static_cast<float>(n) - kPi / 2;
            if (r.style == "split") {
                // Each arm forks at 0.36 R, and its ends part by this angle to either side: 11.5
                // degrees for 5 spokes.
                float spread = kPi / static_cast<float>(n) * 0.32f;
                p.Line(Polar(hubR * 0.9f, a), Polar(R * 0.36f, a), R * 0.085f, spoke);
                p.Line(Polar(R * 0.36f, a), Polar(inner + 2, a - spread), R * 0.055f, spoke);
                p.Line(Polar(R * 0.36f, a), Polar(inner + 2, a + spread), R * 0.055f, spoke);
            } else if (r.style == "twist") {
                const int steps = 8;
                for (int s = 0; s < steps; ++s) {
                    float t0 = static_cast<float>(s) / steps, t1 = static_cast<float>(s + 1) / steps;
                    // The angle grows with t squared, so the spoke leaves the hub almost straight
                    // and has turned 0.75 radians, about 43 degrees, at the rim. Eight short lines
                    // stand in for the curve and get thinner outward.
                    auto at = [&](float t) { return Polar(hubR + (inner + 2 - hubR) * t, a + 0.75f * t * t); };
                    p.Line(at(t0), at(t1), R * (0.10f - 0.04f * t0), spoke);
                }
            } else if (r.style == "star") {
                // Half angles at the hub and at the rim. With 5 spokes they are 19.8 and 4.3
                // degrees, so each arm tapers outward.
                float w0 = kPi / static_cast<float>(n) * 0.55f, w1 = kPi / static_cast<float>(n) * 0.12f;
                Vector2 pts[] = {Polar(hubR * 0.8f, a - w0), Polar(inner + 2, a - w1), Polar(inner + 2, a + w1), Polar(hubR * 0.8f, a + w0)};
                p.FillPolygon(pts, spoke);
            } else if (r.style == "mesh") {
                // One line leans half a step forward and the other half a step back, so they cross
                // between hub and rim.
                float b = 2 * kPi / static_cast<float>(n);
                p.Line(Polar(hubR, a), Polar(inner + 2, a + b * 0.5f), R * 0.045f, spoke);
                p.Line(Polar(hubR, a + b * 0.5f), Polar(inner + 2, a), R * 0.045f, spoke);
            } else if (r.style == "wire") {
                // Even and odd wires lean in opposite directions and cross their neighbours.
                float twist = (k % 2 ? 1.0f : -1.0f) * 0.55f;
                p.Line(Polar(hubR * 0.7f, a), Polar(inner + 1, a + twist), 1.4f, spoke);
            } else {
                p.Line(Polar(hubR * 0.9f, a), Polar(inner + 2, a), R * 0.09f, spoke);
            }
        }
    }
    // Drawn after the spokes, which run slightly past `inner`, so the ring hides their ends and no
    // gap is left.
    p.FillRing(kMid, inner, outer, r.c0);
    p.FillRing(kMid, inner - 2, inner + 1.5f, Shade(r.c0, 0.65f));
    if (tape) p.FillRing(kMid, R * 0.695f, R * 0.73f, r.c3);
    Hub(p, r.c2, hubR);
    return p.ToTexture(name);
}

engine::render::Sprite Disk(const Json& j, const std::string& name) {
    Recipe r = Read(j, name, {"A8ACB4", "C8A040", "303236"});
    PixelCanvas p(WrapPainter::kWheelSize, WrapPainter::kWheelSize);
    const bool wave = r.style == "wave";
    const int holes = std::max(6, r.spokes);
    p.FillWhere(0, 0, S, S,
                [&](float x, float y) {
                    float d = RadiusAt(x, y), a = AngleAt(x, y);
                    // The wavy edge swings twelve times a turn between 0.87 R and 0.97 R; the
                    // plain one is a circle.
                    float edge = wave ? R * (0.92f + 0.05f * std::sin(a * 12)) : R * 0.96f;
                    if (d > edge || d < R * 0.56f) return false;
                    // Two rings of holes. The outer one is turned by half a step, so its holes sit
                    // between those of the inner one.
                    return !InHole(x, y, R * 0.68f, holes, 0, R * 0.045f) &&
                           !InHole(x, y, R * 0.82f, holes, kPi / static_cast<float>(holes), R * 0.045f);
                },
                r.c0);
    p.FillRing(kMid, R * 0.6f, R * 0.63f, Shade(r.c0, 0.75f));
    // The carrier, with its cut-outs and the floating buttons.
    p.FillWhere(0, 0, S, S,
                [&](float x, float y) {
                    // Reaches 0.57 R, a little over the disk's inner edge at 0.56 R, so the two
                    // parts join without a gap.
                    return RadiusAt(x, y) <= R * 0.57f && !InHole(x, y, R * 0.38f, 5, 0, R * 0.1f);
                },
                r.c1);
    for (int k = 0; k < 10; ++k) p.FillCircle(Polar(R * 0.585f, 2 * kPi * static_cast<float>(k) / 10), R * 0.035f, Shade(r.c1, 0.7f));
    Hub(p, r.c2, R * 0.16f);
    return p.ToTexture(name);
}

engine::render::Sprite Sprocket(const Json& j, const std::string& name) {
    Recipe r = Read(j, name, {"8C9098", "303236", "C0C0C0"});
    PixelCanvas p(WrapPainter::kWheelSize, WrapPainter::kWheelSize);
    // Eight teeth per spoke but at least 20: 5 spokes give 40, and 2 give 20 instead of 16.
    const int teeth = std::max(20, r.spokes * 8);
    const int cuts = std::clamp(r.spokes, 3, 8);
    const bool star = r.style == "star";
    p.FillWhere(0, 0, S, S,
                [&](float x, float y) {
                    float d = RadiusAt(x, y), a = AngleAt(x, y);
                    // Steepening and clamping the sine makes flat tops and gaps with short flanks:
                    // it is 1 once the sine passes 0.2 and 0 below -0.2. The edge thus moves
                    // between 0.86 R and 0.96 R.
                    float tooth = std::clamp(std::sin(a * static_cast<float>(teeth)) * 2.5f + 0.5f, 0.0f, 1.0f);
                    if (d > R * (0.86f + 0.1f * tooth)) return false;
                    if (d < R * 0.14f) return false;
                    // Cut-outs between the hub and the teeth.
                    float b = 2 * kPi / static_cast<float>(cuts);
                    // Angle from the middle of the point's own sector. The full turn added first
                    // keeps fmod from returning a negative value. With 5 cuts, 100 degrees becomes
                    // 460, leaves 28 after steps of 72 and gives -8, so the middle lies at 108.
                    float local = std::fmod(a + 2 * kPi, b) - b / 2;
                    if (star) {
                        // |local| * d is the distance along the arc, compared with half a width
                        // that grows outward: 0.16 R at half the radius.
                        if (d > R * 0.30f && d < R * 0.70f && std::fabs(local) * d < R * (0.10f + 0.12f * (d / R))) return false;
                    } else {
                        Vector2 h = Polar(R * 0.5f, a - local);
                        if (std::hypot(x - h.x, y - h.y) < R * 0.16f) return false;
                    }
                    return true;
                },
                r.c0);
    p.FillRing(kMid, R * 0.80f, R * 0.83f, Shade(r.c0, 0.7f));
    Hub(p, r.c1, R * 0.2f);
    return p.ToTexture(name);
}

engine::render::Sprite Tyre(BikeTextureList::Kind kind, const Json& j, const std::string& name) {
    Recipe r = Read(j, name, {"2A2A2C", "141415", "3A3A3C"});
    const int w = 128, h = 64;
    PixelCanvas p(w, h);
    // Colour, specular and normal textures share the groove shapes below and differ in their two
    // colours, so grooves line up across all three. In the normal map (0.5, 0.5, 1) is a flat
    // surface.
    const bool spec = kind == BikeTextureList::Kind::TyreSpec, relief = kind == BikeTextureList::Kind::TyreNormal;
    Color rubber = spec ? Color{0.35f, 0.35f, 0.35f, 1} : relief ? Color{0.5f, 0.5f, 1, 1} : r.c0;
    Color groove = spec ? Color{0.05f, 0.05f, 0.05f, 1} : relief ? Color{0.32f, 0.5f, 0.85f, 1} : r.c1;
    p.Fill(rubber);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    if (r.style == "knobby") {
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 16; ++col) {
                float x = static_cast<float>(col) * 8 + (row % 2) * 4, y = 6 + static_cast<float>(row) * 19;
                // Each 8 by 19 tile gets a groove along one long end and one short side, which
                // leaves a 6 by 12 block; odd rows are shifted by half a tile.
                p.FillRect(x, y + 12, x + 8, y + 19, groove);
                p.FillRect(x + 6, y, x + 8, y + 12, groove);
            }
    } else if (r.style == "sport") {
        for (int k = 0; k < 10; ++k) {
            float x = static_cast<float>(k) * 13;
            p.Line({x, fh * 0.15f}, {x + 10, fh * 0.45f}, 2.5f, groove);
            p.Line({x + 6, fh * 0.55f}, {x + 16, fh * 0.85f}, 2.5f, groove);
        }
    } else if (r.style == "slick") {
        p.FillRect(0, fh * 0.48f, fw, fh * 0.52f, groove);
    } else {
        // The fallback tread for other style names: arrow-shaped grooves every 8 pixels with a
        // line near each edge.
        for (int k = 0; k < 16; ++k) {
            float x = static_cast<float>(k) * 8;
            p.Line({x, fh * 0.2f}, {x + 4, fh * 0.5f}, 2, groove);
            p.Line({x + 4, fh * 0.5f}, {x, fh * 0.8f}, 2, groove);
        }
        p.FillRect(0, fh * 0.08f, fw, fh * 0.12f, groove);
        p.FillRect(0, fh * 0.88f, fw, fh * 0.92f, groove);
    }
    // The edge strips are colour only, so they leave the specular and normal textures untouched.
    if (!spec && !relief) p.FillRect(0, 0, fw, 3, r.c2), p.FillRect(0, fh - 3, fw, fh, r.c2);
    return p.ToTexture(name);
}

engine::render::Sprite PaintNow(BikeTextureList::Kind kind, const Json& recipe, const std::string& name) {
    using K = BikeTextureList::Kind;
    switch (kind) {
        case K::Body: return Body(recipe, name);
        case K::Rim: return Rim(recipe, name);
        case K::Disk: return Disk(recipe, name);
        case K::Sprocket: return Sprocket(recipe, name);
        case K::TyreMain:
        case K::TyreSpec:
        case K::TyreNormal: return Tyre(kind, recipe, name);
    }
    return nullptr;
}

}  // namespace

namespace WrapPainter {

// The callback copies the kind, recipe and name, because it may run long after the caller's own
// are gone.
engine::render::Sprite Paint(BikeTextureList::Kind kind, const Json& recipe, const std::string& name) {
    using K = BikeTextureList::Kind;
    const bool body = kind == K::Body, tyre = kind == K::TyreMain || kind == K::TyreSpec || kind == K::TyreNormal;
    // The size is given before anything is painted, so it has to agree with the canvas the painter
    // for that kind creates.
    const int w = body ? kBodyWidth : kWheelSize, h = body ? kBodyHeight : tyre ? kWheelSize / 2 : kWheelSize;
    // Painted when first drawn or read.
    return std::make_shared<engine::render::Texture>(
        w, h, [kind, recipe, name] { return PaintNow(kind, recipe, name)->pixels(); }, name);
}

}  // namespace WrapPainter
