// The ride's pause and finish panels in a real window (under an X display): each picture shows
// its panel with the controls where the layout puts them, the "not saved" panel included.
#include <cstdlib>

#include "bike/RideFixture.h"
#include "bike/SceneLookup.h"
#include "platform/render/TestPictures.h"
#include "menu/MainmenuManager.h"
#include "render/Texture.h"
#include "render/Window.h"
#include "ride/GamePlayManager.h"
#include "ride/StoryModeScript.h"
#include "ui/UI.h"
#include "ui/WidgetRect.h"

namespace {

using engine::Color;

class RidePanelsScreenshotTest : public RideTest {
protected:
    std::shared_ptr<engine::render::Texture> Shot(const std::string& what) { return testpictures::Take(*window, "kestrine-ride-" + what); }
    // The colour in the middle of a button's left end, clear of its caption.
    static Color ButtonColour(const engine::render::Texture& t, std::string_view name) {
        auto quad = FindSceneObject(name)->GetComponent<engine::ui::WidgetRect>()->screenQuad();
        float x = quad.min().x + 14, y = (quad.min().y + quad.max().y) / 2;
        return t.PixelAt((x + 0.5f) / static_cast<float>(t.width()), (y + 0.5f) / static_cast<float>(t.height()));
    }
    static bool Greenish(Color c) { return c.g > 0.5f && c.g > c.r + 0.2f && c.g > c.b + 0.1f; }
    engine::render::Window* window = nullptr;
};

TEST_F(RidePanelsScreenshotTest, PauseAndFinishPanelsReadInTheWindow) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "DISPLAY is not set: the window test needs an X server (scripts/test runs it under xvfb-run)";
    engine::Application::isHeadless = false;
    try {
        window = eng().AddSystem<engine::render::Window>("kestrine ride test", 1280, 720, engine::render::WindowOptions{true, false});
    } catch (const std::exception& e) {
        FAIL() << "the window did not open on display " << display << ": " << e.what();
    }
    MainmenuManager::gameMode = 10;
    StoryModeScript::runNo = 3;
    MainmenuManager::shopBikeSelected = 1;
    MainmenuManager::bikePurchaseList.push_back(ShopRecord(0));
    engine::SceneManager::LoadScene("scene1");
    Step(1, kFrame);
    Settle();
    Throttle(true);
    Seconds(0.5);

    FindSceneComponent<GamePlayManager>("GameplayManager")->GamePause();
    Step(2, kFrame);
    auto pause = Shot("pause");
    ASSERT_TRUE(pause);
    EXPECT_TRUE(Greenish(ButtonColour(*pause, "ResumeButton")));
    FindSceneComponent<GamePlayManager>("GameplayManager")->GameResume();

    Motorcycle_Controller::score = 2250;
    BodyTrigger::runEnd = true;
    Seconds(0.5);
    Throttle(false);
    auto finish = Shot("finish");
    ASSERT_TRUE(finish);
    EXPECT_TRUE(Greenish(ButtonColour(*finish, "Continue")));

    // No game server here: the upload fails and the panel says so.
    ASSERT_TRUE(engine::ui::Click("Continue"));
    for (int i = 0; i < 300 && !FindSceneObject("NotSavedPanel")->activeInHierarchy(); ++i) Step(1, kFrame);
    ASSERT_TRUE(FindSceneObject("NotSavedPanel")->activeInHierarchy());
    Step(2, kFrame);
    auto notSaved = Shot("not-saved");
    ASSERT_TRUE(notSaved);
    EXPECT_TRUE(Greenish(ButtonColour(*notSaved, "SendAgain")));
}

}  // namespace
