// Boot: logo movie, then "Loading", then the scene named by the hand-over.
#include <optional>
#include <string>
#include <vector>

#include "menu/ClassState.h"
#include "menu/MainmenuManager.h"
#include "menu/SceneList.h"
#include "platform/services/ServicesFixture.h"

namespace {

// Steps whole scene changes frame by frame and keeps the name of each loaded scene in order, so a
// test can check the route as well as where it ends. The wanted scene travels in the static
// MainmenuManager::scnName, which "Loading" reads and which keeps its value afterwards. SetUp
// therefore resets the static state and registers the scenes before a test loads one.
class BootTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        ResetAllClassState();
        RegisterGameScenes();
        engine::SceneManager::AddSceneLoadedListener(
            [this](engine::Scene& s, engine::LoadSceneMode) { loaded.push_back(s.name()); });
    }
    std::vector<std::string> loaded;
};

TEST_F(BootTest, BootPlaysTheLogoThenLoadsTheMainMenuThroughLoading) {
    engine::SceneManager::LoadScene(0);
    Step(10);
    EXPECT_EQ(loaded, (std::vector<std::string>{"Boot", "Loading", "Mainmenu"}));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Mainmenu");
    EXPECT_EQ(MainmenuManager::scnName, "Mainmenu") << "nothing clears the hand-over name";

    // Loading again without a new name reopens the same scene.
    engine::SceneManager::LoadScene("Loading");
    Step(5);
    EXPECT_EQ(loaded.back(), "Mainmenu");
    EXPECT_EQ(std::count(loaded.begin(), loaded.end(), "Mainmenu"), 2);
}

TEST_F(BootTest, ANameThatOpensNoSceneReachesTheMainMenu) {
    // Scene names are matched by case: "mainmenu" fails just as "scene99" does, and both end at
    // "Mainmenu".
    const std::optional<std::string> names[] = {std::nullopt, "", "scene99", "mainmenu"};
    for (const auto& name : names) {
        SCOPED_TRACE(name.value_or("<never set>"));
        loaded.clear();
        // Set again on each pass, because the fallback leaves "Mainmenu" in scnName.
        MainmenuManager::scnName = name;
        engine::log::Capture log;
        engine::SceneManager::LoadScene("Loading");
        Step(5);
        EXPECT_EQ(loaded, (std::vector<std::string>{"Loading", "Mainmenu"})) << "never left on the loading screen";
        EXPECT_EQ(MainmenuManager::scnName, "Mainmenu");
        // An unset name has no text to look for in the log.
        if (name) {
            EXPECT_TRUE(log.Contains("no scene named '" + *name + "'"));
        }
    }
}

TEST_F(BootTest, HandOverToARideMap) {
    MainmenuManager::scnName = "scene3";
    engine::SceneManager::LoadScene("Loading");
    Step(5);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "scene3");
}

}  // namespace
