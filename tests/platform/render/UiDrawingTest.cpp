// The canvases as the window draws them: fills, check marks, faded and hidden canvases, text.
#include <cstdlib>

#include "platform/core/EngineFixture.h"
#include "platform/render/TestPictures.h"
#include "render/Camera.h"
#include "render/Texture.h"
#include "render/Window.h"
#include "ui/WidgetFactory.h"

using namespace engine;
using namespace engine::ui;

namespace {

const Color kBack{0.1f, 0.1f, 0.12f, 1};

class UiDrawingTest : public EngineTest {
protected:
    static std::shared_ptr<render::Texture> Shoot(render::Window* w, const char* name) { return testpictures::Take(*w, name); }
    static Color At(const render::Texture& t, Vector2 p) { return t.PixelAt((p.x + 0.5f) / t.width(), (p.y + 0.5f) / t.height()); }
    static Vector2 Lerp(const Component* c, float u, float v) {
        Quad q = c->GetComponent<WidgetRect>()->screenQuad();
        Vector2 lo = q.min(), hi = q.max();
        return {lo.x + (hi.x - lo.x) * u, lo.y + (hi.y - lo.y) * v};
    }
    static bool Near(const Color& a, const Color& b, float tol = 0.05f) {
        return std::fabs(a.r - b.r) <= tol && std::fabs(a.g - b.g) <= tol && std::fabs(a.b - b.b) <= tol;
    }
};

TEST_F(UiDrawingTest, WidgetsAreDrawnAsTheirStateSays) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "DISPLAY is not set: the window test needs an X server (scripts/test runs it under xvfb-run)";
    render::Window* window = nullptr;
    try {
        window = eng().AddSystem<render::Window>("kestrine ui test", 1280, 720, render::WindowOptions{true, false});
    } catch (const std::exception& e) {
        FAIL() << "the window did not open on display " << display << ": " << e.what();
    }
    auto* cam = GameObject::Create("Cam")->AddComponent<render::Camera>();
    cam->backgroundColor = kBack;

    Canvas* canvas = CreateCanvas("Menu");
    Image* panel = CreateImage("Panel", canvas->transform(), {{1180, 640}}, Palette::panel);
    panel->cornerRadius = 24;
    Transform* p = panel->transform();
    CreateText("Title", p, {{1000, 70}, {0, -50}, {0.5f, 1}}, "<b>Settings</b>  <size=26><color=#9FB4CC>and a <s>little</s> more</color></size>", 44);
    Slider* slider = CreateSlider("Volume", p, {{420, 26}, {-300, 180}}, 0, 1, 0.25f);
    Toggle* on = CreateToggle("Music", p, {{300, 48}, {-360, 90}}, "Music", true);
    Toggle* off = CreateToggle("Sound", p, {{300, 48}, {-360, 20}}, "Sound", false);
    CreateInputField("Name", p, {{420, 60}, {-300, -70}}, "Rider name");
    InputField* pwd = CreateInputField("Pwd", p, {{420, 60}, {-300, -150}}, "Password", ContentType::Password);
    pwd->SetText("secret");
    CreateDropdown("Language", p, {{420, 60}, {-300, -230}}, {"English", "Fran\xC3\xA7" "ais", "Portugu\xC3\xAAs"});
    ColorPicker* picker = CreateColorPicker("Paint", p, {{360, 260}, {260, 110}});
    picker->SetColorWithoutNotify({0.9f, 0.3f, 0.1f, 1});
    Image* timer = CreateImage("Timer", p, {{120, 120}, {150, -180}}, {0.98f, 0.8f, 0.2f, 1});
    timer->type = ImageType::Filled;
    timer->fillMethod = FillMethod::Radial360;
    timer->SetFillAmount(0.5f);  // from the bottom, clockwise: the left half
    Image* bar = CreateImage("Fuel", p, {{220, 30}, {380, -180}}, {0.3f, 0.85f, 0.45f, 1});
    bar->type = ImageType::Filled;
    bar->SetFillAmount(0.4f);
    CreateButton("Save", p, {{220, 70}, {-130, 50}, {1, 0}, {1, 0}}, "SAVE");
    // A picture red above blue: drawn the right way up.
    Image* flag = CreateImage("Flag", p, {{80, 80}, {-60, -60}, {1, 1}, {1, 1}});
    flag->sprite = std::make_shared<render::Texture>(
        1, 2, std::vector<uint8_t>{255, 0, 0, 255, 0, 0, 255, 255}, "red over blue");

