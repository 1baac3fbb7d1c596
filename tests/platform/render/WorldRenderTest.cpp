// The side view: which camera draws, where world points land on screen, which shapes are drawn
// and in what order, without a window.
#include <cmath>
#include <cstring>
#include <functional>

#include "platform/core/EngineFixture.h"
#include "render/Camera.h"
#include "render/ParticleEmitter.h"
#include "render/ShapeMesh.h"
#include "render/ShapeRenderer.h"
#include "render/WorldRenderer.h"

using namespace engine;
using namespace engine::render;

namespace {

// The tests place cameras and shapes with these helpers, have BuildWorldFrame turn them into
// triangles and read the result from the batches. Vertices come three to a triangle, with
// positions in pixels and colour channels from 0 to 255.
class WorldRenderTest : public EngineTest {
protected:
    // The default place is ten units in front of the plane z = 0, looking towards greater z, so a
    // shape at the origin is in the middle of the view.
    Camera* MakeCamera(const char* name, float depth, Vector3 at = {0, 0, -10}) {
        auto* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        auto* c = go->AddComponent<Camera>();
        c->depth = depth;
        return c;
    }
    ShapeRenderer* MakeShape(const char* name, Shape s, Vector3 at, Color color) {
        auto* r = GameObject::Create(name)->AddComponent<ShapeRenderer>();
        r->shape = s;
        r->transform()->SetPosition(at);
        r->SetColor(color);
        return r;
    }
    static bool HasColour(const WorldBatch& b, SDL_Color c) {
        for (const auto& v : b.vertices)
            if (std::abs(v.color.r - c.r) <= 2 && std::abs(v.color.g - c.g) <= 2 && std::abs(v.color.b - c.b) <= 2) return true;
        return false;
    }
    // Index of the first vertex whose colour has the strongest channel `ch` (0 r, 1 g, 2 b).
    static long FirstDominant(const WorldFrame& f, int ch) {
        // Counts on across batches, so a smaller index means drawn earlier.
        long i = 0;
        for (const auto& b : f.batches)
            for (const auto& v : b.vertices) {
                int c[3] = {v.color.r, v.color.g, v.color.b};
                // The remainders pick the other two channels: for ch = 2 they are 0 and 1. Greys
                // never match, since no channel is twice another, and the floor of 40 keeps out
                // near-black.
                if (c[ch] > 40 && c[ch] > 2 * c[(ch + 1) % 3] && c[ch] > 2 * c[(ch + 2) % 3]) return i;
                ++i;
            }
        // Callers must rule out -1 before comparing indices, as it would pass for the earliest of
        // all.
        return -1;
    }
};

TEST_F(WorldRenderTest, LiveCameraIsTheEnabledOneWithTheHighestDepth) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* a = MakeCamera("A", 0);
    Camera* b = MakeCamera("B", 5);
    Camera* c = MakeCamera("C", 5);
    EXPECT_EQ(Camera::main(), b) << "ties go to the first";
    // B and C tie at depth 5, so switching off B hands over to C and not to A.
    b->SetEnabled(false);
    EXPECT_EQ(Camera::main(), c);
    // Hiding the whole object has to count just like disabling the camera component.
    c->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), a);
    GameObject::DestroyImmediate(a->gameObject());
    // B and C still exist here, but one is disabled and the other is on a hidden object, so
    // neither may step in.
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(WorldRenderTest, ProjectionPutsWorldPointsOnTheScreen) {
    // Away from the origin, so a projection that ignored the camera's own position would miss the
    // centre of the screen.
    Camera* cam = MakeCamera("Cam", 0, {2, 1, -10});
    cam->fieldOfView = 90;  // half height at distance 10 covers 10 units
    Vector3 s = cam->WorldToScreenPoint({2, 1, 0}, 800, 600);
    EXPECT_NEAR(s.x, 400, 1e-3f);
    EXPECT_NEAR(s.y, 300, 1e-3f);
    // The third value is the distance ahead of the camera: 0 - (-10) = 10.
    EXPECT_NEAR(s.z, 10, 1e-4f);
    s = cam->WorldToScreenPoint({7, 6, 0}, 800, 600);  // 5 units right and up: a quarter height
    // 5 of the 10 units in half a height are 0.5 * 300 = 150 pixels. The width uses the same
    // scale, and y gets smaller upwards.
    EXPECT_NEAR(s.x, 400 + 150, 1e-2f);
    EXPECT_NEAR(s.y, 300 - 150, 1e-2f);
    // The way back needs the distance in s.z too, since x and y alone only fix a ray.
    Vector3 back = cam->ScreenToWorldPoint(s, 800, 600);
    EXPECT_NEAR(back.x, 7, 1e-4f);
    EXPECT_NEAR(back.y, 6, 1e-4f);
    EXPECT_LT(cam->WorldToScreenPoint({2, 1, -20}, 800, 600).z, 0) << "behind the camera";

    cam->orthographic = true;
    // Half the height in world units: a point 5 above the camera is 5 / 5 * 300 = 300 pixels above
    // the middle, which is the top edge at y = 0.
    cam->orthographicSize = 5;
    s = cam->WorldToScreenPoint({7, 6, 50}, 800, 600);  // distance does not matter
    EXPECT_NEAR(s.x, 400 + 300, 1e-2f);
    EXPECT_NEAR(s.y, 0, 1e-2f);
}

