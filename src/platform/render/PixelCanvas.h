#pragma once
// A small software painter for pictures the game draws itself (prints, rims, icons): filled
// rectangles, circles, rings, polygons and thick lines in straight RGBA, blended over what is
// already there, with edges smoothed by 4 x 4 samples per pixel. Coordinates are pixels, x to the
// right and y down, (0, 0) the top left corner of the top left pixel.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/Math.h"
#include "render/Texture.h"

namespace engine::render {

class PixelCanvas {
public:
    PixelCanvas(int width, int height, Color fill = Color::clear());

    int width() const { return width_; }
    int height() const { return height_; }

    void Fill(Color c);
    // Top to bottom.
    void VerticalGradient(Color top, Color bottom);
    void FillRect(float x0, float y0, float x1, float y1, Color c);
    void FillCircle(Vector2 centre, float radius, Color c);
    void FillRing(Vector2 centre, float inner, float outer, Color c);
    // Any simple or self-crossing outline (even-odd rule).
    void FillPolygon(std::span<const Vector2> points, Color c);
    void Line(Vector2 a, Vector2 b, float thickness, Color c);
    // Covers every pixel where inside(x, y) holds within the box, smoothed like the shapes. A
    // pixel whose centre and corners agree is taken whole; only edge pixels are sampled finely,
    // so features narrower than about 0.4 pixel may be missed.
    template <class Inside>
    void FillWhere(float x0, float y0, float x1, float y1, Inside&& inside, Color c) {
        int ix0, iy0, ix1, iy1;
        if (!Clip(x0, y0, x1, y1, ix0, iy0, ix1, iy1)) return;
        constexpr float step = 1.0f / kSamples, first = step / 2, last = 1 - step / 2;
        for (int y = iy0; y <= iy1; ++y)
            for (int x = ix0; x <= ix1; ++x) {
                const float fx = static_cast<float>(x), fy = static_cast<float>(y);
                const bool mid = inside(fx + 0.5f, fy + 0.5f);
                if (mid == inside(fx + first, fy + first) && mid == inside(fx + last, fy + first) &&
                    mid == inside(fx + first, fy + last) && mid == inside(fx + last, fy + last)) {
                    if (mid) Blend(x, y, c, 1);
                    continue;
                }
                int hits = 0;
                for (int sy = 0; sy < kSamples; ++sy)
                    for (int sx = 0; sx < kSamples; ++sx)
                        if (inside(fx + first + static_cast<float>(sx) * step, fy + first + static_cast<float>(sy) * step)) ++hits;
                if (hits) Blend(x, y, c, static_cast<float>(hits) / (kSamples * kSamples));
            }
    }

    // Block capitals and digits of a 5 x 7 grid, each cell `cell` pixels, starting at the top
    // left corner; other characters leave a gap. Returns the width drawn.
    float Print(std::string_view text, Vector2 topLeft, float cell, Color c);
    static float PrintWidth(std::string_view text, float cell);

    Color At(int x, int y) const;
    // Multiplies every pixel's colour (not alpha) by the factor.
    void Darken(float factor);

    const std::vector<uint8_t>& pixels() const { return pixels_; }
    Sprite ToTexture(std::string name) const;

private:
    static constexpr int kSamples = 4;  // per pixel side, at edges
    void Blend(int x, int y, Color c, float coverage);
    // The pixel box of a float box, cut to the canvas; false when nothing is left.
    bool Clip(float x0, float y0, float x1, float y1, int& ix0, int& iy0, int& ix1, int& iy1) const;

    int width_, height_;
    std::vector<uint8_t> pixels_;
};

}  // namespace engine::render
