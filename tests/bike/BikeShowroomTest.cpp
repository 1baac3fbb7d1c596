// The showroom scene: twelve assembled bikes with riders. Headless, every bike settles on its
// wheels; under a (virtual) display, the window's picture shows every one of them.
#include <cmath>
#include <cstdlib>
#include <fmt/format.h>

#include "GameFixture.h"
#include "bike/LoderClass.h"
#include "bike/scenes/BikeShowroom.h"
#include "physics/PrimitiveColliders.h"
#include "physics/Rigidbody.h"
#include "render/Camera.h"
#include "platform/render/TestPictures.h"
#include "render/Texture.h"
#include "render/Window.h"

using namespace engine;

namespace {

// Loads the showroom scene and checks it in two ways: by physics, reading the bodies of each bike
// after a fixed simulated time, and by picture, counting the pixels that differ from the
// background. Both tests call LoadShowroom first, because it fills the loder pointer that Body
// reads. Expected heights and places are asked from BikeShowroom, so the checks follow when a
// shelf or stand is moved there. Without a display the picture test skips itself and the physics
// test still runs.
class BikeShowroomTest : public GameTest {
protected:
    void LoadShowroom() {
        SceneManager::SetBuildList({{BikeShowroom::kBuildIndex, BikeShowroom::kSceneName, BikeShowroom::Build}});
        SceneManager::LoadScene(BikeShowroom::kSceneName);
        Step(1, 0.02);
        loder = eng().FindObjectOfType<LoderClass>();
        ASSERT_NE(loder, nullptr);
    }
    // Nothing is checked on the way: k must be an index into bikeList and name a part that carries
    // a Rigidbody, since callers use the result at once.
    physics::Rigidbody* Body(int k, const char* name) {
        return loder->bikeList[static_cast<size_t>(k)]->transform()->Find(name)->gameObject()->GetComponent<physics::Rigidbody>();
    }
    LoderClass* loder = nullptr;
};

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

TEST_F(BikeShowroomTest, EveryBikeSettlesUprightOnItsTwoWheels) {
    LoadShowroom();
    for (int k = 0; k < LoderClass::kModelCount; ++k) ASSERT_TRUE(loder->bikeList[static_cast<size_t>(k)]->activeInHierarchy());
    Step(100, 0.02);  // two seconds for the suspension to sag onto its springs
    // One Step moves all the bikes together, so every place is stored before the next 150 steps
    // run.
    Vector3 settledAt[LoderClass::kModelCount];
    for (int k = 0; k < LoderClass::kModelCount; ++k) settledAt[k] = Body(k, "Body")->position();
    Step(150, 0.02);  // three more seconds standing
    for (int k = 0; k < LoderClass::kModelCount; ++k) {
        SCOPED_TRACE(fmt::format("model {}", k));
        physics::Rigidbody* body = Body(k, "Body");
        for (const char* name : {"Body", "FrontFork", "RearFork", "FrontWheel", "RearWheel"}) {
            ASSERT_TRUE(Finite(Body(k, name)->position())) << name;
            EXPECT_LT(Body(k, name)->velocity().magnitude(), 0.02f) << name << " is at rest";
        }
        // A signed turn from 0 is needed here: a bike leaning slightly the other way may read 358
        // degrees, which becomes -2 and passes.
        float pitch = Mathf::DeltaAngle(0, body->rotation().eulerAngles().z);
        EXPECT_LT(std::fabs(pitch), 3.0f) << "level";
        // This catches a slow creep that the speed limit lets through: 0.019 a second for three
        // seconds is 0.057, well over 0.01.
        EXPECT_LT(Vector3::Distance(body->position(), settledAt[k]), 0.01f) << "it stays where it stopped";
        const float ground = BikeShowroom::ShelfUnder(k);
        for (const char* wheel : {"FrontWheel", "RearWheel"}) {
            physics::Rigidbody* w = Body(k, wheel);
            float radius = w->gameObject()->GetComponent<physics::SphereCollider>()->radius();
            // A resting wheel has its centre one radius above the shelf; a larger gap means it
            // floats, a smaller one that it sinks in.
            EXPECT_NEAR(w->position().y - ground, radius, 0.015f) << wheel << " stands on the shelf";
        }
        EXPECT_GT(body->position().y - ground, 0.35f) << "the frame rides on the suspension, clear of the shelf";
        EXPECT_LT(Body(k, "FrontWheel")->position().x - Body(k, "RearWheel")->position().x, 2.0f);
    }
}

TEST_F(BikeShowroomTest, TheWindowShowsAllTwelveBikes) {
    const char* display = std::getenv("DISPLAY");
    // An empty DISPLAY counts as unset, and skipping keeps a headless run from failing.
    if (!display || !*display) GTEST_SKIP() << "DISPLAY is not set: the window test needs an X server (scripts/test runs it under xvfb-run)";
    render::Window* window = nullptr;
    try {
        window = eng().AddSystem<render::Window>("kestrine showroom test", 1280, 720, render::WindowOptions{true, false});
    } catch (const std::exception& e) {
        FAIL() << "the window did not open on display " << display << ": " << e.what();
    }
    LoadShowroom();
    Step(2);
    auto shot = testpictures::Take(*window, "kestrine-showroom");
    ASSERT_TRUE(window->screenshotSaved());
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->width(), 1280);
    ASSERT_EQ(shot->height(), 720);

    EXPECT_GT(testpictures::DistinctColours(*shot, 5), 200u) << "not blank";

    // Around each bike's place, much of the picture is bike and rider rather than the wall.
    render::Camera* cam = render::Camera::main();
    ASSERT_NE(cam, nullptr);
    const Color wall = cam->backgroundColor;
    for (int k = 0; k < LoderClass::kModelCount; ++k) {
        Vector3 lo = cam->WorldToScreenPoint(BikeShowroom::StandOf(k) + Vector3{-0.9f, 0.1f, 0}, 1280, 720);
        Vector3 hi = cam->WorldToScreenPoint(BikeShowroom::StandOf(k) + Vector3{0.9f, 1.5f, 0}, 1280, 720);
        int drawn = 0, total = 0;
        // Screen y grows downwards, so the upper corner hi has the smaller y and starts the loop.
        // Steps of 2 both ways read about a quarter of the pixels.
        for (int y = static_cast<int>(hi.y); y < static_cast<int>(lo.y); y += 2)
            for (int x = static_cast<int>(lo.x); x < static_cast<int>(hi.x); x += 2) {
                Color c = shot->PixelAt((x + 0.5f) / 1280.0f, (y + 0.5f) / 720.0f);
                ++total;
                // The comparison yields 0 or 1, so drawn counts pixels whose three channel
                // differences add up to more than 0.08.
                drawn += std::fabs(c.r - wall.r) + std::fabs(c.g - wall.g) + std::fabs(c.b - wall.b) > 0.08f;
            }
        // An empty or reversed box would leave total at 0 and make the share below a division by
        // zero.
        ASSERT_GT(total, 0);
        EXPECT_GT(static_cast<float>(drawn) / static_cast<float>(total), 0.25f) << "bike " << k << " is drawn";
    }
}

}  // namespace