// The order of a triangle's corners decides which way it faces. The cross product of two edges
// must point the same way as the line from the origin to the triangle's middle, which works as a
// test because these solids are convex and centred on the origin.
TEST_F(WorldRenderTest, MeshesFaceOutwards) {
    auto* r = GameObject::Create("r")->AddComponent<ShapeRenderer>();
    for (Shape s : {Shape::Box, Shape::Cylinder, Shape::Sphere, Shape::Capsule}) {
        for (int axis = 0; axis < 3; ++axis) {
            r->shape = s;
            r->axis = axis;
            // Three different lengths, so that mixing up the axes cannot go unnoticed behind
            // symmetry.
            r->size = {0.8f, 2, 1.2f};
            r->spokes = 0;
            auto mesh = BuildShapeMesh(*r);
            ASSERT_FALSE(mesh.empty());
            for (const auto& t : mesh) {
                Vector3 n = Vector3::Cross(t.p[1] - t.p[0], t.p[2] - t.p[0]);
                // A triangle squeezed to no area has no direction to check.
                if (n.sqrMagnitude() < 1e-12f) continue;
                Vector3 mid = (t.p[0] + t.p[1] + t.p[2]) / 3.0f;
                // The limit is a little below zero to leave room for rounding.
                EXPECT_GT(Vector3::Dot(n, mid), -1e-5f) << "shape " << static_cast<int>(s) << " axis " << axis;
            }
        }
    }
}

TEST_F(WorldRenderTest, OnlyShownShapesOnDrawnLayersAreDrawn) {
    Camera* cam = MakeCamera("Cam", 0);
    ShapeRenderer* box = MakeShape("Box", Shape::Box, {0, 0, 0}, {1, 0, 0, 1});
    WorldFrame f = BuildWorldFrame(640, 360);
    EXPECT_TRUE(f.hasCamera);
    // A box seen straight on from the side shows its front face only: two triangles.
    EXPECT_EQ(f.triangleCount(), 2u);
    for (const auto& b : f.batches)
        for (const auto& v : b.vertices) {
            EXPECT_GE(v.position.x, 0);
            EXPECT_LE(v.position.x, 640);
        }
    struct Case {
        const char* what;
        std::function<void()> hide, show;
    };
    // The cases share one box and one camera, so each show must undo its hide before the next case
    // runs. The layer case leaves the box on layer 5 and only lets the camera draw that layer
    // again.
    const Case cases[] = {
        {"renderer off", [&] { box->SetVisible(false); }, [&] { box->SetVisible(true); }},
        {"object hidden", [&] { box->gameObject()->SetActive(false); }, [&] { box->gameObject()->SetActive(true); }},
        {"layer not drawn", [&] { box->gameObject()->SetLayer(5); cam->SetLayerDrawn(5, false); },
         [&] { cam->SetLayerDrawn(5, true); }},
        {"behind the camera", [&] { box->transform()->SetPosition({0, 0, -20}); },
         [&] { box->transform()->SetPosition({0, 0, 0}); }},
    };
    for (const auto& c : cases) {
        c.hide();
        EXPECT_EQ(BuildWorldFrame(640, 360).triangleCount(), 0u) << c.what;
        c.show();
        // Checking after show as well proves that the next case starts from a visible box.
        EXPECT_EQ(BuildWorldFrame(640, 360).triangleCount(), 2u) << c.what;
    }
}

