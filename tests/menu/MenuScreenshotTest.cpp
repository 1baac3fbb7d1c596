// The menu in a real window (under an X display): the screenshot is not blank, and the story
// button, the title and the showroom are where the layout puts them.
#include <cstdlib>

#include "MenuSceneFixture.h"
#include "platform/render/TestPictures.h"
#include "render/Texture.h"
#include "render/Window.h"
#include "menu/analytics_manager.h"
#include "ride/StoryModeScript.h"
#include "ui/PointerEvents.h"

namespace {

using engine::Color;

Color Pixel(const engine::render::Texture& t, float x, float y) {
    return t.PixelAt((x + 0.5f) / static_cast<float>(t.width()), (y + 0.5f) / static_cast<float>(t.height()));
}
bool Near(const Color& a, const Color& b, float tol) {
    return std::fabs(a.r - b.r) <= tol && std::fabs(a.g - b.g) <= tol && std::fabs(a.b - b.b) <= tol;
}

class MenuScreenshotTest : public MenuSceneTest {
protected:
    // A real window, or the test is skipped without an X display.
    engine::render::Window* OpenWindow() {
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display) return nullptr;
        engine::Application::isHeadless = false;
        try {
            return eng().AddSystem<engine::render::Window>("kestrine menu test", 1280, 720,
                                                           engine::render::WindowOptions{true, false});
        } catch (const std::exception& e) {
            ADD_FAILURE() << "the window did not open on display " << display << ": " << e.what();
            return nullptr;
        }
    }
};

TEST_F(MenuScreenshotTest, TheErrorBannerDrawsOverTheLeaderboard) {
    auto* window = OpenWindow();
    if (!window) GTEST_SKIP() << "the window test needs an X server (scripts/test runs it under xvfb-run)";
    LoadMenu();
    Step(60);
    hub().games().ShowLeaderboard("kestrine_leaderboard");
    analytics_manager::ErrorLoger(15);
    Step();
    auto shot = testpictures::Take(*window, "kestrine-banner-test");
    ASSERT_TRUE(shot);
    // Where the banner's box and the leaderboard panel overlap, the box's red shows.
    auto* boxObject = engine::GameObject::Find("messageBox");  // the banner lives outside the menu scene
    ASSERT_NE(boxObject, nullptr);
    auto box = boxObject->GetComponent<engine::ui::WidgetRect>()->screenQuad();
    const float y = box.max().y - 4;
    ASSERT_GT(y, 90.0f) << "the leaderboard panel starts 90 px down";
    EXPECT_TRUE(Near(Pixel(*shot, 400, y), {0.72f, 0.12f, 0.12f, 1}, 0.1f));
    EXPECT_TRUE(Near(Pixel(*shot, 880, y), {0.72f, 0.12f, 0.12f, 1}, 0.1f));
    hub().games().CloseLeaderboard();
}

TEST_F(MenuScreenshotTest, TheMenuDrawsItsButtonsOverTheShowroom) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "DISPLAY is not set: the window test needs an X server (scripts/test runs it under xvfb-run)";
    engine::Application::isHeadless = false;
    engine::render::Window* window = nullptr;
    try {
        window = eng().AddSystem<engine::render::Window>("kestrine menu test", 1280, 720,
                                                         engine::render::WindowOptions{true, false});
    } catch (const std::exception& e) {
        FAIL() << "the window did not open on display " << display << ": " << e.what();
    }
    LoadMenu();
    Step(120);  // the entry effects have finished
    auto shot = testpictures::Take(*window, "kestrine-menu-test");
    ASSERT_TRUE(window->screenshotSaved());
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->width(), 1280);
    ASSERT_EQ(shot->height(), 720);

    EXPECT_GT(testpictures::DistinctColours(*shot, 11), 60u) << "a blank or nearly blank picture";

    // The story button's orange inside its left end, clear of the label.
    auto quad = Object("StoryButton")->GetComponent<engine::ui::WidgetRect>()->screenQuad();
    auto lo = quad.min(), hi = quad.max();
    EXPECT_TRUE(Near(Pixel(*shot, lo.x + 24, (lo.y + hi.y) / 2), {1.0f, 0.58f, 0.10f, 1}, 0.08f));
    // White caption in the middle of the quick-ride button's label row, blue around it.
    auto quick = Object("QuickRideButton")->GetComponent<engine::ui::WidgetRect>()->screenQuad();
    EXPECT_TRUE(Near(Pixel(*shot, quick.min().x + 8, (quick.min().y + quick.max().y) / 2), {0.18f, 0.52f, 0.92f, 1}, 0.08f));
    // The showroom on the right is not the background colour everywhere: the stand shows.
    std::set<uint32_t> right;
    for (int y = 420; y < 620; y += 7)
        for (int x = 700; x < 1200; x += 9) {
            Color c = Pixel(*shot, static_cast<float>(x), static_cast<float>(y));
            right.insert(static_cast<uint32_t>(c.r * 255) << 16 | static_cast<uint32_t>(c.g * 255) << 8 |
                         static_cast<uint32_t>(c.b * 255));
        }
    EXPECT_GT(right.size(), 6u) << "the bike stand should show right of the buttons";
}

TEST_F(MenuScreenshotTest, TheOptionsTheProfileAndTheRatingPromptReadInTheWindow) {
    auto* window = OpenWindow();
    if (!window) GTEST_SKIP() << "the window test needs an X server (scripts/test runs it under xvfb-run)";
    StoryModeScript::runNo = 50;
    MainmenuManager::chalengeComplete = 7;
    StoryModeScript::unlockListCount = 60;
    LoadMenu();
    Step(60);
    ASSERT_TRUE(Shown(menu->rateUs));
    auto star = MainmenuManager::getChildObject(menu->rateUs.get(), "4");
    star->GetComponent<engine::ui::PointerEvents>()->SetInside(true);
    Step();
    star->GetComponent<engine::ui::PointerEvents>()->SetInside(false);
    auto prompt = testpictures::Take(*window, "kestrine-rating-prompt");
    ASSERT_TRUE(prompt);
    // The fourth star is filled gold, the fifth is not.
    auto centre = [](engine::GameObject* go) {
        auto q = go->GetComponent<engine::ui::WidgetRect>()->screenQuad();
        return (q.min() + q.max()) * 0.5f;
    };
    auto c4 = centre(star), c5 = centre(MainmenuManager::getChildObject(menu->rateUs.get(), "5"));
    EXPECT_TRUE(Near(Pixel(*prompt, c4.x, c4.y), {1.0f, 0.82f, 0.24f, 1}, 0.15f));
    EXPECT_FALSE(Near(Pixel(*prompt, c5.x, c5.y), {1.0f, 0.82f, 0.24f, 1}, 0.15f));

    ASSERT_TRUE(Click("RateNotNow"));
    ASSERT_TRUE(Click("OptionsButton"));
    Step(30);
    ASSERT_TRUE(testpictures::Take(*window, "kestrine-options"));
    menu->BackButton(3);
    Settle();
    ASSERT_TRUE(Click("ProfileButton"));
    Step(30);
    ASSERT_TRUE(testpictures::Take(*window, "kestrine-profile"));
}

}  // namespace
