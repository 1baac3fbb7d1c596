// One instance per class across scene loads; a copy that removes itself runs nothing of its own.
#include "menu/Singleton.h"
#include "platform/core/EngineFixture.h"

namespace {

// What each object of a class went through, by the order of creation.
struct Hooks {
    // The constructor counts nowhere here, so a copy that removed itself still has an entry, with
    // four zeros.
    int awoken = 0, started = 0, updated = 0, left = 0;
};

template <class T>
class Recording {
public:
    // Each class gets a log of its own, because the template makes a separate static member for
    // each T. Being static, it also lasts from one test to the next.
    static inline std::vector<Hooks> log;
};

class Keeper : public PersistentSingleton<Keeper>, public Recording<Keeper> {
public:
    // Initialised before the constructor body adds the entry, so it is the index of this object's
    // own record. An index stays right when the vector grows and moves its elements; a reference
    // would not.
    size_t id = log.size();
    Keeper() { log.emplace_back(); }
    void InstanceAwake() override { ++log[id].awoken; }
    void InstanceDestroy() override { ++log[id].left; }
    void Start() override { ++log[id].started; }
    void Update() override { ++log[id].updated; }
};

class Local : public Singleton<Local>, public Recording<Local> {
public:
    size_t id = log.size();
    Local() { log.emplace_back(); }
    void InstanceAwake() override { ++log[id].awoken; }
    void InstanceDestroy() override { ++log[id].left; }
    void Start() override { ++log[id].started; }
};

class SingletonTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The logs still hold the entries of earlier tests, and the checks below count from index
        // 0.
        Recording<Keeper>::log.clear();
        Recording<Local>::log.clear();
        engine::SceneManager::SetBuildList({
            {0, "A", [](engine::Scene&) {
                 // The scene makes both objects on every load, so loading it twice brings a second
                 // Keeper to meet the surviving one.
                 engine::GameObject::Create("keeper")->AddComponent<Keeper>();
                 engine::GameObject::Create("local")->AddComponent<Local>();
             }},
        });
    }
    static int Named(const std::string& name) {
        int n = 0;
        // Nothing here sets a tag, so the objects are found under the default one.
        for (auto* s : engine::GameObject::FindGameObjectsWithTag("Untagged"))
            if (s->name() == name) ++n;
        return n;
    }
};

TEST_F(SingletonTest, APersistentOneSurvivesAReloadAndTheArrivingCopyRunsNothing) {
    engine::SceneManager::LoadScene("A");
    Step();
    Keeper* first = Keeper::Instance.get();
    // Kept to compare addresses. The object goes with its scene, so this must not be dereferenced
    // after the second load.
    Local* firstLocal = Local::Instance.get();
    ASSERT_NE(first, nullptr);
    engine::SceneManager::LoadScene("A");
    // Several frames, so that the copy would have had time to start and update if it were still
    // there.
    Step(3);
    EXPECT_EQ(Keeper::Instance.get(), first);
    EXPECT_EQ(Named("keeper"), 1);
    auto& keepers = Recording<Keeper>::log;
    // Two entries show that the copy really was constructed; without that, its zeros below would
    // prove nothing.
    ASSERT_EQ(keepers.size(), 2u);
    EXPECT_EQ(keepers[0].awoken, 1);
    EXPECT_GT(keepers[0].updated, 0);
    EXPECT_EQ(keepers[0].left, 0);
    const Hooks& copy = keepers[1];
    EXPECT_EQ(copy.awoken + copy.started + copy.updated + copy.left, 0)
        << "the copy's creation, start, update or leaving steps ran";

    // The plain singleton went with its scene (its leaving steps ran); the new scene's object
    // took its place.
    ASSERT_NE(Local::Instance.get(), nullptr);
    EXPECT_NE(Local::Instance.get(), firstLocal);
    auto& locals = Recording<Local>::log;
    ASSERT_EQ(locals.size(), 2u);
    EXPECT_EQ(locals[0].left, 1);
    EXPECT_EQ(locals[1].awoken, 1);
    EXPECT_EQ(locals[1].started, 1);
}

TEST_F(SingletonTest, TheSecondInOneSceneRemovesItself) {
    auto* a = engine::GameObject::Create("a")->AddComponent<Local>();
    // A handle turns empty when its object is destroyed, so it can still be asked after the step.
    engine::Handle<engine::GameObject> b(engine::GameObject::Create("b"));
    auto* second = b->AddComponent<Local>();
    EXPECT_TRUE(second->isDuplicate());
    EXPECT_FALSE(b->activeSelf()) << "switched off at once, before it can draw or update";
    Step();
    EXPECT_FALSE(b);
    EXPECT_EQ(Local::Instance.get(), a);
    EXPECT_EQ(Recording<Local>::log[1].left, 0);
}

TEST_F(SingletonTest, QuittingClearsTheInstanceAndRunsItsLeavingSteps) {
    engine::Handle<engine::GameObject> go(engine::GameObject::Create("keeper"));
    go->AddComponent<Keeper>();
    Step();
    eng().RequestQuit();
    // The first frame after the request clears the instance; the object is checked for after the
    // second.
    eng().Frame(0);
    EXPECT_FALSE(Keeper::Instance);
    eng().Frame(0);
    EXPECT_FALSE(go);
    EXPECT_EQ(Recording<Keeper>::log[0].left, 1);
}

}  // namespace