TEST_F(WorldRenderTest, ShapesAreLeftOutOnlyWhenNoneOfThemWouldShow) {
    for (bool ortho : {false, true}) {
        Camera* cam = MakeCamera("Cam", 0);
        cam->orthographic = ortho;
        ShapeRenderer* box = MakeShape("Box", Shape::Box, {0, 0, 0}, {1, 0, 0, 1});
        box->size = {2, 1, 3};
        box->transform()->SetEulerAngles({0, 30, 20});
        // Swept across the left edge and down through the bottom edge, near and far.
        for (int i = 0; i <= 80; ++i) {
            float f = static_cast<float>(i) / 80;
            // Three paths at different depths. Halfway, at f = 0.5, the places are (-10, 0, 0),
            // (-30, 0, 30) and (0, -7, -4).
            for (Vector3 at : {Vector3{-20 * f, 0, 0}, Vector3{-60 * f, 0, 30}, Vector3{0, -14 * f, -4}}) {
                box->transform()->SetPosition(at);
                WorldFrame frame = BuildWorldFrame(640, 360);
                // Drawing a box that is off the screen is allowed; only leaving out a visible one
                // is an error.
                if (frame.triangleCount() > 0) continue;
                // Nothing drawn: every corner must be off the screen on one side.
                bool left = true, below = true;
                for (int c = 0; c < 8; ++c) {
                    // The three bits of c choose the signs of the half sizes 1, 0.5 and 1.5: c = 5
                    // gives (1, -0.5, 1.5). TransformPoint then applies the box's turn and place.
                    Vector3 corner{c & 1 ? 1.f : -1.f, c & 2 ? 0.5f : -0.5f, c & 4 ? 1.5f : -1.5f};
                    Vector3 s = cam->WorldToScreenPoint(box->transform()->TransformPoint(corner), 640, 360);
                    left = left && s.x < 0;
                    below = below && s.y > 360;
                }
                // All eight corners must be beyond the same edge. With some only to the left and
                // others only below, the box could still cut across the corner of the screen.
                EXPECT_TRUE(left || below) << (ortho ? "orthographic" : "perspective") << " at " << ToString(at);
            }
        }
        box->transform()->SetPosition({0, 0, 0});
        EXPECT_GT(BuildWorldFrame(640, 360).triangleCount(), 0u);
        // Both must go before the second pass: equal depths go to the first camera, so a leftover
        // perspective camera would stay live and the orthographic one would not be used.
        GameObject::DestroyImmediate(cam->gameObject());
        GameObject::DestroyImmediate(box->gameObject());
    }
}

TEST_F(WorldRenderTest, ChangedShapeSettingsChangeTheDrawnMesh) {
    MakeCamera("Cam", 0);
    ShapeRenderer* wheel = MakeShape("Wheel", Shape::Cylinder, {0, 0, 0}, {0.5f, 0.5f, 0.5f, 1});
    wheel->axis = 2;
    size_t plain = BuildWorldFrame(640, 360).triangleCount();
    // The fields are written directly and no frame is stepped in between, so building the frame
    // has to notice the change by itself.
    wheel->spokes = 6;
    size_t spoked = BuildWorldFrame(640, 360).triangleCount();
    EXPECT_GT(spoked, plain);
    auto widest = [] {
        // The limits start the wrong way round so that the first vertex replaces both. The wheel
        // is the only shape, so the span is its width in pixels.
        float lo = 1e9f, hi = -1e9f;
        for (const auto& b : BuildWorldFrame(640, 360).batches)
            for (const auto& v : b.vertices) lo = std::min(lo, v.position.x), hi = std::max(hi, v.position.x);
        return hi - lo;
    };
    float before = widest();
    wheel->size = {2, 1, 1};
    // A mesh kept from the earlier size would still give the old width.
    EXPECT_NEAR(widest(), 2 * before, 1.0f);
}

