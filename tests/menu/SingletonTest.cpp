// One instance per class across scene loads.
#include "menu/Singleton.h"
#include "platform/core/EngineFixture.h"

namespace {

class Keeper : public PersistentSingleton<Keeper> {};
class Local : public Singleton<Local> {};

class SingletonTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::SceneManager::SetBuildList({
            {0, "A", [](engine::Scene&) {
                 engine::GameObject::Create("keeper")->AddComponent<Keeper>();
                 engine::GameObject::Create("local")->AddComponent<Local>();
             }},
        });
    }
};

TEST_F(SingletonTest, PersistentOneSurvivesAndLaterCopiesRemoveThemselves) {
    engine::SceneManager::LoadScene("A");
    Step();
    Keeper* first = Keeper::Instance.get();
    Local* firstLocal = Local::Instance.get();
    ASSERT_NE(first, nullptr);
    engine::SceneManager::LoadScene("A");
    Step(2);
    EXPECT_EQ(Keeper::Instance.get(), first);
    int keepers = 0;
    for (auto* s : engine::GameObject::FindGameObjectsWithTag("Untagged"))
        if (s->name() == "keeper") ++keepers;
    EXPECT_EQ(keepers, 1);
    // The plain singleton went with its scene; the new scene's object took its place.
    ASSERT_NE(Local::Instance.get(), nullptr);
    EXPECT_NE(Local::Instance.get(), firstLocal);
}

TEST_F(SingletonTest, SecondInOneSceneRemovesItself) {
    auto* a = engine::GameObject::Create("a")->AddComponent<Local>();
    auto* b = engine::GameObject::Create("b");
    b->AddComponent<Local>();
    engine::Handle<engine::GameObject> hb(b);
    Step();
    EXPECT_FALSE(hb);
    EXPECT_EQ(Local::Instance.get(), a);
}

}  // namespace
