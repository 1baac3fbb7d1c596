/*
 * Turns a JSON track description into a ground polyline and then into scene objects. Load reads
 * the text and hands it to Parse, which starts from one point and lets AddFeature append each
 * feature where the previous one ended, so the order of the features is the order of the ride.
 * BuildTrack takes the finished data and uses the same points for the collider and the drawn
 * ground, and HeightAt to set markers, arch and skylines at the right height. A failure in reading
 * or parsing gives an empty optional, so no half-built track reaches BuildTrack.
 */
#include "ride/Track.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "device/Folders.h"
#include "physics/PrimitiveColliders.h"
#include "physics/GroundCollider.h"
#include "render/ShapeRenderer.h"

namespace {

using nlohmann::json;

// z of the trackside markers: behind the riding plane, seen from the camera at -z.
constexpr float kTrackside = 2.6f;

// Needs at least three entries, otherwise the fallback is used whole. Within an accepted array, an
// entry that is not a number counts as 0, and a missing fourth entry makes the colour opaque: [1,
// 0.5, 0] becomes (1, 0.5, 0, 1).
engine::Color ReadColor(const json& j, engine::Color fallback) {
    if (!j.is_array() || j.size() < 3) return fallback;
    auto c = [&](size_t i) { return j[i].is_number() ? j[i].get<float>() : 0.0f; };
    return {c(0), c(1), c(2), j.size() > 3 ? c(3) : 1.0f};
}

// A missing key and a value of the wrong type both give the fallback, so a feature may leave out
// whatever it does not want to change.
float Num(const json& f, const char* key, float fallback) {
    auto it = f.find(key);
    return it != f.end() && it->is_number() ? it->get<float>() : fallback;
}

// Appends the feature's points after the last one (x grows; y relative to the last height).
bool AddFeature(const json& f, std::vector<engine::Vector2>& pts, std::string* error) {
    const std::string type = f.value("type", "");
    // A copy, not a reference: the push_back calls below may move the vector's storage. The list
    // must already hold a point, which Parse sees to before the first feature.
    const engine::Vector2 at = pts.back();
    const float step = 2.0f;
    // Samples a profile over t from 0 to 1 in pieces of at most 2 units, with two pieces as the
    // minimum. A length of 60 gives 30 points. The loop starts at 1 because the point at t = 0 is
    // already the last one in the list.
    auto smooth = [&](float length, float height, auto profile) {
        int n = std::max(2, static_cast<int>(std::ceil(length / step)));
        for (int i = 1; i <= n; ++i) {
            float t = static_cast<float>(i) / static_cast<float>(n);
            pts.push_back({at.x + length * t, at.y + height * profile(t)});
        }
    };
    if (type == "flat") {
        pts.push_back({at.x + Num(f, "length", 50), at.y});
    } else if (type == "slope") {
        pts.push_back({at.x + Num(f, "length", 50), at.y + Num(f, "rise", 0)});
    } else if (type == "hill") {
        // A smooth bump that returns to the height it started at.
        smooth(Num(f, "length", 60), Num(f, "height", 4), [](float t) { return 0.5f - 0.5f * std::cos(t * 2 * engine::kPi); });
    } else if (type == "ease") {
        // A smooth change of height, level at both ends.
        smooth(Num(f, "length", 60), Num(f, "rise", 4), [](float t) { return 0.5f - 0.5f * std::cos(t * engine::kPi); });
    } else if (type == "rollers") {
        int count = static_cast<int>(Num(f, "count", 4));
        float length = Num(f, "length", 12), height = Num(f, "height", 0.6f);
        for (int k = 0; k < count; ++k) {
            // Each roller starts from the end of the one before, so the defaults make 4 bumps of
            // 12 units, 48 in all. Sampling is finer than for hills, one point per unit, because
            // the bumps are short.
            engine::Vector2 start = pts.back();
            int n = std::max(4, static_cast<int>(std::ceil(length / 1.0f)));
            for (int i = 1; i <= n; ++i) {
                float t = static_cast<float>(i) / static_cast<float>(n);
                pts.push_back({start.x + length * t, start.y + height * (0.5f - 0.5f * std::cos(t * 2 * engine::kPi))});
            }
        }
    } else if (type == "table") {
        // A table-top jump: up, a flat top, down again.
        float up = Num(f, "up", 14), top = Num(f, "top", 16), down = Num(f, "down", 20), h = Num(f, "height", 2.5f);
        // With the defaults and a start at (0, 0) the points are (14, 2.5), (30, 2.5) and (50, 0).
        pts.push_back({at.x + up, at.y + h});
        pts.push_back({at.x + up + top, at.y + h});
        pts.push_back({at.x + up + top + down, at.y});
    } else if (type == "kicker") {
        // A ramp that ends in a drop onto a landing slope further on.
        float up = Num(f, "up", 10), h = Num(f, "height", 2), gap = Num(f, "gap", 8), land = Num(f, "land", 18);
        // With the defaults and a start at (0, 0) the lip is at (10, 2), the drop ends at (10.5,
        // 1.4), the landing begins at (18, 1.1) and meets the starting height at (36, 0). The
        // short step of 0.5 keeps x growing, which HeightAt relies on.
        pts.push_back({at.x + up, at.y + h});
        pts.push_back({at.x + up + 0.5f, at.y + h - 0.6f});
        pts.push_back({at.x + up + gap, at.y + h * 0.55f});
        pts.push_back({at.x + up + gap + land, at.y});
    } else {
        if (error) *error = "unknown track feature '" + type + "'";
        return false;
    }
    return true;
}

}  // namespace

