#include "render/WorldRenderer.h"

#include <algorithm>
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
    auto b = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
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

class FrameBuilder {
public:
    FrameBuilder(const Camera& cam, int w, int h) : cam_(cam), w_(w), h_(h), gray_(cam.grayscale) {
        camPos_ = cam.transform()->position();
    }

    void Vertex(Vector3 q, Color c, Vector2 uv) {
        Vector3 s = Project(q);
        current_->vertices.push_back(SDL_Vertex{{s.x, s.y}, ToSdl(c, gray_), {uv.x, uv.y}});
    }
    Vector3 Project(Vector3 q) const {
        float k = cam_.orthographic ? cam_.PixelsPerUnit(0, h_) : cam_.PixelsPerUnit(q.z, h_);
        return {w_ / 2.0f + q.x * k, h_ / 2.0f - q.y * k, q.z};
    }
    void UseTexture(const Sprite& t) {
        Sprite tex = t && gray_ ? GrayOf(t) : t;
        if (frame_.batches.empty() || frame_.batches.back().texture != tex) frame_.batches.push_back(WorldBatch{tex, {}});
        current_ = &frame_.batches.back();
    }

    void Solid(const ShapeRenderer& r) {
        const Material& m = *r.sharedMaterial();
        const Transform* t = r.transform();
        struct Lit {
            Vector3 q[3];
            Vector2 uv[3];
            Color color;
            float depth;
            bool decal;
        };
        std::vector<Lit> tris;
        // A print seen from the side of its space: each corner takes the picture at its place there.
        const Transform* print = m.texture && m.printSpace ? m.printSpace->transform() : nullptr;
        auto printUv = [&](Vector3 w) {
            Vector3 l = print->InverseTransformPoint(w);
            const Rect& pr = m.printRect;
            return Vector2{(l.x - pr.x) / std::max(1e-4f, pr.width), 1 - (l.y - pr.y) / std::max(1e-4f, pr.height)};
        };
        for (const auto& tri : BuildShapeMesh(r)) {
            Vector3 w0 = t->TransformPoint(tri.p[0]), w1 = t->TransformPoint(tri.p[1]), w2 = t->TransformPoint(tri.p[2]);
            Vector3 n = Vector3::Cross(w1 - w0, w2 - w0);
            if (n.sqrMagnitude() < 1e-14f) continue;
            // A mirrored object (negative scale) turns its faces inside out.
            Vector3 sc = t->lossyScale();
            if (sc.x * sc.y * sc.z < 0) n = -n;
            Vector3 toFace = cam_.orthographic ? cam_.transform()->forward() : w0 - camPos_;
            if (Vector3::Dot(n, toFace) >= 0) continue;  // facing away
            Vector3 q0 = cam_.WorldToCamera(w0), q1 = cam_.WorldToCamera(w1), q2 = cam_.WorldToCamera(w2);
            float nearZ = cam_.nearClipPlane;
            if (q0.z < nearZ || q1.z < nearZ || q2.z < nearZ) continue;
            if (q0.z > cam_.farClipPlane && q1.z > cam_.farClipPlane && q2.z > cam_.farClipPlane) continue;
            float shade = 0.55f + 0.45f * std::max(0.0f, Vector3::Dot(n.normalized(), kLight));
            Color base = tri.absoluteColor ? tri.tint
                                           : Color{m.color.r * tri.tint.r, m.color.g * tri.tint.g,
                                                   m.color.b * tri.tint.b, m.color.a};
            base.a = m.color.a;
            Lit lit{{q0, q1, q2}, {tri.uv[0], tri.uv[1], tri.uv[2]}, Scaled(base, shade), (q0.z + q1.z + q2.z) / 3, tri.decal};
            if (print && !tri.decal) lit.uv[0] = printUv(w0), lit.uv[1] = printUv(w1), lit.uv[2] = printUv(w2);
            tris.push_back(lit);
        }
        std::stable_sort(tris.begin(), tris.end(), [](const Lit& a, const Lit& b) {
            if (a.decal != b.decal) return !a.decal;
            return !a.decal && a.depth > b.depth;
        });
        for (const auto& l : tris) {
            UseTexture(l.decal ? nullptr : m.texture);
            for (int i = 0; i < 3; ++i) Vertex(l.q[i], l.color, l.uv[i]);
        }
    }

