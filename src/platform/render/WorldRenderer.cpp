#include "render/WorldRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "core/GameObject.h"
#include "render/Camera.h"
#include "render/ParticleEmitter.h"
#include "render/Registry.h"
#include "render/ShapeMesh.h"
#include "render/ShapeRenderer.h"

namespace engine::render {

namespace {

const Vector3 kLight = Vector3{-0.35f, 0.75f, -0.55f}.normalized();  // from the upper left, camera side

float Luma(const Color& c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

SDL_Color ToSdl(Color c, bool gray) {
    if (gray) c.r = c.g = c.b = Luma(c);
    // Rounded to the nearest step (a plain add and cut: this runs for every triangle).
    auto b = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); };
    return SDL_Color{b(c.r), b(c.g), b(c.b), b(c.a)};
}

Color Scaled(const Color& c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// Grey copies of textures for the pause look, made once per picture version.
Sprite GrayOf(const Sprite& t) {
    struct Entry {
        std::weak_ptr<Texture> source;
        uint64_t version;
        Sprite gray;
    };
    static std::map<const Texture*, Entry> cache;
    auto it = cache.find(t.get());
    if (it != cache.end() && !it->second.source.expired() && it->second.version == t->version()) return it->second.gray;
    std::erase_if(cache, [](const auto& kv) { return kv.second.source.expired(); });
    std::vector<uint8_t> px = t->pixels();
    for (size_t i = 0; i + 3 < px.size(); i += 4) {
        auto l = static_cast<uint8_t>(std::lround(0.299f * px[i] + 0.587f * px[i + 1] + 0.114f * px[i + 2]));
        px[i] = px[i + 1] = px[i + 2] = l;
    }
    auto gray = std::make_shared<Texture>(t->width(), t->height(), std::move(px), t->name() + "#gray");
    cache[t.get()] = Entry{t, t->version(), gray};
    return gray;
}

float BoundingRadius(const ShapeRenderer& r) {
    Vector3 s = r.transform()->lossyScale();
    s = {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
    float big = std::max({s.x, s.y, s.z});
    switch (r.shape) {
        case Shape::Box: return Vector3::Scale(r.size, s).magnitude() / 2;
        case Shape::Cylinder: return std::hypot(r.size.x / 2, r.size.y / 2) * big;
        case Shape::Sphere: return r.size.x / 2 * big;
        case Shape::Capsule: return std::max(r.size.x, r.size.y) / 2 * big;
        case Shape::Ground: return 0;
    }
    return 0;
}

// Scratch lists of the last frame, kept so that drawing a frame allocates nothing once they
// have grown to the scene's size.
struct Scratch {
    struct Lit {
        Vector3 q[3];
        Vector2 uv[3];
        SDL_Color color;
        float depth;
        bool decal;
        int order;
    };
    struct Item {
        float depth;
        int order;
        const ShapeRenderer* shape;
        const ParticleEmitter* particles;
    };
    std::vector<Lit> tris;
    struct Key {
        float depth;
        int order;  // index into tris, also the tie-break that keeps the mesh's order
        bool decal;
    };
    std::vector<Key> keys;
    std::vector<Item> items;
    std::vector<Vector3> top, below, corners;
    // Each ground's surface on screen, in drawing order, for the bands drawn before it.
    struct Surface {
        std::vector<Vector2> points;  // left to right
        std::vector<bool> drawn;      // per segment: in front of the camera
        bool covers = false;          // opaque, left to right: what lies below it is hidden
    };
    std::vector<Surface> surfaces;
    size_t surfaceCount = 0;
    std::vector<float> worldX, worldY;
};

class FrameBuilder {
public:
    FrameBuilder(const Camera& cam, int w, int h, bool evenColours, WorldFrame& frame, Scratch& scratch)
        : cam_(cam), w_(w), h_(h), gray_(cam.grayscale), evenColours_(evenColours), frame_(frame), s_(scratch) {
        camPos_ = cam.transform()->position();
        camInverse_ = Quaternion::Inverse(cam.transform()->rotation());
        lightInCamera_ = camInverse_ * kLight;
        pixelsPerUnit_ = cam_.orthographic ? cam_.PixelsPerUnit(0, h) : cam_.PixelsPerUnit(1, h);
        // The view's side planes through the eye (perspective) or its half extents (orthographic).
        if (cam_.orthographic) {
            halfH_ = cam_.orthographicSize;
            halfW_ = halfH_ * static_cast<float>(w) / static_cast<float>(std::max(h, 1));
        } else {
            tanY_ = std::tan(std::clamp(cam_.fieldOfView, 1.0f, 179.0f) * kDeg2Rad / 2);
            tanX_ = tanY_ * static_cast<float>(w) / static_cast<float>(std::max(h, 1));
        }
        for (auto& b : frame_.batches) b.vertices.clear();
        used_ = 0;
    }

    void Vertex(Vector3 q, SDL_Color c, Vector2 uv) {
        Vector3 s = Project(q);
        current_->vertices.push_back(SDL_Vertex{{s.x, s.y}, c, {uv.x, uv.y}});
    }
    // Pixels per world unit at that distance in front (the camera's, worked out once a frame).
    float PixelsAt(float z) const { return cam_.orthographic ? pixelsPerUnit_ : pixelsPerUnit_ / std::max(z, 1e-4f); }
    Vector3 Project(Vector3 q) const {
        float k = PixelsAt(q.z);
        return {w_ / 2.0f + q.x * k, h_ / 2.0f - q.y * k, q.z};
    }
    // Continues the last batch when it has the same picture and blending, else starts one.
    void Use(const Sprite& t, bool seeThrough) {
        const Texture* want = t ? (gray_ ? GrayOf(t).get() : t.get()) : nullptr;
        const bool blend = seeThrough || (want && !want->opaque());
        if (current_ && current_->texture.get() == want && current_->blend == blend) return;
        if (used_ == frame_.batches.size()) frame_.batches.emplace_back();
        WorldBatch& b = frame_.batches[used_++];
        b.texture = t && gray_ ? GrayOf(t) : t;
        b.blend = blend;
        b.vertices.clear();
        current_ = &b;
    }
    // An object's space mapped straight into camera space: one matrix per object instead of two
    // rotations per point.
    struct ToCamera {
        Vector3 x, y, z, t;  // columns, and the translation
        Vector3 operator()(const Vector3& p) const { return x * p.x + y * p.y + z * p.z + t; }
    };
    ToCamera CameraMapping(const Transform* t) const {
        Quaternion r = camInverse_ * t->rotation();
        Vector3 s = t->lossyScale();
        return {r * Vector3{s.x, 0, 0}, r * Vector3{0, s.y, 0}, r * Vector3{0, 0, s.z}, camInverse_ * (t->position() - camPos_)};
    }

    // Whether a sphere in camera space lies wholly outside the view: its triangles could not show.
    bool OutOfView(Vector3 q, float r) const {
        if (q.z + r < cam_.nearClipPlane || q.z - r > cam_.farClipPlane) return true;
        if (cam_.orthographic) return std::fabs(q.x) - r > halfW_ || std::fabs(q.y) - r > halfH_;
        return std::fabs(q.x) - q.z * tanX_ > r * std::sqrt(1 + tanX_ * tanX_) ||
               std::fabs(q.y) - q.z * tanY_ > r * std::sqrt(1 + tanY_ * tanY_);
    }

    void Solid(const ShapeRenderer& r) {
        const Material& m = *r.sharedMaterial();
        const Transform* t = r.transform();
        auto& tris = s_.tris;
        tris.clear();
        // A mirrored object (negative scale) turns its faces inside out.
        Vector3 sc = t->lossyScale();
        const bool mirrored = sc.x * sc.y * sc.z < 0;
        const ToCamera toCamera = CameraMapping(t);
        // Every corner in camera space, where the eye is at the origin and looks along +z.
        auto& q = s_.corners;
        q.clear();
        for (const Vector3& p : r.MeshCorners()) q.push_back(toCamera(p));
        const auto& mesh = r.Mesh();
        const auto& corners = r.MeshCornerIndices();
        int order = 0;
        for (size_t ti = 0; ti < mesh.size(); ++ti) {
            const MeshTriangle& tri = mesh[ti];
            Vector3 q0 = q[corners[ti][0]], q1 = q[corners[ti][1]], q2 = q[corners[ti][2]];
            Vector3 n = Vector3::Cross(q1 - q0, q2 - q0);
            if (n.sqrMagnitude() < 1e-14f) continue;
            if (mirrored) n = -n;
            if ((cam_.orthographic ? n.z : Vector3::Dot(n, q0)) >= 0) continue;  // facing away
            float nearZ = cam_.nearClipPlane;
            if (q0.z < nearZ || q1.z < nearZ || q2.z < nearZ) continue;
            if (q0.z > cam_.farClipPlane && q1.z > cam_.farClipPlane && q2.z > cam_.farClipPlane) continue;
            float shade = 0.55f + 0.45f * std::max(0.0f, Vector3::Dot(n.normalized(), lightInCamera_));
            Color base = tri.absoluteColor ? tri.tint
                                           : Color{m.color.r * tri.tint.r, m.color.g * tri.tint.g,
                                                   m.color.b * tri.tint.b, m.color.a};
            base.a = m.color.a;
            tris.push_back(Scratch::Lit{{q0, q1, q2}, {tri.uv[0], tri.uv[1], tri.uv[2]}, ToSdl(Scaled(base, shade), gray_),
                                        (q0.z + q1.z + q2.z) / 3, tri.decal, order++});
        }
        // The body far to near, then the decals in their own order.
        auto& keys = s_.keys;
        keys.clear();
        for (const auto& l : tris) keys.push_back({l.depth, l.order, l.decal});
        std::sort(keys.begin(), keys.end(), [](const Scratch::Key& a, const Scratch::Key& b) {
            if (a.decal != b.decal) return !a.decal;
            if (!a.decal && a.depth != b.depth) return a.depth > b.depth;
            return a.order < b.order;
        });
        const bool seeThrough = m.color.a < 1;
        for (const auto& k : keys) {
            const Scratch::Lit& l = tris[static_cast<size_t>(k.order)];
            Use(l.decal ? nullptr : m.texture, seeThrough);
            for (int i = 0; i < 3; ++i) Vertex(l.q[i], l.color, l.uv[i]);
        }
    }

    // The surface of a ground on screen; whether it hides what is below it from the bands drawn before.
    void Survey(const ShapeRenderer& r) {
        if (s_.surfaceCount == s_.surfaces.size()) s_.surfaces.emplace_back();
        Scratch::Surface& out = s_.surfaces[s_.surfaceCount++];
        out.points.clear();
        out.drawn.clear();
        const Material& m = *r.sharedMaterial();
        const ToCamera toCamera = CameraMapping(r.transform());
        out.covers = m.color.a >= 1 && (!m.texture || m.texture->opaque()) && r.points.size() >= 2;
        bool lastInFront = false;
        for (size_t i = 0; i < r.points.size(); ++i) {
            Vector3 q = toCamera({r.points[i].x, r.points[i].y, 0});
            Vector3 sp = Project(q);
            if (!out.points.empty() && sp.x < out.points.back().x) out.covers = false;
            out.points.push_back({sp.x, sp.y});
            // A segment is drawn when both its ends are in front of the camera.
            bool inFront = q.z >= cam_.nearClipPlane;
            if (i > 0) out.drawn.push_back(inFront && lastInFront);
            lastInFront = inFront;
        }
    }

    // How far down a band over screen x from xa to xb must reach: the surfaces of the grounds
    // drawn after it hide everything below them, so below the lowest point of the nearest
    // covering surface over that stretch nothing of the band would show.
    float CoverBelow(size_t ground, float xa, float xb) const {
        float cut = static_cast<float>(h_);
        if (xa > xb) std::swap(xa, xb);
        for (size_t j = ground + 1; j < s_.surfaceCount; ++j) {
            const Scratch::Surface& sj = s_.surfaces[j];
            if (!sj.covers || sj.points.front().x > xa || sj.points.back().x < xb) continue;
            auto at = [&](size_t k, float x) {  // the surface's height at x on segment k
                Vector2 a = sj.points[k], b = sj.points[k + 1];
                float t = b.x > a.x ? (x - a.x) / (b.x - a.x) : 0;
                return a.y + (b.y - a.y) * t;
            };
            size_t k = static_cast<size_t>(
                std::upper_bound(sj.points.begin(), sj.points.end(), xa, [](float x, const Vector2& p) { return x < p.x; }) -
                sj.points.begin());
            k = k == 0 ? 0 : k - 1;
            if (k + 1 >= sj.points.size()) continue;
            float lowest = at(k, xa);
            bool whole = true;
            for (; k + 1 < sj.points.size() && sj.points[k].x <= xb; ++k) {
                if (!sj.drawn[k]) whole = false;
                if (sj.points[k + 1].x <= xb) lowest = std::max(lowest, sj.points[k + 1].y);
                else lowest = std::max(lowest, at(k, xb));
            }
            if (whole) cut = std::min(cut, lowest);
        }
        return cut;
    }

    void Ground(const ShapeRenderer& r, size_t ground) {
        if (r.points.size() < 2) return;
        const Material& m = *r.sharedMaterial();
        const Transform* t = r.transform();
        Color body = Scaled(m.color, 0.8f);
        Color edge = r.edgeColor.a > 0 ? r.edgeColor
                                       : Color{std::min(1.0f, m.color.r * 1.25f + 0.06f),
                                               std::min(1.0f, m.color.g * 1.25f + 0.06f),
                                               std::min(1.0f, m.color.b * 1.25f + 0.06f), m.color.a};
        Vector2 ts{std::max(1e-3f, m.textureScale.x), std::max(1e-3f, m.textureScale.y)};
        auto& top = s_.top;
        auto& below = s_.below;
        auto& worldX = s_.worldX;
        auto& worldY = s_.worldY;
        top.clear(), below.clear(), worldX.clear(), worldY.clear();
        const ToCamera toCamera = CameraMapping(t);
        for (const auto& p : r.points) {
            Vector3 w = t->TransformPoint({p.x, p.y, 0});
            top.push_back(toCamera({p.x, p.y, 0}));
            below.push_back(toCamera({p.x, p.y - r.edgeWidth, 0}));
            worldX.push_back(w.x);
            worldY.push_back(w.y);
        }
        const SDL_Color bodyColor = ToSdl(body, gray_);
        auto V = [&](float x, float y, SDL_Color c, Vector2 uv) {
            current_->vertices.push_back(SDL_Vertex{{x, y}, c, {uv.x, uv.y}});
        };
        auto visible = [&](size_t i, Vector3& sa, Vector3& sb) {
            if (top[i].z < cam_.nearClipPlane || top[i + 1].z < cam_.nearClipPlane) return false;
            sa = Project(top[i]);
            sb = Project(top[i + 1]);
            return std::max(sa.x, sb.x) >= 0 && std::min(sa.x, sb.x) <= w_;
        };
        float bottom = static_cast<float>(h_);
        const bool seeThrough = m.color.a < 1;
        // Darker towards the bottom of the view: the colour a band has at y under a surface at s.
        auto shadeAt = [&](float y, float s) {
            float t = bottom > s ? std::clamp((y - s) / (bottom - s), 0.0f, 1.0f) : 1.0f;
            return ToSdl(Scaled(body, 1.0f - 0.3f * t), gray_);
        };
        // The band: down from the surface to the bottom of the view, or to where the grounds
        // in front of it hide the rest.
        Use(m.texture, seeThrough);
        for (size_t i = 0; i + 1 < top.size(); ++i) {
            Vector3 sa, sb;
            if (!visible(i, sa, sb)) continue;
            float cut = seeThrough ? bottom : CoverBelow(ground, sa.x, sb.x);
            if (cut <= std::min(sa.y, sb.y)) continue;  // wholly behind what is in front
            float ppuA = PixelsAt(top[i].z), ppuB = PixelsAt(top[i + 1].z);
            float ya = std::max(cut, sa.y), yb = std::max(cut, sb.y);
            Vector2 ua{worldX[i] / ts.x, -worldY[i] / ts.y}, ub{worldX[i + 1] / ts.x, -worldY[i + 1] / ts.y};
            Vector2 uaB{ua.x, ua.y + (ya - sa.y) / ppuA / ts.y}, ubB{ub.x, ub.y + (yb - sb.y) / ppuB / ts.y};
            SDL_Color deepA = shadeAt(ya, sa.y), deepB = shadeAt(yb, sb.y);
            if (!evenColours_) {
                V(sa.x, sa.y, bodyColor, ua), V(sb.x, sb.y, bodyColor, ub), V(sb.x, yb, deepB, ubB);
                V(sa.x, sa.y, bodyColor, ua), V(sb.x, yb, deepB, ubB), V(sa.x, ya, deepA, uaB);
                continue;
            }
            // In steps of one colour each, about one shade apart, so the gradient reads the same.
            int levels = std::max({std::abs(bodyColor.r - std::min(deepA.r, deepB.r)), std::abs(bodyColor.g - std::min(deepA.g, deepB.g)),
                                   std::abs(bodyColor.b - std::min(deepA.b, deepB.b))});
            // Each strip's first triangles, then its second ones: SDL's software renderer takes two
            // triangles in a row that make an upright rectangle of one colour for a picture copy,
            // which samples a repeating texture wrongly (seams across flat ground). In this order
            // no two in a row make one, with at least two strips.
            int steps = std::clamp(levels, 2, 32);
            for (int k = 0; k < 2 * steps; ++k) {
                const bool second = k >= steps;
                const int step = second ? k - steps : k;
                float f0 = static_cast<float>(step) / steps, f1 = static_cast<float>(step + 1) / steps, fm = (f0 + f1) / 2;
                auto lerp = [](float a, float b, float f) { return a + (b - a) * f; };
                float a0 = lerp(sa.y, ya, f0), a1 = lerp(sa.y, ya, f1), b0 = lerp(sb.y, yb, f0), b1 = lerp(sb.y, yb, f1);
                Vector2 ua0{ua.x, lerp(ua.y, uaB.y, f0)}, ua1{ua.x, lerp(ua.y, uaB.y, f1)};
                Vector2 ub0{ub.x, lerp(ub.y, ubB.y, f0)}, ub1{ub.x, lerp(ub.y, ubB.y, f1)};
                auto mix = [&](Uint8 top, Uint8 a, Uint8 b) {
                    return static_cast<Uint8>(std::lround(lerp(top, (static_cast<float>(a) + b) / 2, fm)));
                };
                SDL_Color c{mix(bodyColor.r, deepA.r, deepB.r), mix(bodyColor.g, deepA.g, deepB.g),
                            mix(bodyColor.b, deepA.b, deepB.b), bodyColor.a};
                if (!second) V(sa.x, a0, c, ua0), V(sb.x, b0, c, ub0), V(sb.x, b1, c, ub1);
                else V(sa.x, a0, c, ua0), V(sb.x, b1, c, ub1), V(sa.x, a1, c, ua1);
            }
        }
        // The surface strip, shaded by the slope of each segment (a strip of no width shows nothing).
        if (r.edgeWidth <= 0) return;
        Use(nullptr, edge.a < 1);
        for (size_t i = 0; i + 1 < top.size(); ++i) {
            Vector3 sa, sb;
            if (!visible(i, sa, sb)) continue;
            Vector3 ea = Project(below[i]), eb = Project(below[i + 1]);
            float slope = std::atan2(worldY[i + 1] - worldY[i], worldX[i + 1] - worldX[i]);
            SDL_Color e = ToSdl(Scaled(edge, 1.0f - 0.25f * std::fabs(std::sin(slope))), gray_);
            Vector2 z{0, 0};
            V(sa.x, sa.y, e, z), V(sb.x, sb.y, e, z), V(eb.x, eb.y, e, z);
            V(sa.x, sa.y, e, z), V(eb.x, eb.y, e, z), V(ea.x, ea.y, e, z);
        }
    }

    void Particles(const ParticleEmitter& pe) {
        constexpr int kSides = 8;
        // The unit circle of the particles' discs, worked out once.
        static const auto kCircle = [] {
            std::array<Vector2, kSides + 1> c{};
            for (int i = 0; i <= kSides; ++i) {
                float a = 2 * kPi * i / kSides;
                c[static_cast<size_t>(i)] = {std::cos(a), std::sin(a)};
            }
            return c;
        }();
        Use(nullptr, pe.startColor.a < 1 || pe.endColor.a < 1);
        for (const auto& p : pe.particles()) {
            Vector3 q = cam_.WorldToCamera(p.position);
            if (q.z < cam_.nearClipPlane) continue;
            float f = std::clamp(p.age / std::max(p.lifetime, 1e-4f), 0.0f, 1.0f);
            float size = pe.startSize + (pe.endSize - pe.startSize) * f;
            Color c = Color::Lerp(pe.startColor, pe.endColor, f);
            Vector3 s = Project(q);
            float rad = std::max(0.75f, size * 0.5f * PixelsAt(q.z));
            SDL_Color sc = ToSdl(c, gray_);
            for (size_t i = 0; i < kSides; ++i) {
                current_->vertices.push_back(SDL_Vertex{{s.x, s.y}, sc, {0, 0}});
                current_->vertices.push_back(SDL_Vertex{{s.x + rad * kCircle[i].x, s.y + rad * kCircle[i].y}, sc, {0, 0}});
                current_->vertices.push_back(
                    SDL_Vertex{{s.x + rad * kCircle[i + 1].x, s.y + rad * kCircle[i + 1].y}, sc, {0, 0}});
            }
        }
    }

    void Build() {
        frame_.hasCamera = true;
        frame_.background = cam_.backgroundColor;
        if (gray_) frame_.background.r = frame_.background.g = frame_.background.b = Luma(cam_.backgroundColor);
        auto& items = s_.items;
        items.clear();
        int order = 0;
        for (const Handle<ShapeRenderer>& h : Registry<ShapeRenderer>::Entries()) {
            const ShapeRenderer* r = h.get();
            if (!r || !r->isActiveAndEnabled() || !cam_.Draws(r->gameObject()->layer())) continue;
            Vector3 q = cam_.WorldToCamera(r->transform()->TransformPoint(r->center));
            float d = q.z;
            // Sorted by their farthest point: what stands on a floor or in front of a big block
            // is drawn after it. The ground reaches back by half its depth.
            if (r->shape == Shape::Ground) {
                d += r->groundDepth / 2;
            } else {
                float radius = BoundingRadius(*r);
                if (OutOfView(q, radius)) continue;  // nothing of it would show
                d += radius;
            }
            items.push_back({d, order++, r, nullptr});
        }
        for (const Handle<ParticleEmitter>& h : Registry<ParticleEmitter>::Entries()) {
            const ParticleEmitter* p = h.get();
            if (!p || !p->isActiveAndEnabled() || p->particles().empty() || !cam_.Draws(p->gameObject()->layer())) continue;
            items.push_back({cam_.WorldToCamera(p->transform()->position()).z, order++, nullptr, p});
        }
        std::sort(items.begin(), items.end(), [](const Scratch::Item& a, const Scratch::Item& b) {
            return a.depth != b.depth ? a.depth > b.depth : a.order < b.order;
        });
        s_.surfaceCount = 0;
        for (const auto& it : items)
            if (it.shape && it.shape->shape == Shape::Ground) Survey(*it.shape);
        size_t ground = 0;
        for (const auto& it : items) {
            if (it.particles) Particles(*it.particles);
            else if (it.shape->shape == Shape::Ground) Ground(*it.shape, ground++);
            else Solid(*it.shape);
        }
        frame_.batches.resize(used_);
        std::erase_if(frame_.batches, [](const WorldBatch& b) { return b.vertices.empty(); });
    }

private:
    const Camera& cam_;
    int w_, h_;
    bool gray_;
    bool evenColours_;
    Vector3 camPos_, lightInCamera_;
    Quaternion camInverse_;
    float pixelsPerUnit_ = 1;
    float tanX_ = 0, tanY_ = 0, halfW_ = 0, halfH_ = 0;
    WorldFrame& frame_;
    Scratch& s_;
    size_t used_ = 0;
    WorldBatch* current_ = nullptr;
};

}  // namespace

size_t WorldFrame::triangleCount() const {
    size_t n = 0;
    for (const auto& b : batches) n += b.vertices.size() / 3;
    return n;
}

void BuildWorldFrame(const Camera& camera, int width, int height, WorldFrame& into, bool evenColours) {
    static Scratch scratch;
    into.hasCamera = false;
    into.background = WorldFrame{}.background;
    FrameBuilder(camera, width, height, evenColours, into, scratch).Build();
}

void BuildWorldFrame(WorldFrame& into, int width, int height, bool evenColours) {
    if (Camera* cam = Camera::main()) {
        BuildWorldFrame(*cam, width, height, into, evenColours);
        return;
    }
    into.hasCamera = false;
    into.background = WorldFrame{}.background;
    into.batches.clear();
}

WorldFrame BuildWorldFrame(const Camera& camera, int width, int height) {
    WorldFrame f;
    BuildWorldFrame(camera, width, height, f);
    return f;
}

WorldFrame BuildWorldFrame(int width, int height) {
    WorldFrame f;
    BuildWorldFrame(f, width, height);
    return f;
}

}  // namespace engine::render
