#pragma once
// A small software painter for pictures the game draws itself (prints, rims, icons): filled
// rectangles, circles, rings, polygons and thick lines in straight RGBA, blended over what is
// already there, with edges smoothed by 4 x 4 samples per pixel. Coordinates are pixels, x to the
// right and y down, (0, 0) the top left corner of the top left pixel.
#include <functional>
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
    // Covers every pixel where inside(x, y) holds within the box, smoothed like the shapes.
    void FillWhere(float x0, float y0, float x1, float y1, const std::function<bool(float, float)>& inside, Color c);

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
    void Blend(int x, int y, Color c, float coverage);

    int width_, height_;
    std::vector<uint8_t> pixels_;
};

}  // namespace engine::render