    void Ground(const ShapeRenderer& r) {
        if (r.points.size() < 2) return;
        const Material& m = *r.sharedMaterial();
        const Transform* t = r.transform();
        Color body = Scaled(m.color, 0.8f);
        Color edge = r.edgeColor.a > 0 ? r.edgeColor
                                       : Color{std::min(1.0f, m.color.r * 1.25f + 0.06f),
                                               std::min(1.0f, m.color.g * 1.25f + 0.06f),
                                               std::min(1.0f, m.color.b * 1.25f + 0.06f), m.color.a};
        Vector2 ts{std::max(1e-3f, m.textureScale.x), std::max(1e-3f, m.textureScale.y)};
        std::vector<Vector3> top, below;
        std::vector<float> worldX, worldY;
        for (const auto& p : r.points) {
            Vector3 w = t->TransformPoint({p.x, p.y, 0});
            Vector3 we = t->TransformPoint({p.x, p.y - r.edgeWidth, 0});
            top.push_back(cam_.WorldToCamera(w));
            below.push_back(cam_.WorldToCamera(we));
            worldX.push_back(w.x);
            worldY.push_back(w.y);
        }
        auto V = [&](float x, float y, Color c, Vector2 uv) {
            current_->vertices.push_back(SDL_Vertex{{x, y}, ToSdl(c, gray_), {uv.x, uv.y}});
        };
        auto visible = [&](size_t i, Vector3& sa, Vector3& sb) {
            if (top[i].z < cam_.nearClipPlane || top[i + 1].z < cam_.nearClipPlane) return false;
            sa = Project(top[i]);
            sb = Project(top[i + 1]);
            return std::max(sa.x, sb.x) >= 0 && std::min(sa.x, sb.x) <= w_;
        };
        float bottom = static_cast<float>(h_);
        // The band: down from the surface to the bottom of the view.
        UseTexture(m.texture);
        for (size_t i = 0; i + 1 < top.size(); ++i) {
            Vector3 sa, sb;
            if (!visible(i, sa, sb)) continue;
            float ppuA = cam_.orthographic ? cam_.PixelsPerUnit(0, h_) : cam_.PixelsPerUnit(top[i].z, h_);
            float ppuB = cam_.orthographic ? cam_.PixelsPerUnit(0, h_) : cam_.PixelsPerUnit(top[i + 1].z, h_);
            float ya = std::max(bottom, sa.y), yb = std::max(bottom, sb.y);
            Vector2 ua{worldX[i] / ts.x, -worldY[i] / ts.y}, ub{worldX[i + 1] / ts.x, -worldY[i + 1] / ts.y};
            Vector2 uaB{ua.x, ua.y + (ya - sa.y) / ppuA / ts.y}, ubB{ub.x, ub.y + (yb - sb.y) / ppuB / ts.y};
            Color deep = Scaled(body, 0.7f);
            V(sa.x, sa.y, body, ua), V(sb.x, sb.y, body, ub), V(sb.x, yb, deep, ubB);
            V(sa.x, sa.y, body, ua), V(sb.x, yb, deep, ubB), V(sa.x, ya, deep, uaB);
        }
        // The surface strip, shaded by the slope of each segment.
        UseTexture(nullptr);
        for (size_t i = 0; i + 1 < top.size(); ++i) {
            Vector3 sa, sb;
            if (!visible(i, sa, sb)) continue;
            Vector3 ea = Project(below[i]), eb = Project(below[i + 1]);
            float slope = std::atan2(worldY[i + 1] - worldY[i], worldX[i + 1] - worldX[i]);
            Color e = Scaled(edge, 1.0f - 0.25f * std::fabs(std::sin(slope)));
            Vector2 z{0, 0};
            V(sa.x, sa.y, e, z), V(sb.x, sb.y, e, z), V(eb.x, eb.y, e, z);
            V(sa.x, sa.y, e, z), V(eb.x, eb.y, e, z), V(ea.x, ea.y, e, z);
        }
    }

