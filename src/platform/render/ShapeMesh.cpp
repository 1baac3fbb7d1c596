/*
 * Turns the settings of a ShapeRenderer into a flat list of triangles. BuildShapeMesh picks the
 * shape and hands a Builder to Box, Cylinder or SphereBand, which describe the solid around the
 * origin with y as its axis. Builder::Tri then turns each triangle onto the wanted axis, makes it
 * face outward, moves it by the centre and appends it. The order of the list matters for a wheel:
 * its tyre, rim, spokes and hub lie in the same plane as the caps, so each mark must follow the
 * ones it covers.
 */
#include "render/ShapeMesh.h"

#include <algorithm>
#include <cmath>

#include "render/ShapeRenderer.h"

namespace engine::render {

namespace {

class Builder {
public:
    Builder(std::vector<MeshTriangle>& out, Vector3 centre, int axis) : out_(out), centre_(centre), axis_(axis) {}

    // Shapes are built along y; this turns y onto the renderer's axis (rotations keep winding).
    Vector3 Orient(Vector3 v) const {
        // Axis 0 sends (0, 1, 0) to (1, 0, 0) and axis 2 sends it to (0, 0, 1); any other value
        // leaves y as it is.
        if (axis_ == 0) return {v.y, -v.x, v.z};
        if (axis_ == 2) return {v.x, -v.z, v.y};
        return v;
    }