TEST_F(WorldRenderTest, FarThingsAreDrawnFirstAndGroundBehindWhatStandsOnIt) {
    MakeCamera("Cam", 0);
    MakeShape("Near", Shape::Box, {0, 0, -2}, {0, 0, 1, 1});  // blue, nearer
    MakeShape("Far", Shape::Box, {0, 0, 3}, {1, 0, 0, 1});    // red, further
    auto* ground = MakeShape("Ground", Shape::Ground, {0, 0, 0}, {0, 0.8f, 0, 1});  // green, at the bike's depth
    ground->points = {{-50, -0.5f}, {50, -0.5f}};
    MakeShape("Wheel", Shape::Box, {0, 0, 0}, {0.9f, 0.9f, 0.9f, 1});
    WorldFrame f = BuildWorldFrame(640, 360);
    long red = FirstDominant(f, 0), green = FirstDominant(f, 1), blue = FirstDominant(f, 2);
    // A colour that was not found is -1 and would satisfy the comparisons below, so each must be
    // found first.
    ASSERT_GE(red, 0);
    ASSERT_GE(green, 0);
    ASSERT_GE(blue, 0);
    // Smaller index, drawn earlier: red at z = 3, then the ground at 0, then blue at -2, nearest
    // the camera.
    EXPECT_LT(red, green);
    EXPECT_LT(green, blue);
    // The ground band reaches the bottom of the view.
    float lowest = 0;
    for (const auto& b : f.batches)
        for (const auto& v : b.vertices)
            if (v.color.g > 2 * v.color.r) lowest = std::max(lowest, v.position.y);
    // The outline lies at -0.5, yet the band has to go on down to exactly the height of the view.
    EXPECT_FLOAT_EQ(lowest, 360);
}

TEST_F(WorldRenderTest, EvenColouredGroundKeepsItsShadeAndNeverPairsIntoARectangle) {
    MakeCamera("Cam", 0);
    auto* ground = MakeShape("Ground", Shape::Ground, {0, 0, 0}, {0, 0.8f, 0, 1});
    ground->points = {{-50, -0.5f}, {0, -0.5f}, {50, -0.5f}};  // flat: every strip is an upright rectangle
    ground->edgeWidth = 0;  // only the band, which may be textured
    WorldFrame f;
    BuildWorldFrame(f, 640, 360, true);
    auto same = [](const SDL_Vertex& a, const SDL_Vertex& b) {
        return a.position.x == b.position.x && a.position.y == b.position.y;
    };
    // Both start outside the range of a colour channel, so the first value found replaces them.
    int topGreen = -1, bottomGreen = 256;
    size_t bandTriangles = 0;
    for (const auto& b : f.batches)
        for (size_t i = 0; i + 2 < b.vertices.size(); i += 3) {
            const SDL_Vertex* t = &b.vertices[i];
            if (t[0].color.g <= 2 * t[0].color.r) continue;  // not the ground
            ++bandTriangles;
            // Each triangle must have one colour at all three corners, compared byte by byte.
            for (int k = 1; k < 3; ++k) EXPECT_EQ(std::memcmp(&t[k].color, &t[0].color, sizeof(SDL_Color)), 0);
            for (int k = 0; k < 3; ++k) {
                // Within a pixel of the bottom of the 360 high view; the darkest green there is
                // kept.
                if (t[k].position.y <= 361 && t[k].position.y >= 359) bottomGreen = std::min(bottomGreen, int{t[k].color.g});
                // Exact comparison is fine here, since std::min returns one of these same three
                // values.
                if (t[k].position.y == std::min({t[0].position.y, t[1].position.y, t[2].position.y}))
                    topGreen = std::max(topGreen, int{t[k].color.g});
            }
            // The first triangle of a batch has none before it to pair with.
            if (i < 3) continue;
            const SDL_Vertex* prev = t - 3;  // the software renderer would copy these two as one picture
            int shared = 0;
            // Tries all nine pairs of corners; two matches mean a common edge, as when a rectangle
            // is cut along its diagonal.
            for (int a = 0; a < 3; ++a)
                for (int c = 0; c < 3; ++c) shared += same(prev[a], t[c]);
            // Neighbours may share an edge or a colour, but not both.
            EXPECT_FALSE(shared == 2 && std::memcmp(&prev[0].color, &t[0].color, sizeof(SDL_Color)) == 0) << "triangle " << i / 3;
        }
    EXPECT_GT(bandTriangles, 4u);
    // With one colour per triangle the shading can only come from differences between triangles,
    // so top and bottom must still be clearly apart.
    EXPECT_GT(topGreen, bottomGreen + 20);  // still darker towards the bottom of the view
}

