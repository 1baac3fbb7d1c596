/*
 * Paints the garage's pictures in code, with shapes on a pixel canvas that is then turned into a
 * sprite; only the light pool computes its bytes directly. The first request for a picture draws
 * it and stores it in a function-local static, and later requests get that stored sprite back, so
 * nothing is redrawn or released while the program runs. Glyphs and helmets are stored in maps by
 * their argument, the other pictures one per function. Shapes are laid down in call order and
 * later ones cover earlier ones, so moving a line can hide a detail.
 */
#include "garage/GarageIcons.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "render/PixelCanvas.h"

using engine::Color;
using engine::Vector2;
using engine::render::PixelCanvas;
using engine::render::Sprite;

namespace {

constexpr float kPi = engine::kPi;
// Glyphs are drawn in white so that a multiplying tint gives exactly the tint's colour; the grey
// details then come out as darker shades of it.
const Color kInk = Color::white();

// Picks the shapes by exact name. A name that matches no branch gets no shapes but still becomes a
// texture, so a misspelt name shows as an empty picture and not as an error.
Sprite Draw(std::string_view name) {
    PixelCanvas p(64, 64);
    if (name == "bike") {
        p.FillRing({16, 42}, 8, 12.5f, kInk);
        p.FillRing({48, 42}, 8, 12.5f, kInk);
        p.Line({16, 42}, {28, 26}, 4, kInk);
        p.Line({28, 26}, {44, 26}, 5, kInk);
        p.Line({44, 26}, {48, 42}, 4, kInk);
        p.Line({40, 18}, {46, 26}, 3.5f, kInk);
        p.Line({36, 17}, {44, 17}, 3.5f, kInk);
        p.FillRect(20, 22, 32, 26, kInk);
    } else if (name == "paint") {
        // A spray can with its mist.
        p.FillRect(18, 24, 36, 56, kInk);
        p.FillRect(22, 16, 32, 24, kInk);
        p.FillRect(25, 10, 30, 16, kInk);
        // Six droplets in two rows of three: k / 3 is an integer division that gives the row, and
        // k % 3 gives the column and also lowers the dot by one pixel per column. For k = 5 the
        // centre is x = 42 + 8 = 50, y = 10 + 4 + 2 = 16.
        for (int k = 0; k < 6; ++k) p.FillCircle({42.0f + 4 * (k % 3), 10.0f + 4 * static_cast<float>(k / 3) + (k % 3)}, 2, kInk);
        p.FillRect(22, 32, 32, 36, {0.55f, 0.55f, 0.55f, 1});
    } else if (name == "engine") {
        // A piston on its rod.
        p.FillRect(18, 8, 46, 30, kInk);
        p.FillRect(18, 13, 46, 15, {0.4f, 0.4f, 0.4f, 1});
        p.FillRect(18, 18, 46, 20, {0.4f, 0.4f, 0.4f, 1});
        p.Line({32, 30}, {32, 48}, 7, kInk);
        p.FillRing({32, 50}, 3, 8, kInk);
    } else if (name == "extra") {
        // A spanner.
        p.Line({16, 48}, {42, 22}, 8, kInk);
        p.FillCircle({46, 18}, 11, kInk);
        Vector2 jaw[] = {{44, 8}, {58, 8}, {58, 18}, {48, 22}};
        // The jaw is dark grey painted over the head, not a cut-out, so it has to follow the
        // head's disc.
        p.FillCircle({46, 14}, 5, {0.35f, 0.35f, 0.35f, 1});
        p.FillPolygon(jaw, {0.35f, 0.35f, 0.35f, 1});
        p.FillCircle({16, 48}, 5, kInk);
    } else if (name == "gear") {
        // A full-face helmet.
        p.FillCircle({32, 32}, 22, kInk);
        p.FillRect(10, 40, 54, 54, kInk);
        Vector2 visor[] = {{24, 26}, {54, 24}, {56, 38}, {26, 40}};
        p.FillPolygon(visor, {0.35f, 0.35f, 0.35f, 1});
    } else if (name == "service") {
        // A stopwatch.
        p.FillRing({32, 36}, 17, 22, kInk);
        p.FillRect(28, 6, 36, 14, kInk);
        p.Line({32, 36}, {32, 24}, 4, kInk);
        p.Line({32, 36}, {41, 40}, 4, kInk);
    } else if (name == "inventory") {
        // A crate.
        p.FillRect(10, 18, 54, 54, kInk);
        p.FillRect(10, 30, 54, 33, {0.4f, 0.4f, 0.4f, 1});
        Vector2 lid[] = {{10, 18}, {20, 8}, {44, 8}, {54, 18}};
        p.FillPolygon(lid, kInk);
        p.FillRect(26, 26, 38, 38, {0.4f, 0.4f, 0.4f, 1});
    } else if (name == "lock") {
        // The shackle is a whole ring reaching down to y = 41; the body, filled from y = 28 in the
        // same ink, swallows its lower part and leaves just the arch.
        p.FillRing({32, 26}, 9, 15, kInk);
        p.FillRect(14, 28, 50, 56, kInk);
        p.FillCircle({32, 38}, 4.5f, {0.3f, 0.3f, 0.3f, 1});
        p.FillRect(30, 38, 34, 48, {0.3f, 0.3f, 0.3f, 1});
    } else if (name == "camera") {
        p.FillRect(8, 20, 56, 52, kInk);
        p.FillRect(22, 12, 42, 20, kInk);
        p.FillCircle({32, 36}, 11, {0.3f, 0.3f, 0.3f, 1});
        p.FillCircle({32, 36}, 6, kInk);
    }
    return p.ToTexture("garage_glyph_" + std::string(name));
}

}  // namespace