    // A faded canvas and a hidden one over everything.
    Canvas* faded = CreateCanvas("Faded", 2);
    faded->alpha = 0.5f;
    Image* ghost = CreateImage("Ghost", faded->transform(), {{100, 100}, {-560, 300}}, Color::white());
    Canvas* hidden = CreateCanvas("Hidden", 3);
    CreateImage("Red", hidden->transform(), {{2000, 2000}}, Color::red());
    hidden->gameObject()->SetActive(false);

    Step(2);
    auto shot = Shoot(window, "kestrine-ui-test");
    ASSERT_TRUE(shot);
    // Slider fill up to a quarter, the track after it.
    EXPECT_TRUE(Near(At(*shot, Lerp(slider, 0.12f, 0.5f)), Palette::fill));
    EXPECT_TRUE(Near(At(*shot, Lerp(slider, 0.6f, 0.5f)), Palette::track));
    // The check mark of the toggle that is on, the bare box of the one that is off.
    EXPECT_TRUE(Near(At(*shot, Lerp(on->graphic.get(), 0.5f, 0.5f)), Palette::fill));
    EXPECT_TRUE(Near(At(*shot, Lerp(off->graphic.get(), 0.5f, 0.5f)), Palette::field));
    // Half a clock: the left half filled, the right half shows the panel.
    EXPECT_TRUE(Near(At(*shot, Lerp(timer, 0.25f, 0.5f)), timer->color));
    EXPECT_FALSE(Near(At(*shot, Lerp(timer, 0.75f, 0.5f)), timer->color));
    EXPECT_TRUE(Near(At(*shot, Lerp(bar, 0.2f, 0.5f)), bar->color));
    EXPECT_FALSE(Near(At(*shot, Lerp(bar, 0.8f, 0.5f)), bar->color));
    // The picker's square: white at the top left, black at the bottom.
    Quad pq = picker->GetComponent<WidgetRect>()->screenQuad();
    EXPECT_TRUE(Near(At(*shot, {pq.min().x + 3, pq.min().y + 3}), Color::white(), 0.08f));
    EXPECT_TRUE(Near(At(*shot, {pq.min().x + 40, pq.max().y - 3}), Color::black(), 0.08f));
    EXPECT_TRUE(Near(At(*shot, Lerp(flag, 0.5f, 0.1f)), Color::red(), 0.1f));
    EXPECT_TRUE(Near(At(*shot, Lerp(flag, 0.5f, 0.9f)), {0, 0, 1, 1}, 0.1f));
    // Half white over the dark background; nothing of the hidden red canvas.
    Color g = At(*shot, Lerp(ghost, 0.5f, 0.5f));
    EXPECT_NEAR(g.r, (1 + kBack.r) / 2, 0.05f);
    EXPECT_LT(At(*shot, {5, 5}).r, 0.2f);
    // The password shows dots, drawn in the field's text colour somewhere in its row.
    auto dots = [&](const render::Texture& t) {
        int n = 0;
        for (float u = 0.02f; u < 0.98f; u += 0.005f)
            if (Near(At(t, Lerp(pwd, u, 0.45f)), Palette::fieldText, 0.25f)) ++n;
        return n;
    };
    int dark = dots(*shot);
    EXPECT_GT(dark, 3);
    // A text that changes is laid out afresh: a longer password shows more dots.
    pwd->SetText("secret and a little more");
    Step();
    auto again = Shoot(window, "kestrine-ui-test-longer");
    ASSERT_TRUE(again);
    EXPECT_GT(dots(*again), dark + 6);
}

}  // namespace
