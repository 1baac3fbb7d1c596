// The window build under a (virtual) X display: a small riding scene with a button is drawn
// and screenshotted, and the picture is checked where the scene puts things.
#include <cstdlib>

#include "platform/core/EngineFixture.h"
#include "render/Camera.h"
#include "render/ShapeRenderer.h"
#include "platform/render/TestPictures.h"
#include "render/Texture.h"
#include "render/Window.h"
#include "ui/WidgetFactory.h"

using namespace engine;

namespace {

// Used twice: the camera clears to it, and the test looks for it again at the top left of the
// picture.
const Color kSky{0.47f, 0.68f, 0.88f, 1};
const Color kButton{0.98f, 0.55f, 0.12f, 1};

// What the test needs again after drawing: it asks the button and the camera where things landed,
// so most expected pixels follow from the scene. The pointers own nothing.
struct TestScene {
    ui::Button* button;
    render::Camera* camera;
};

TestScene BuildScene() {
    Engine::BuildScope scope;
    auto* camGo = GameObject::Create("Main Camera");
    camGo->transform()->SetPosition({0, 1.4f, -9});
    auto* cam = camGo->AddComponent<render::Camera>();
    cam->fieldOfView = 40;
    cam->backgroundColor = kSky;

    auto* ground = GameObject::Create("Ground")->AddComponent<render::ShapeRenderer>();
    ground->shape = render::Shape::Ground;
    // The outline runs flat at height 0, climbs to 0.6 between x = 1.5 and 3.5, stays there to 5
    // and is back at 0 by 7. The wheels at x = -0.8 and 0.8 are on the flat part.
    ground->points = {{-30, 0}, {-3, 0}, {1.5f, 0}, {3.5f, 0.6f}, {5, 0.6f}, {7, 0}, {30, 0}};
    ground->SetColor({0.42f, 0.32f, 0.22f, 1});
    ground->edgeColor = {0.36f, 0.62f, 0.25f, 1};
    ground->edgeWidth = 0.18f;

    for (float x : {-0.8f, 0.8f}) {
        auto* wheel = GameObject::Create(x < 0 ? "RearWheel" : "FrontWheel")->AddComponent<render::ShapeRenderer>();
        // 0.36 is half of the 0.72 in the size below, so the wheel just touches the ground at
        // height 0.
        wheel->transform()->SetPosition({x, 0.36f, 0});
        wheel->shape = render::Shape::Cylinder;
        wheel->axis = 2;
        wheel->size = {0.72f, 0.18f, 0};
        wheel->spokes = 6;
        wheel->SetColor({0.75f, 0.75f, 0.78f, 1});
    }
    auto* body = GameObject::Create("Body")->AddComponent<render::ShapeRenderer>();
    body->transform()->SetPosition({0, 0.8f, 0});
    body->transform()->SetEulerAngles({0, 0, 8});
    body->size = {1.3f, 0.35f, 0.3f};
    body->SetColor({0.85f, 0.12f, 0.15f, 1});

    auto* canvas = ui::CreateCanvas("HudCanvas");
    ui::CreateText("Title", canvas->transform(), {{700, 80}, {0, -50}, {0.5f, 1}}, "<b>KESTRINE</b> <color=#FFD24A>test ride</color>", 46);
    // The colour is passed in explicitly because the test compares pixels of the drawn button with
    // kButton.
    auto* play = ui::CreateButton("PlayButton", canvas->transform(), {{300, 96}, {-40, 40}, {1, 0}, {1, 0}}, "PLAY", kButton);
    return {play, cam};
}

// Compares channel by channel, limits included; alpha is ignored.
bool Near(const Color& a, const Color& b, float tol) {
    return std::fabs(a.r - b.r) <= tol && std::fabs(a.g - b.g) <= tol && std::fabs(a.b - b.b) <= tol;
}

// The added half aims at the middle of the pixel: x = 5 in a width of 640 samples at 5.5 / 640,
// not on the border between two pixels.
Color Pixel(const render::Texture& t, int x, int y) {
    return t.PixelAt((x + 0.5f) / t.width(), (y + 0.5f) / t.height());
}

class WindowScreenshotTest : public EngineTest {};

TEST_F(WindowScreenshotTest, SceneAndButtonAppearInTheScreenshot) {
    const char* display = std::getenv("DISPLAY");
    // An empty DISPLAY counts as unset. Without a display the test is skipped, but a display that
    // is named and does not work is a failure below.
    if (!display || !*display) GTEST_SKIP() << "DISPLAY is not set: the window test needs an X server (scripts/test runs it under xvfb-run)";
    render::Window* window = nullptr;
    try {
        window = eng().AddSystem<render::Window>("kestrine window test", 640, 360, render::WindowOptions{true, false});
    } catch (const std::exception& e) {
        // FAIL leaves the test at once, so the null window is never used further down.
        FAIL() << "the window did not open on display " << display << ": " << e.what();
    }
    TestScene scene = BuildScene();
    Step(2);
    auto shot = testpictures::Take(*window, "kestrine-window-test");
    ASSERT_TRUE(window->screenshotSaved());
    ASSERT_TRUE(shot);
    // The points below are projected for 640 by 360, so another picture size would make every
    // comparison meaningless.
    ASSERT_EQ(shot->width(), 640);
    ASSERT_EQ(shot->height(), 360);

    // Not blank: many distinct colours.
    EXPECT_GT(testpictures::DistinctColours(*shot, 7), 50u);

    // The button's colour where the button is (left of its label, inside the rounded corners).
    ui::Quad q = scene.button->GetComponent<ui::WidgetRect>()->screenQuad();
    Vector2 lo = q.min(), hi = q.max();
    EXPECT_TRUE(Near(Pixel(*shot, static_cast<int>(lo.x + (hi.x - lo.x) * 0.12f), static_cast<int>((lo.y + hi.y) / 2)), kButton, 0.05f));
    EXPECT_TRUE(Near(Pixel(*shot, static_cast<int>(lo.x + (hi.x - lo.x) * 0.88f), static_cast<int>(lo.y + (hi.y - lo.y) * 0.3f)), kButton, 0.05f));
    // The sky at the top left, the ground at the bottom, the dark tyre of the rear wheel.
    EXPECT_TRUE(Near(Pixel(*shot, 5, 5), kSky, 0.02f));
    Vector3 groundPx = scene.camera->WorldToScreenPoint({-6, -0.6f, 0}, 640, 360);
    Color groundColour = Pixel(*shot, static_cast<int>(groundPx.x), static_cast<int>(groundPx.y));
    EXPECT_FALSE(Near(groundColour, kSky, 0.1f));
    // A point 0.33 above the hub, just inside the 0.36 radius, and moved 0.09 towards the camera,
    // half the wheel's width, so that it lies on the near face.
    Vector3 tyre = scene.camera->WorldToScreenPoint({-0.8f, 0.36f + 0.33f, -0.09f}, 640, 360);
    Color tyreColour = Pixel(*shot, static_cast<int>(tyre.x), static_cast<int>(tyre.y));
    // The sky's channels add up to 2.03 and the colour given to the wheel to 2.28, so only
    // something much darker passes.
    EXPECT_LT(tyreColour.r + tyreColour.g + tyreColour.b, 0.6f);
}

}  // namespace