namespace GarageIcons {

// The transparent comparator std::less<> lets find take the string_view as it is, so a hit builds
// no string. A miss draws the glyph and stores it under the name, unknown names included.
Sprite Glyph(std::string_view name) {
    static std::map<std::string, Sprite, std::less<>> made;
    auto it = made.find(name);
    if (it != made.end()) return it->second;
    return made[std::string(name)] = Draw(name);
}

Sprite WallSign() {
    static Sprite sign = [] {
        PixelCanvas p(512, 128, {0.07f, 0.08f, 0.11f, 1});
        p.FillRect(0, 0, 512, 6, {1, 0.58f, 0.1f, 1});
        p.FillRect(0, 122, 512, 128, {1, 0.58f, 0.1f, 1});
        // The width has to be measured at the size used for printing, here 9 and below 4, or the
        // text drifts off the centre line at x = 256, half of the canvas.
        float w = PixelCanvas::PrintWidth("KESTRINE", 9);
        p.Print("KESTRINE", {256 - w / 2, 18}, 9, {1, 0.58f, 0.1f, 1});
        float w2 = PixelCanvas::PrintWidth("STUNT GARAGE", 4);
        p.Print("STUNT GARAGE", {256 - w2 / 2, 88}, 4, {0.85f, 0.88f, 0.95f, 1});
        return p.ToTexture("garage_sign");
    }();
    return sign;
}

Sprite LightPool() {
    static Sprite pool = [] {
        // Starts as all zeros, so pixels that the loop skips stay fully transparent.
        std::vector<uint8_t> px(128 * 128 * 4, 0);
        for (int y = 0; y < 128; ++y)
            for (int x = 0; x < 128; ++x) {
                // Distance from the middle of the pixel grid (indices 0 to 127 centre on 63.5),
                // scaled so that 1 is a radius of 64 pixels.
                float d = std::hypot(static_cast<float>(x) - 63.5f, static_cast<float>(y) - 63.5f) / 64;
                // Beyond the radius 1 - d would be negative, and pow of a negative base with the
                // exponent 1.6 is not a number, which must not reach the rounding below.
                if (d >= 1) continue;
                uint8_t* p = &px[static_cast<size_t>(y * 128 + x) * 4];
                p[0] = 255, p[1] = 245, p[2] = 224;
                // Alpha peaks at the centre and falls to nothing at the rim. The four middle
                // pixels have d of about 0.011 and get 213; the factor 0.85 * 255 = 216.75 is the
                // ceiling, so the value fits a byte.
                p[3] = static_cast<uint8_t>(std::lround(std::pow(1 - d, 1.6f) * 0.85f * 255));
            }
        return std::make_shared<engine::render::Texture>(128, 128, std::move(px), "garage_light_pool");
    }();
    return pool;
}

Sprite Pegboard() {
    static Sprite board = [] {
        PixelCanvas p(256, 128, {0.16f, 0.18f, 0.23f, 1});
        for (int y = 6; y < 128; y += 10)
            for (int x = 6; x < 256; x += 10) p.FillCircle({static_cast<float>(x), static_cast<float>(y)}, 1.3f, {0.09f, 0.1f, 0.13f, 1});
        const Color tool{0.72f, 0.75f, 0.8f, 1}, grip{0.85f, 0.25f, 0.2f, 1};
        for (int k = 0; k < 5; ++k) {
            // Five tools at x = 20, 42, 64, 86 and 108, with shafts that end 6 pixels lower from
            // one to the next, at y = 70 to 94.
            float x = 20 + 22.0f * static_cast<float>(k);
            p.Line({x, 20}, {x, 70 + 6.0f * static_cast<float>(k)}, 4, tool);
            p.FillRing({x, 18}, 3, 7, tool);
        }
        for (int k = 0; k < 3; ++k) {
            float x = 150 + 30.0f * static_cast<float>(k);
            p.Line({x, 24}, {x, 62}, 5, tool);
            p.FillRect(x - 5, 62, x + 5, 96, grip);
        }
        // Drawn last because it overlaps the grip of the third tool at x = 210 and has to lie on
        // top of it.
        p.FillRing({224, 70}, 10, 22, {0.2f, 0.55f, 0.9f, 1});
        return p.ToTexture("garage_pegboard");
    }();
    return board;
}

Sprite RollerDoor() {
    static Sprite door = [] {
        PixelCanvas p(128, 128, {0.33f, 0.35f, 0.39f, 1});
        for (int y = 0; y < 128; y += 8) p.FillRect(0, static_cast<float>(y), 128, static_cast<float>(y) + 2, {0.24f, 0.25f, 0.29f, 1});
        // Covers the slat line at y = 120, so the warning band must come after the slats.
        p.FillRect(0, 116, 128, 128, {0.9f, 0.75f, 0.1f, 1});
        for (int x = 0; x < 128; x += 16) {
            // A parallelogram leaning 8 pixels to the right within a 16-pixel step, so dark and
            // yellow alternate in equal widths. The last one, at x = 112, ends exactly at the
            // canvas edge of 128.
            Vector2 stripe[] = {{static_cast<float>(x), 128}, {static_cast<float>(x) + 8, 116}, {static_cast<float>(x) + 16, 116},
                                {static_cast<float>(x) + 8, 128}};
            p.FillPolygon(stripe, {0.1f, 0.1f, 0.1f, 1});
        }
        return p.ToTexture("garage_roller_door");
    }();
    return door;
}

// The map is keyed by k as given, while the look and the texture name use k clamped to 0 to 9: k =
// 12 gets its own entry but the picture and name of helmet 9.
Sprite InventoryHelmet(int k) {
    static std::map<int, Sprite> made;
    if (auto it = made.find(k); it != made.end()) return it->second;
    // Shell colour and up to three stripes per grade, from K (blue gloss) to A (red, blue, gold).
    struct Look {
        Color shell;
        std::vector<Color> stripes;
    };
    const Color blue{0.12f, 0.38f, 0.95f, 1}, yellow{1, 0.84f, 0.1f, 1}, green{0.15f, 0.75f, 0.3f, 1},
        pink{1, 0.45f, 0.72f, 1}, black{0.06f, 0.06f, 0.07f, 1}, white{0.95f, 0.95f, 0.97f, 1},
        red{0.86f, 0.12f, 0.12f, 1}, gold{0.95f, 0.72f, 0.2f, 1}, graphite{0.3f, 0.31f, 0.34f, 1};
    // The order must match kHelmets in GarageInventory.cpp, whose texts describe these colours:
    // entry 5, blue with yellow stripes, is "I_5", the Grade F helmet.
    const Look looks[10] = {{blue, {}},           {yellow, {}},          {green, {}},
                            {pink, {}},           {graphite, {black, black}}, {blue, {yellow, yellow}},
                            {white, {yellow, yellow}}, {red, {black, white}}, {red, {black, green, white}},
                            {blue, {red, gold, red}}};
    const Look& look = looks[std::clamp(k, 0, 9)];
    PixelCanvas p(128, 128, {0.13f, 0.15f, 0.21f, 1});
    p.VerticalGradient({0.17f, 0.2f, 0.28f, 1}, {0.09f, 0.1f, 0.14f, 1});
    const Vector2 centre{64, 62};
    constexpr float r = 40;
    // The shell is a circle joined with a box below its centre line, which squares off the lower
    // half. The stripes reuse this test so that they end at the shell's edge.
    auto inShell = [&](float x, float y) {
        const float dx = x - centre.x, dy = y - centre.y;
        return (dx * dx + dy * dy <= r * r) || (x >= 26 && x <= 102 && y >= 62 && y <= 98);
    };
    p.FillWhere(20, 18, 108, 100, inShell, look.shell);
    for (size_t s = 0; s < look.stripes.size(); ++s) {
        // Diagonal bands across the shell, one after another toward the back.
        const float offset = 18.0f + 16.0f * static_cast<float>(s);
        auto band = [&](float x, float y) {
            // A band is where x + 0.6y lies within 9 of its start. The starts are 88, 104 and 120,
            // which leaves gaps of 7; on the row y = 62 the first band runs from x = 50.8 to 59.8.
            const float d = (x + 0.6f * y) - (offset + 70);
            return inShell(x, y) && d >= 0 && d <= 9;
        };
        p.FillWhere(20, 18, 108, 100, band, look.stripes[s]);
    }
    // A glint on the gloss, the visor and the chin.
    p.FillCircle({46, 38}, 6, {1, 1, 1, 0.35f});
    Vector2 visor[] = {{54, 50}, {104, 48}, {106, 70}, {58, 72}};
    p.FillPolygon(visor, {0.08f, 0.1f, 0.14f, 0.92f});
    p.FillRect(26, 96, 102, 102, {0, 0, 0, 0.35f});
    // GarageController::InventoryItemSelect finds the helmet by comparing the sprite's name with
    // "I_0" to "I_9", so this name is a key and not just a label.
    return made[k] = p.ToTexture("I_" + std::to_string(std::clamp(k, 0, 9)));
}

}  // namespace GarageIcons