    void Particles(const ParticleEmitter& pe) {
        UseTexture(nullptr);
        for (const auto& p : pe.particles()) {
            Vector3 q = cam_.WorldToCamera(p.position);
            if (q.z < cam_.nearClipPlane) continue;
            float f = std::clamp(p.age / std::max(p.lifetime, 1e-4f), 0.0f, 1.0f);
            float size = pe.startSize + (pe.endSize - pe.startSize) * f;
            Color c = Color::Lerp(pe.startColor, pe.endColor, f);
            Vector3 s = Project(q);
            float rad = std::max(0.75f, size * 0.5f * (cam_.orthographic ? cam_.PixelsPerUnit(0, h_)
                                                                        : cam_.PixelsPerUnit(q.z, h_)));
            SDL_Color sc = ToSdl(c, gray_);
            constexpr int kSides = 8;
            for (int i = 0; i < kSides; ++i) {
                float a0 = 2 * kPi * i / kSides, a1 = 2 * kPi * (i + 1) / kSides;
                current_->vertices.push_back(SDL_Vertex{{s.x, s.y}, sc, {0, 0}});
                current_->vertices.push_back(
                    SDL_Vertex{{s.x + rad * std::cos(a0), s.y + rad * std::sin(a0)}, sc, {0, 0}});
                current_->vertices.push_back(
                    SDL_Vertex{{s.x + rad * std::cos(a1), s.y + rad * std::sin(a1)}, sc, {0, 0}});
            }
        }
    }

    WorldFrame Build() {
        frame_.hasCamera = true;
        frame_.background = cam_.backgroundColor;
        if (gray_) frame_.background.r = frame_.background.g = frame_.background.b = Luma(cam_.backgroundColor);
        struct Item {
            float depth;
            const ShapeRenderer* shape;
            const ParticleEmitter* particles;
        };
        std::vector<Item> items;
        for (ShapeRenderer* r : Registry<ShapeRenderer>::Live()) {
            if (!r->isActiveAndEnabled() || !cam_.Draws(r->gameObject()->layer())) continue;
            float d = cam_.WorldToCamera(r->transform()->TransformPoint(r->center)).z;
            // Sorted by their farthest point: what stands on a floor or in front of a big block
            // is drawn after it. The ground reaches back by half its depth.
            d += r->shape == Shape::Ground ? r->groundDepth / 2 : BoundingRadius(*r);
            items.push_back({d, r, nullptr});
        }
        for (ParticleEmitter* p : Registry<ParticleEmitter>::Live()) {
            if (!p->isActiveAndEnabled() || p->particles().empty() || !cam_.Draws(p->gameObject()->layer())) continue;
            items.push_back({cam_.WorldToCamera(p->transform()->position()).z, nullptr, p});
        }
        std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.depth > b.depth; });
        for (const auto& it : items) {
            if (it.particles) Particles(*it.particles);
            else if (it.shape->shape == Shape::Ground) Ground(*it.shape);
            else Solid(*it.shape);
        }
        std::erase_if(frame_.batches, [](const WorldBatch& b) { return b.vertices.empty(); });
        return std::move(frame_);
    }

private:
    const Camera& cam_;
    int w_, h_;
    bool gray_;
    Vector3 camPos_;
    WorldFrame frame_;
    WorldBatch* current_ = nullptr;
};

}  // namespace

size_t WorldFrame::triangleCount() const {
    size_t n = 0;
    for (const auto& b : batches) n += b.vertices.size() / 3;
    return n;
}

WorldFrame BuildWorldFrame(const Camera& camera, int width, int height) {
    return FrameBuilder(camera, width, height).Build();
}

WorldFrame BuildWorldFrame(int width, int height) {
    if (Camera* cam = Camera::main()) return BuildWorldFrame(*cam, width, height);
    return WorldFrame{};
}

}  // namespace engine::render