// Finds the first point at or beyond x and interpolates from the one before it, so the points have
// to be ordered by x. Between (0, 0) and (14, 2.5), x = 7 gives t = 0.5 and a height of 1.25.
// Without points the height is 0.
float TrackData::HeightAt(float x) const {
    if (points.empty()) return 0;
    if (x <= points.front().x) return points.front().y;
    for (size_t i = 1; i < points.size(); ++i) {
        if (x <= points[i].x) {
            const auto& a = points[i - 1];
            const auto& b = points[i];
            float t = b.x > a.x ? (x - a.x) / (b.x - a.x) : 0;
            return a.y + (b.y - a.y) * t;
        }
    }
    return points.back().y;
}

std::optional<TrackData> TrackData::Parse(const std::string& text, std::string* error) {
    // With exceptions turned off, malformed text yields a discarded value, which is not an object
    // and so takes the same error path as a wrong top-level type.
    json j = json::parse(text, nullptr, false);
    if (!j.is_object()) {
        if (error) *error = "track file is not a JSON object";
        return std::nullopt;
    }
    TrackData t;
    t.name = j.value("name", "");
    t.mapLength = j.value("mapLength", 2332);
    t.startX = j.value("startX", -92.5f);
    t.endless = j.value("endless", false);
    if (auto th = j.find("theme"); th != j.end() && th->is_object()) {
        // The theme's current value is passed as the fallback, so a colour the file leaves out
        // keeps the default from TrackTheme.
        t.theme.sky = ReadColor(th->value("sky", json()), t.theme.sky);
        t.theme.ground = ReadColor(th->value("ground", json()), t.theme.ground);
        t.theme.surface = ReadColor(th->value("surface", json()), t.theme.surface);
        t.theme.far = ReadColor(th->value("far", json()), t.theme.far);
        t.theme.near = ReadColor(th->value("near", json()), t.theme.near);
        t.theme.backdrop = th->value("backdrop", t.theme.backdrop);
        t.theme.friction = th->value("friction", t.theme.friction);
    }
    // The line starts at height 0 and, by default, 67.5 units before the start line, which leaves
    // ground behind the bike.
    t.points.push_back({j.value("beginX", -160.0f), 0});
    auto features = j.find("features");
    if (features == j.end() || !features->is_array()) {
        if (error) *error = "track has no features";
        return std::nullopt;
    }
    for (const auto& f : *features) {
        if (!f.is_object() || !AddFeature(f, t.points, error)) return std::nullopt;
    }
    // Level run-out past the finish so a finished bike rolls on.
    if (t.points.back().x < t.FinishX() + 120) t.points.push_back({t.FinishX() + 160, t.points.back().y});
    return t;
}