    // Adds a triangle facing away from `inside` (a point within the solid).
    MeshTriangle& Tri(Vector3 a, Vector3 b, Vector3 c, Vector2 ua, Vector2 ub, Vector2 uc, Vector3 inside) {
        a = Orient(a);
        b = Orient(b);
        c = Orient(c);
        inside = Orient(inside);
        Vector3 n = Vector3::Cross(b - a, c - a);
        // A normal pointing towards `inside` means the corners run the wrong way round; swapping
        // two reverses it, and their texture coordinates must move along or the picture would
        // shear. The centre is added only afterwards, so `inside` is given relative to the shape's
        // middle.
        if (Vector3::Dot(n, (a + b + c) / 3.0f - inside) < 0) {
            std::swap(b, c);
            std::swap(ub, uc);
        }
        out_.push_back(MeshTriangle{{a + centre_, b + centre_, c + centre_}, {ua, ub, uc}});
        // The reference points into a growing vector and holds only until the next triangle is
        // added, so callers set its marks first.
        return out_.back();
    }
    void Quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector2 ua, Vector2 ub, Vector2 uc, Vector2 ud,
              Vector3 inside) {
        // Split along the a-c diagonal: the corners must go round the outline in order, in either
        // direction.
        Tri(a, b, c, ua, ub, uc, inside);
        Tri(a, c, d, ua, uc, ud, inside);
    }

private:
    std::vector<MeshTriangle>& out_;
    Vector3 centre_;
    int axis_;
};

void Box(Builder& b, Vector3 s) {
    Vector3 h = s * 0.5f;
    Vector2 u00{0, 1}, u10{1, 1}, u11{1, 0}, u01{0, 0};
    Vector3 o{};
    // Each face: four corners counter-clockwise as seen from outside (the builder fixes any slip).
    b.Quad({-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {-h.x, h.y, -h.z}, u00, u10, u11, u01, o);  // front
    b.Quad({h.x, -h.y, h.z}, {-h.x, -h.y, h.z}, {-h.x, h.y, h.z}, {h.x, h.y, h.z}, u00, u10, u11, u01, o);      // back
    b.Quad({-h.x, h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, h.y, h.z}, {-h.x, h.y, h.z}, u00, u10, u11, u01, o);      // top
    b.Quad({-h.x, -h.y, h.z}, {h.x, -h.y, h.z}, {h.x, -h.y, -h.z}, {-h.x, -h.y, -h.z}, u00, u10, u11, u01, o);  // bottom
    b.Quad({-h.x, -h.y, h.z}, {-h.x, -h.y, -h.z}, {-h.x, h.y, -h.z}, {-h.x, h.y, h.z}, u00, u10, u11, u01, o);  // left
    b.Quad({h.x, -h.y, -h.z}, {h.x, -h.y, h.z}, {h.x, h.y, h.z}, {h.x, h.y, -h.z}, u00, u10, u11, u01, o);      // right
}

Vector3 Ring(float r, float angle, float y) { return {r * std::cos(angle), y, r * std::sin(angle)}; }
Vector2 DiscUv(float f, float angle) { return {0.5f + 0.5f * f * std::cos(angle), 0.5f - 0.5f * f * std::sin(angle)}; }

// A flat ring between two radii on a cap at height y, drawn over the cap.
void CapRing(Builder& b, int n, float r0, float r1, float y, Color tint, bool absolute, float capR) {
    Vector3 inside{0, 0, 0};
    for (int i = 0; i < n; ++i) {
        float a0 = 2 * kPi * i / n, a1 = 2 * kPi * (i + 1) / n;
        // Coordinates are scaled by the whole cap's radius, so a ring that keeps the material's
        // colour also keeps its piece of the cap's picture in place.
        Vector2 uv0 = DiscUv(r0 / capR, a0), uv1 = DiscUv(r0 / capR, a1), uv2 = DiscUv(r1 / capR, a1),
                uv3 = DiscUv(r1 / capR, a0);
        // With r0 at 0, as for the hub, this triangle has no area and the second one fills the
        // wedge alone.
        auto& t1 = b.Tri(Ring(r0, a0, y), Ring(r0, a1, y), Ring(r1, a1, y), uv0, uv1, uv2, inside);
        t1.decal = true, t1.tint = tint, t1.absoluteColor = absolute;
        auto& t2 = b.Tri(Ring(r0, a0, y), Ring(r1, a1, y), Ring(r1, a0, y), uv0, uv2, uv3, inside);
        t2.decal = true, t2.tint = tint, t2.absoluteColor = absolute;
    }
}

// pictured: the wheel's rim and spokes come from the material's picture, laid over the caps;
// only the tyre band is drawn over it.
void Cylinder(Builder& b, float r, float len, int n, int spokes, bool pictured) {
    float h = len / 2;
    Vector3 o{};
    for (int i = 0; i < n; ++i) {
        float a0 = 2 * kPi * i / n, a1 = 2 * kPi * (i + 1) / n;
        // The last step ends at u = 1 instead of wrapping back to 0, which would squeeze the whole
        // picture backwards into one segment.
        float u0 = static_cast<float>(i) / n, u1 = static_cast<float>(i + 1) / n;
        b.Quad(Ring(r, a0, -h), Ring(r, a1, -h), Ring(r, a1, h), Ring(r, a0, h), {u0, 1}, {u1, 1}, {u1, 0}, {u0, 0}, o);
        for (float y : {-h, h})
            b.Tri({0, y, 0}, Ring(r, a0, y), Ring(r, a1, y), {0.5f, 0.5f}, DiscUv(1, a0), DiscUv(1, a1), o);
    }
    if (spokes <= 0) return;
    // A wheel: dark tyre, the rim in the material's colour, spokes and a hub.
    const Color tyre{0.11f, 0.11f, 0.12f, 1}, spoke{0.55f, 0.55f, 0.58f, 1}, hub{0.35f, 0.35f, 0.38f, 1};
    for (float y : {-h, h}) {
        CapRing(b, n, r * 0.76f, r, y, tyre, true, r);
        if (pictured) continue;
        CapRing(b, n, r * 0.66f, r * 0.76f, y, {1.15f, 1.15f, 1.15f, 1}, false, r);
        CapRing(b, n, r * 0.2f, r * 0.66f, y, {0.2f, 0.2f, 0.22f, 1}, true, r);
        float w = r * 0.05f;
        for (int k = 0; k < spokes; ++k) {
            float a = 2 * kPi * k / spokes;
            Vector3 dir{std::cos(a), 0, std::sin(a)}, side{-std::sin(a), 0, std::cos(a)};
            // A spoke reaches from 0.18 r to 0.7 r and is 0.1 r wide, so it runs under the hub
            // (0.2 r) and over the inner edge of the rim (0.66 r) without gaps.
            Vector3 p0 = dir * (r * 0.18f) + side * w, p1 = dir * (r * 0.18f) - side * w;
            Vector3 p2 = dir * (r * 0.7f) - side * w, p3 = dir * (r * 0.7f) + side * w;
            for (auto* p : {&p0, &p1, &p2, &p3}) p->y = y;
            Vector2 uv{0.5f, 0.5f};
            auto& t1 = b.Tri(p0, p1, p2, uv, uv, uv, o);
            t1.decal = true, t1.tint = spoke, t1.absoluteColor = true;
            auto& t2 = b.Tri(p0, p2, p3, uv, uv, uv, o);
            t2.decal = true, t2.tint = spoke, t2.absoluteColor = true;
        }
        CapRing(b, std::max(8, n / 2), 0, r * 0.2f, y, hub, true, r);
    }
}

// Latitude rings from angle lat0 to lat1 (radians from the top), centred at height yc.
void SphereBand(Builder& b, float r, float yc, float lat0, float lat1, int stacks, int n, Vector3 inside) {
    for (int s = 0; s < stacks; ++s) {
        float t0 = lat0 + (lat1 - lat0) * s / stacks, t1 = lat0 + (lat1 - lat0) * (s + 1) / stacks;
        for (int i = 0; i < n; ++i) {
            float a0 = 2 * kPi * i / n, a1 = 2 * kPi * (i + 1) / n;
            auto P = [&](float t, float a) {
                return Vector3{r * std::sin(t) * std::cos(a), yc + r * std::cos(t), r * std::sin(t) * std::sin(a)};
            };
            auto U = [&](float t, float a) { return Vector2{a / (2 * kPi), t / kPi}; };
            // At a pole the ring shrinks to a point, so one triangle replaces the quad, whose
            // other half would be empty. With 24 segments a sphere has 12 stacks of 15 degrees and
            // 2 * 24 + 10 * 48 = 528 triangles.
            if (std::sin(t0) < 1e-4f) b.Tri(P(t0, a0), P(t1, a1), P(t1, a0), U(t0, a0), U(t1, a1), U(t1, a0), inside);
            else if (std::sin(t1) < 1e-4f) b.Tri(P(t0, a0), P(t0, a1), P(t1, a0), U(t0, a0), U(t0, a1), U(t1, a0), inside);
            else b.Quad(P(t0, a0), P(t0, a1), P(t1, a1), P(t1, a0), U(t0, a0), U(t0, a1), U(t1, a1), U(t1, a0), inside);
        }
    }
}

}  // namespace

std::vector<MeshTriangle> BuildShapeMesh(const ShapeRenderer& r) {
    std::vector<MeshTriangle> out;
    int n = std::clamp(r.segments, 6, 96);
    switch (r.shape) {
        case Shape::Box: {
            Builder b(out, r.center, 1);
            Box(b, r.size);
            break;
        }
        case Shape::Cylinder: {
            Builder b(out, r.center, r.axis);
            Cylinder(b, r.size.x / 2, r.size.y, n, r.spokes, r.sharedMaterial()->texture != nullptr);
            break;
        }
        case Shape::Sphere: {
            Builder b(out, r.center, 1);
            SphereBand(b, r.size.x / 2, 0, 0, kPi, std::max(4, n / 2), n, {});
            break;
        }
        case Shape::Capsule: {
            Builder b(out, r.center, r.axis);
            // size.y counts the round ends: for size.x 1 and size.y 3 the radius is 0.5 and the
            // straight part runs from -1 to 1. A length below the diameter gives half = 0, a plain
            // sphere.
            float rad = r.size.x / 2, half = std::max(0.0f, r.size.y / 2 - rad);
            int stacks = std::max(2, n / 4);
            // Each half ball is tested for outward facing against its own middle, not the
            // capsule's.
            SphereBand(b, rad, half, 0, kPi / 2, stacks, n, {0, half, 0});
            SphereBand(b, rad, -half, kPi / 2, kPi, stacks, n, {0, -half, 0});
            if (half > 0)
                for (int i = 0; i < n; ++i) {
                    float a0 = 2 * kPi * i / n, a1 = 2 * kPi * (i + 1) / n;
                    float u0 = static_cast<float>(i) / n, u1 = static_cast<float>(i + 1) / n;
                    b.Quad(Ring(rad, a0, -half), Ring(rad, a1, -half), Ring(rad, a1, half), Ring(rad, a0, half),
                           {u0, 1}, {u1, 1}, {u1, 0}, {u0, 0}, {});
                }
            break;
        }
        case Shape::Ground:
            break;  // drawn by the world renderer as a band, not as a mesh
    }
    return out;
}

}  // namespace engine::render
