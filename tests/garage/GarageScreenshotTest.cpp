// The garage in a real window (under an X display): three owned bikes of different models, each
// with its own wrap and parts, each drawn large on the lift with the interface around it.
#include <cstdlib>
#include <set>

#include "GarageSceneFixture.h"
#include "platform/render/TestPictures.h"
#include "render/Window.h"

namespace {

class GarageScreenshotTest : public GarageSceneTest {
protected:
    engine::render::Window* OpenWindow() {
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display) return nullptr;
        engine::Application::isHeadless = false;
        return eng().AddSystem<engine::render::Window>("kestrine garage test", 1280, 720,
                                                       engine::render::WindowOptions{true, false});
    }
};

TEST_F(GarageScreenshotTest, ThreeBikesWithTheirWrapsAndParts) {
    auto* window = OpenWindow();
    if (!window) GTEST_SKIP() << "DISPLAY is not set: the window test needs an X server";
    auto zbr = ShopRecord(10);
    zbr->bodyWrapsTexNo = 1;
    zbr->rimWrapsTexNo = 4;
    zbr->cageNo = 6;
    auto rz = ShopRecord(0);
    rz->bodyWrapsTexNo = 4;
    rz->rimWrapsTexNo = 3;
    rz->exhaustNo = 5;
    auto s800 = ShopRecord(4);
    s800->bodyWrapsTexNo = 15;
    s800->rimWrapsTexNo = 14;
    Own(zbr);
    Own(rz);
    Own(s800);
    for (int k = 0; k < 3; ++k) {
        LoadGarage(k, 30);
        if (k == 1) {
            Click("paintMenu");
            Click("GraphicsLabel");
            Click("BODY");
            Click("Rc_Wraps9");
        } else if (k == 2) {
            Click("extraMenu");
            Click("CAGE");
            Click("CAGE2");  // the S800 takes the first two cages only
        }
        Step(40);
        auto shot = testpictures::Take(*window, "kestrine-garage-" + std::to_string(k));
        ASSERT_TRUE(shot);
        EXPECT_GT(testpictures::DistinctColours(*shot, 11), 60u);
        // The middle of the picture is the bike, not the workshop's dark: many colours there.
        std::set<uint32_t> middle;
        for (int y = 250; y < 500; y += 5)
            for (int x = 480; x < 900; x += 7) {
                auto c = shot->PixelAt((x + 0.5f) / 1280, (y + 0.5f) / 720);
                middle.insert(static_cast<uint32_t>(c.r * 255) << 16 | static_cast<uint32_t>(c.g * 255) << 8 |
                              static_cast<uint32_t>(c.b * 255));
            }
        EXPECT_GT(middle.size(), 40u) << "the bike on its lift";
        if (k == 0) continue;
        // With a priced item tried on, the install button's green is drawn where the bar puts it.
        auto quad = Object("InstallButton")->GetComponent<engine::ui::WidgetRect>()->screenQuad();
        auto c = shot->PixelAt((quad.min().x + 10) / 1280, ((quad.min().y + quad.max().y) / 2) / 720);
        EXPECT_NEAR(c.g, 0.72f, 0.08f);
        EXPECT_NEAR(c.r, 0.20f, 0.08f);
    }
}

}  // namespace