TEST_F(WorldRenderTest, SharedMaterialRecoloursEveryWearerButSetColorOnlyOne) {
    MakeCamera("Cam", 0);
    auto paint = std::make_shared<Material>();
    paint->color = {0, 0, 1, 1};
    ShapeRenderer* tank = MakeShape("Tank", Shape::Box, {-2, 0, 0}, {1, 1, 1, 1});
    ShapeRenderer* fairing = MakeShape("Fairing", Shape::Box, {2, 0, 0}, {1, 1, 1, 1});
    tank->SetSharedMaterial(paint);
    fairing->SetSharedMaterial(paint);
    // Changed after both shapes put the material on, so they must be reading the shared one and
    // not a colour taken earlier.
    paint->color = {1, 0.5f, 0, 1};
    EXPECT_EQ(tank->color(), fairing->color());
    // Recolouring one wearer must not write into the shared material, or the tank would turn green
    // as well.
    fairing->SetColor({0, 1, 0, 1});
    EXPECT_EQ(tank->color(), (Color{1, 0.5f, 0, 1}));
    EXPECT_EQ(paint->color, (Color{1, 0.5f, 0, 1}));
    // A copy wears the same paint until it is recoloured.
    GameObject* copy = GameObject::Instantiate(tank->gameObject());
    // Compares the pointers: a copied material of equal colour would not do, as later changes to
    // the paint would miss it.
    EXPECT_EQ(copy->GetComponent<ShapeRenderer>()->sharedMaterial(), paint);
}

TEST_F(WorldRenderTest, GreyLookForThePause) {
    Camera* cam = MakeCamera("Cam", 0);
    // Pure red, because a box that was grey already would pass without any conversion.
    MakeShape("Box", Shape::Box, {0, 0, 0}, {1, 0, 0, 1});
    cam->grayscale = true;
    WorldFrame f = BuildWorldFrame(640, 360);
    // With no triangles the loops below would check nothing and pass.
    ASSERT_GT(f.triangleCount(), 0u);
    for (const auto& b : f.batches)
        for (const auto& v : b.vertices) {
            EXPECT_EQ(v.color.r, v.color.g);
            EXPECT_EQ(v.color.g, v.color.b);
        }
}

TEST_F(WorldRenderTest, ParticlesFollowTheEmissionSwitchAndGameTime) {
    MakeCamera("Cam", 0);
    auto* pe = GameObject::Create("Sparks")->AddComponent<ParticleEmitter>();
    pe->SetSparks();
    pe->SetEmission(false);
    Step(30);
    EXPECT_EQ(pe->particleCount(), 0);
    pe->SetEmission(true);
    Step(30);  // half a second at 60 a second
    EXPECT_NEAR(pe->particleCount(), 21, 9);  // they live about a third of a second
    EXPECT_GT(BuildWorldFrame(640, 360).triangleCount(), 0u);
    int paused = pe->particleCount();
    // While game time stands still, no particle may be born and none may age.
    Time::SetTimeScale(0);
    Step(30);
    EXPECT_EQ(pe->particleCount(), paused);
    Time::SetTimeScale(1);
    pe->SetEmission(false);
    // A full second, well beyond the third of a second a particle lives.
    Step(60);
    EXPECT_EQ(pe->particleCount(), 0);
    // Works with the emission switched off, and the particles count at once without a step.
    pe->Emit(5);
    EXPECT_EQ(pe->particleCount(), 5);
}

}  // namespace
