#pragma once
// 2-D affine maps between a widget's own space (canvas units, y up, origin at its pivot) and the
// screen (pixels, origin top left, y down).
#include <cmath>

#include "core/Math.h"

namespace engine::ui {

inline Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

struct Affine2 {
    // (x, y) -> (a x + c y + tx, b x + d y + ty)
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vector2 ApplyLinear(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine2 operator*(const Affine2& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    float determinant() const { return a * d - b * c; }
    Affine2 Inverse() const {
        float det = determinant();
        if (std::fabs(det) < 1e-12f) return {0, 0, 0, 0, 0, 0};
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    // Average length of a unit step: how many pixels one canvas unit covers here.
    float scale() const { return std::sqrt(std::fabs(determinant())); }

    static Affine2 Translate(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static Affine2 Scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Affine2 Rotate(float degrees) {
        float r = degrees * kDeg2Rad, cs = std::cos(r), sn = std::sin(r);
        return {cs, sn, -sn, cs, 0, 0};
    }
};

// Corners in the order bottom-left, top-left, top-right, bottom-right of the widget.
struct Quad {
    Vector2 p[4];
    Vector2 min() const;
    Vector2 max() const;
};

inline Vector2 Quad::min() const {
    Vector2 m = p[0];
    for (const auto& q : p) m = {std::min(m.x, q.x), std::min(m.y, q.y)};
    return m;
}
inline Vector2 Quad::max() const {
    Vector2 m = p[0];
    for (const auto& q : p) m = {std::max(m.x, q.x), std::max(m.y, q.y)};
    return m;
}

}  // namespace engine::ui