std::optional<TrackData> TrackData::Load(const std::string& sceneName, std::string* error) {
    auto path = engine::device::Folders::AssetsFolder() / "tracks" / (sceneName + ".json");
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "no track file " + path.string();
        return std::nullopt;
    }
    std::stringstream buf;
    buf << in.rdbuf();
    return Parse(buf.str(), error);
}

// The name and tag strings given here are also lookup keys: StandFinishArchAt finds the arch by
// its name, so a rename has to be made in both places.
engine::GameObject* BuildTrack(const TrackData& track) {
    using namespace engine;
    auto* ground = GameObject::Create("Ground");
    ground->SetTag("Ground");
    auto* col = ground->AddComponent<physics::GroundCollider>();
    col->SetPoints(track.points);
    col->SetThickness(4);
    col->SetFriction(track.theme.friction);
    auto* look = ground->AddComponent<render::ShapeRenderer>();
    look->shape = render::Shape::Ground;
    look->points = track.points;
    look->SetColor(track.theme.ground);
    look->edgeColor = track.theme.surface;
    look->edgeWidth = 0.35f;

    auto* checkpoints = GameObject::Create("CheckPoints");
    // An endless track skips the loop but still gets the empty parent, so the returned pointer has
    // the same meaning for both kinds. On a default map the markers are 2332 / 13, about 179.4
    // units, apart.
    for (int n = 1; n <= 13 && !track.endless; ++n) {
        float x = track.CheckpointX(n);
        float y = track.HeightAt(x);
        auto* cp = GameObject::Create("checkpont" + std::to_string(n), checkpoints->transform());
        cp->SetTag(n == 13 ? "Finish" : "Checkpoint");
        // Raised by 4, the box of height 10 reaches from 1 below the ground to 9 above it, so a
        // bike in the air still passes through.
        cp->transform()->SetPosition({x, y + kCheckpointRaise, 0});
        auto* box = cp->AddComponent<physics::BoxCollider>();
        box->SetSize({1.5f, 10, 6});
        box->SetIsTrigger(true);
        // A post with a flag; the flag is what the checkpoint recolours when passed. They stand
        // beside the track on the far side (the camera looks from -z), never between the camera
        // and the rider.
        auto* post = GameObject::Create("post", cp->transform());
        // Its foot goes below the ground line, where the ground in front hides it: seen from
        // above the track, a post standing just on the surface would float over it.
        post->transform()->SetLocalPosition({0, -2.5f, kTrackside});
        auto* postLook = post->AddComponent<render::ShapeRenderer>();
        postLook->size = {0.15f, 7, 0.15f};
        postLook->SetColor({0.85f, 0.85f, 0.88f, 1});
        auto* flag = GameObject::Create("flag", cp->transform());
        // Post and flag share their top edge, 5 above the ground: 4 + 0.6 + 0.4 for the flag, 4 -
        // 2.5 + 3.5 for the post.
        flag->transform()->SetLocalPosition({0.6f, 0.6f, kTrackside});
        auto* flagLook = flag->AddComponent<render::ShapeRenderer>();
        flagLook->size = {1.2f, 0.8f, 0.05f};
        flagLook->SetColor(n == 13 ? Color{0.95f, 0.95f, 0.95f, 1} : Color{0.95f, 0.3f, 0.15f, 1});
    }
    if (!track.endless) {
        // The finish arch over the line; its origin stands on the ground at the line.
        float fx = track.FinishX(), fy = track.HeightAt(fx);
        auto* arch = GameObject::Create("FinishArch");
        arch->transform()->SetPosition({fx, fy, 0});
        for (int side = 0; side < 2; ++side) {
            auto* leg = GameObject::Create("leg", arch->transform());
            leg->transform()->SetLocalPosition({0, 3, side ? 2.8f : -2.8f});
            auto* r = leg->AddComponent<render::ShapeRenderer>();
            r->size = {0.4f, 6, 0.4f};
            r->SetColor({0.15f, 0.15f, 0.18f, 1});
        }
        for (int k = 0; k < 6; ++k) {
            auto* tile = GameObject::Create("banner", arch->transform());
            // Six tiles, each 0.5 wide, with centres from -1.25 to 1.25 make an unbroken strip of
            // 3 units centred on the line.
            tile->transform()->SetLocalPosition({-1.25f + 0.5f * k, 6.2f, -2.8f});
            auto* r = tile->AddComponent<render::ShapeRenderer>();
            r->size = {0.5f, 0.8f, 0.1f};
            r->SetColor(k % 2 ? Color{0.05f, 0.05f, 0.05f, 1} : Color{0.97f, 0.97f, 0.97f, 1});
        }
    }

    // Scenery: two skylines far behind the track, drawn like the ground down to the bottom of
    // the view, so the distance moves slower than the track as the camera follows the bike.
    auto* scenery = GameObject::Create("Scenery");
    // The skylines run 400 units past both ends of the ground, so they do not stop short while the
    // bike is near an end.
    const float begin = track.points.front().x - 400, end = track.points.back().x + 400;
    // Seeding from the name gives a track the same skyline each time it is built with the same
    // hash. Both bands draw from this one sequence, so an added or removed Random call changes
    // everything drawn after it.
    Random::InitState(static_cast<uint32_t>(std::hash<std::string>{}(track.name)));
    const std::string& style = track.theme.backdrop;
    for (int band = 0; band < 2; ++band) {
        const float z = band == 0 ? 140.0f : 45.0f;
        const float scale = band == 0 ? 1.8f : 0.45f;  // far silhouettes are bigger, near ones stay low
        std::vector<Vector2> sky;
        float x = begin;
        float base = track.HeightAt(track.startX) - 2;
        while (x < end) {
            if (style == "city") {
                float w = Random::Range(8.0f, 22.0f) * scale;
                float h = Random::Range(6.0f, 26.0f) * scale;
                sky.push_back({x, base + h});
                sky.push_back({x + w, base + h});
                x += w + Random::Range(0.5f, 3.0f) * scale;
                // The low point lies just short of the next building's left edge, which makes that
                // wall almost upright while x still grows. The smallest gap, 0.5 * 0.45 = 0.225,
                // is wider than the 0.01 taken off.
                sky.push_back({x - 0.01f, base + Random::Range(1.0f, 4.0f) * scale});
            } else if (style == "peaks") {
                float w = Random::Range(30.0f, 70.0f) * scale;
                // Only the valley and the summit are added; the far foot of the peak is the next
                // peak's valley point.
                sky.push_back({x, base + Random::Range(4.0f, 10.0f) * scale});
                sky.push_back({x + w * 0.5f, base + Random::Range(18.0f, 40.0f) * scale});
                x += w;
            } else {
                // Rolling hills or dunes: a few soft bumps.
                float w = Random::Range(40.0f, 90.0f) * scale;
                float h = (style == "dunes" ? Random::Range(3.0f, 9.0f) : Random::Range(6.0f, 16.0f)) * scale;
                // The samples stop at t = 7/8, since the next bump's first point falls at t = 1
                // with the same height, base + 1.
                for (int k = 0; k < 8; ++k) {
                    float t = k / 8.0f;
                    sky.push_back({x + w * t, base + h * (0.5f - 0.5f * std::cos(t * 2 * kPi)) + 1});
                }
                x += w;
            }
        }
        auto* layer = GameObject::Create(band == 0 ? "FarSkyline" : "NearSkyline", scenery->transform());
        layer->transform()->SetPosition({0, 0, z});
        auto* r = layer->AddComponent<render::ShapeRenderer>();
        r->shape = render::Shape::Ground;
        r->points = std::move(sky);
        r->groundDepth = 1;
        r->edgeWidth = 0;
        r->SetColor(band == 0 ? track.theme.far : track.theme.near);
    }
    return checkpoints;
}

// Takes off the raise that BuildTrack added, which puts the arch's origin back on the ground, so
// the checkpoint must still be at its built height. An endless track has no arch and nothing is
// moved.
void StandFinishArchAt(const engine::GameObject& checkpoint) {
    engine::GameObject* arch = engine::GameObject::Find("FinishArch");
    if (!arch) return;
    const engine::Vector3 at = checkpoint.transform()->position();
    arch->transform()->SetPosition({at.x, at.y - kCheckpointRaise, 0});
}
