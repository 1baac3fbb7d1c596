/*
 * Paints shapes and block letters into an RGBA byte buffer, four bytes per pixel, row by row from
 * the top. The shape methods pass a bounding box and an inside test to FillWhere, which cuts the
 * box to the canvas through Clip, works out how much of each pixel is covered and hands that to
 * Blend. Fill and Darken write the bytes directly instead. Drawing order matters, since each shape
 * is blended over the result of those before it.
 */
#include "render/PixelCanvas.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine::render {

namespace {

// Maps 0..1 to 0..255, rounding to nearest and clamping first so that out-of-range colours
// saturate instead of wrapping: 0.5 gives 128, 1.3 gives 255.
uint8_t Byte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

// Rows of a 5 x 7 block letter, top first; '#' is ink.
struct Glyph {
    // Print reads columns 0 to 4 of every row without checking the length, so each string needs
    // five characters.
    char c;
    std::array<const char*, 7> rows;
};

constexpr Glyph kGlyphs[] = {
    {'A', {" ### ", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
    {'B', {"#### ", "#   #", "#   #", "#### ", "#   #", "#   #", "#### "}},
    {'C', {" ####", "#    ", "#    ", "#    ", "#    ", "#    ", " ####"}},
    {'D', {"#### ", "#   #", "#   #", "#   #", "#   #", "#   #", "#### "}},
    {'E', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#####"}},
    {'F', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#    "}},
    {'G', {" ####", "#    ", "#    ", "#  ##", "#   #", "#   #", " ####"}},
    {'H', {"#   #", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
    {'I', {"#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "#####"}},
    {'J', {"  ###", "   # ", "   # ", "   # ", "   # ", "#  # ", " ##  "}},
    {'K', {"#   #", "#  # ", "# #  ", "##   ", "# #  ", "#  # ", "#   #"}},
    {'L', {"#    ", "#    ", "#    ", "#    ", "#    ", "#    ", "#####"}},
    {'M', {"#   #", "## ##", "# # #", "# # #", "#   #", "#   #", "#   #"}},
    {'N', {"#   #", "##  #", "# # #", "#  ##", "#   #", "#   #", "#   #"}},
    {'O', {" ### ", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
    {'P', {"#### ", "#   #", "#   #", "#### ", "#    ", "#    ", "#    "}},
    {'Q', {" ### ", "#   #", "#   #", "#   #", "# # #", "#  # ", " ## #"}},
    {'R', {"#### ", "#   #", "#   #", "#### ", "# #  ", "#  # ", "#   #"}},
    {'S', {" ####", "#    ", "#    ", " ### ", "    #", "    #", "#### "}},
    {'T', {"#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  "}},
    {'U', {"#   #", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
    {'V', {"#   #", "#   #", "#   #", "#   #", "#   #", " # # ", "  #  "}},
    {'W', {"#   #", "#   #", "#   #", "# # #", "# # #", "## ##", "#   #"}},
    {'X', {"#   #", "#   #", " # # ", "  #  ", " # # ", "#   #", "#   #"}},
    {'Y', {"#   #", "#   #", " # # ", "  #  ", "  #  ", "  #  ", "  #  "}},
    {'Z', {"#####", "    #", "   # ", "  #  ", " #   ", "#    ", "#####"}},
    {'0', {" ### ", "#   #", "#  ##", "# # #", "##  #", "#   #", " ### "}},
    {'1', {"  #  ", " ##  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "}},
    {'2', {" ### ", "#   #", "    #", "   # ", "  #  ", " #   ", "#####"}},
    {'3', {"#### ", "    #", "    #", " ### ", "    #", "    #", "#### "}},
    {'4', {"   # ", "  ## ", " # # ", "#  # ", "#####", "   # ", "   # "}},
    {'5', {"#####", "#    ", "#### ", "    #", "    #", "#   #", " ### "}},
    {'6', {" ### ", "#    ", "#    ", "#### ", "#   #", "#   #", " ### "}},
    {'7', {"#####", "    #", "   # ", "  #  ", "  #  ", "  #  ", "  #  "}},
    {'8', {" ### ", "#   #", "#   #", " ### ", "#   #", "#   #", " ### "}},
    {'9', {" ### ", "#   #", "#   #", " ####", "    #", "    #", " ### "}},
    {'-', {"     ", "     ", "     ", "#####", "     ", "     ", "     "}},
    {'.', {"     ", "     ", "     ", "     ", "     ", "     ", "  #  "}},
    {'!', {"  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "     ", "  #  "}},
    {'/', {"    #", "    #", "   # ", "  #  ", " #   ", "#    ", "#    "}},
};

// Folds a-z to capitals, then searches the table in order. Returns null for a character without a
// glyph, such as a space.
const Glyph* FindGlyph(char c) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    for (const Glyph& g : kGlyphs)
        if (g.c == c) return &g;
    return nullptr;
}

}  // namespace

// Sizes below 1 become 1, so there is at least one pixel. The buffer is sized from the clamped
// members, which relies on width_ and height_ being declared before pixels_.
PixelCanvas::PixelCanvas(int width, int height, Color fill)
    : width_(std::max(1, width)), height_(std::max(1, height)), pixels_(static_cast<size_t>(width_ * height_) * 4) {
    Fill(fill);
}

// Replaces every pixel, alpha included, without blending, so a clear colour wipes the canvas.
void PixelCanvas::Fill(Color c) {
    for (size_t i = 0; i < pixels_.size(); i += 4) {
        pixels_[i] = Byte(c.r);
        pixels_[i + 1] = Byte(c.g);
        pixels_[i + 2] = Byte(c.b);
        pixels_[i + 3] = Byte(c.a);
    }
}

void PixelCanvas::VerticalGradient(Color top, Color bottom) {
    for (int y = 0; y < height_; ++y) {
        // Dividing by height - 1 makes the last row exactly the bottom colour: with 5 rows, row 2
        // gets 0.5. A canvas one row high takes the top colour and avoids 0 / 0.
        Color c = Color::Lerp(top, bottom, height_ > 1 ? static_cast<float>(y) / static_cast<float>(height_ - 1) : 0);
        // Goes through Blend, so translucent colours let the existing picture show through.
        for (int x = 0; x < width_; ++x) Blend(x, y, c, 1);
    }
}

// Source-over blending for straight alpha, with coverage scaling the colour's alpha. Pixels
// outside the canvas are ignored.
void PixelCanvas::Blend(int x, int y, Color c, float coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || coverage <= 0) return;
    uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    float a = std::clamp(c.a * coverage, 0.0f, 1.0f);
    float da = p[3] / 255.0f;
    float outA = a + da * (1 - a);
    if (outA <= 0) return;
    // Dividing by outA turns the weighted sum back into straight colour. White at alpha 0.5 over a
    // clear pixel stays white with alpha 128; over opaque black it gives grey 128 with alpha 255.
    auto mix = [&](uint8_t dst, float src) { return (src * a + dst / 255.0f * da * (1 - a)) / outA; };
    p[0] = Byte(mix(p[0], c.r));
    p[1] = Byte(mix(p[1], c.g));
    p[2] = Byte(mix(p[2], c.b));
    p[3] = Byte(outA);
}

// Accepts corners in either order and rounds outwards, with both ends inclusive: x from 2.3 to 5
// gives columns 2 to 5. The box may hold untouched pixels, which the inside test then rejects.
bool PixelCanvas::Clip(float x0, float y0, float x1, float y1, int& ix0, int& iy0, int& ix1, int& iy1) const {
    ix0 = std::max(0, static_cast<int>(std::floor(std::min(x0, x1))));
    iy0 = std::max(0, static_cast<int>(std::floor(std::min(y0, y1))));
    ix1 = std::min(width_ - 1, static_cast<int>(std::ceil(std::max(x0, x1))));
    iy1 = std::min(height_ - 1, static_cast<int>(std::ceil(std::max(y0, y1))));
    return ix0 <= ix1 && iy0 <= iy1;
}

void PixelCanvas::FillRect(float x0, float y0, float x1, float y1, Color c) {
    float lx = std::min(x0, x1), hx = std::max(x0, x1), ly = std::min(y0, y1), hy = std::max(y0, y1);
    // Half-open edges put a sample on a shared border into just one of two neighbouring
    // rectangles. With x from 0 to 2.5, column 2 has samples at 2.125 and 2.375 inside and two
    // outside, so it gets coverage 0.5 away from the top and bottom edges.
    FillWhere(lx, ly, hx, hy, [=](float x, float y) { return x >= lx && x < hx && y >= ly && y < hy; }, c);
}

// A squared distance is never below 0, so an inner radius of 0 leaves no hole.
void PixelCanvas::FillCircle(Vector2 o, float r, Color c) { FillRing(o, 0, r, c); }

void PixelCanvas::FillRing(Vector2 o, float inner, float outer, Color c) {
    float i2 = inner * inner, o2 = outer * outer;
    FillWhere(o.x - outer, o.y - outer, o.x + outer, o.y + outer,
              [=](float x, float y) {
                  float d = (x - o.x) * (x - o.x) + (y - o.y) * (y - o.y);
                  return d <= o2 && d >= i2;
              },
              c);
}

void PixelCanvas::FillPolygon(std::span<const Vector2> pts, Color c) {
    // Fewer than three points enclose no area, and the bounds below read pts[0].
    if (pts.size() < 3) return;
    float x0 = pts[0].x, x1 = pts[0].x, y0 = pts[0].y, y1 = pts[0].y;
    for (const Vector2& p : pts) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    std::vector<Vector2> poly(pts.begin(), pts.end());
    FillWhere(x0, y0, x1, y1,
              [&poly](float x, float y) {
                  bool in = false;
                  // Starting j at the last point closes the outline without repeating the first
                  // point.
                  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
                      const Vector2 &a = poly[i], &b = poly[j];
                      // Counts edges crossed by a ray towards +x; an odd count means inside. A
                      // horizontal edge fails the first test, so b.y - a.y is never 0 in the
                      // division.
                      if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) in = !in;
                  }
                  return in;
              },
              c);
}

void PixelCanvas::Line(Vector2 a, Vector2 b, float thickness, Color c) {
    float r = thickness / 2;
    Vector2 d = b - a;
    float len2 = d.x * d.x + d.y * d.y;
    FillWhere(std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::max(a.x, b.x) + r, std::max(a.y, b.y) + r,
              [=](float x, float y) {
                  // t is the nearest position along the segment; clamping it gives round ends.
                  // From (0, 0) to (10, 0), the point (13, 4) gets t = 1 and lies 5 from the end,
                  // so it is inside only for a thickness of at least 10. Equal ends give a round
                  // dot.
                  float t = len2 > 0 ? std::clamp(((x - a.x) * d.x + (y - a.y) * d.y) / len2, 0.0f, 1.0f) : 0;
                  float px = a.x + d.x * t - x, py = a.y + d.y * t - y;
                  return px * px + py * py <= r * r;
              },
              c);
}

float PixelCanvas::PrintWidth(std::string_view text, float cell) {
    // Each letter takes five cells plus a gap of one, and the last gap is left off: two letters at
    // cell 2 measure 22 pixels.
    return text.empty() ? 0 : static_cast<float>(text.size()) * 6 * cell - cell;
}

float PixelCanvas::Print(std::string_view text, Vector2 topLeft, float cell, Color c) {
    float x = topLeft.x;
    for (char ch : text) {
        if (const Glyph* g = FindGlyph(ch))
            for (int row = 0; row < 7; ++row)
                for (int col = 0; col < 5; ++col)
                    if (g->rows[static_cast<size_t>(row)][col] == '#')
                        FillRect(x + static_cast<float>(col) * cell, topLeft.y + static_cast<float>(row) * cell,
                                 x + static_cast<float>(col + 1) * cell, topLeft.y + static_cast<float>(row + 1) * cell, c);
        // Advances for unknown characters too, which keeps the result in step with PrintWidth.
        x += 6 * cell;
    }
    return PrintWidth(text, cell);
}

Color PixelCanvas::At(int x, int y) const {
    // Reading outside the canvas gives a clear colour instead of touching memory beyond the
    // buffer.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear();
    const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void PixelCanvas::Darken(float factor) {
    // Stops at k = 2 to leave alpha alone. A factor above 1 brightens, and Byte caps the result at
    // 255.
    for (size_t i = 0; i < pixels_.size(); i += 4)
        for (size_t k = 0; k < 3; ++k) pixels_[i + k] = Byte(pixels_[i + k] / 255.0f * factor);
}

// Makes a new texture on each call. The canvas keeps its own pixels and can be painted further.
Sprite PixelCanvas::ToTexture(std::string name) const {
    return std::make_shared<Texture>(width_, height_, pixels_, std::move(name));
}

}  // namespace engine::render
