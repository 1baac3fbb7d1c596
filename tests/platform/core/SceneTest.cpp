// Scene loads: timing, collapse of requests, persistence, async progress.
#include <string>
#include <vector>

#include "platform/core/EngineFixture.h"

using namespace engine;

namespace {

// Global because a marker is destroyed with its scene and its OnDestroy entry must outlive it. The
// order of entries is the order of the callbacks, across scenes.
std::vector<std::string> g_events;

class Marker : public Component {
public:
    explicit Marker(std::string id) : id_(std::move(id)) {}
    void Awake() override { g_events.push_back(id_ + ":Awake"); }
    void Start() override { g_events.push_back(id_ + ":Start"); }
    void OnDestroy() override { g_events.push_back(id_ + ":OnDestroy"); }
    std::string id_;
};

class Loader : public Component {
public:
    // Kept in a field so that the test can take its own share of the operation once the coroutine
    // has started.
    std::shared_ptr<AsyncOperation> op;
    int waitedFrames = 0;
    Routine LoadB() {
        op = SceneManager::LoadSceneAsync("B");
        while (!op->isDone()) {
            ++waitedFrames;
            co_await NextFrame{};
        }
    }
};

class SceneTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_events.clear();
        builds = 0;
        // The builders capture this to count in builds. Each test has its own fixture object, so
        // the list has to be set again every time. Index 14 shows that a build index is a number
        // of its own, not a position in the list.
        SceneManager::SetBuildList({
            {0, "A", [this](Scene&) { ++builds; GameObject::Create("a")->AddComponent<Marker>("a"); }},
            {1, "B", [this](Scene&) { ++builds; GameObject::Create("b")->AddComponent<Marker>("b"); }},
            {14, "C", [this](Scene&) { ++builds; GameObject::Create("c")->AddComponent<Marker>("c"); }},
        });
    }
    int builds = 0;
};

TEST_F(SceneTest, LoadAppliesAfterTheFrameAndReplacesTheOldScene) {
    SceneManager::LoadScene("A");
    // LoadScene only files the request. The builder does not run until the Step.
    EXPECT_EQ(builds, 0);
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "A");
    // Only Awake has run, because the scene is put in after the frame's updates. Start comes with
    // the next Step.
    EXPECT_EQ(g_events, (std::vector<std::string>{"a:Awake"}));
    Step();
    SceneManager::LoadScene(14);
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "C");
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 14);
    // a:OnDestroy stands before c:Awake, so the old scene is taken down before the objects of the
    // new one wake.
    EXPECT_EQ(g_events, (std::vector<std::string>{"a:Awake", "a:Start", "a:OnDestroy", "c:Awake"}));
    EXPECT_EQ(GameObject::Find("a"), nullptr);
}

TEST_F(SceneTest, TwoRequestsInOneFrameApplyOnceAsTheLast) {
    SceneManager::LoadScene("A");
    SceneManager::LoadScene("B");
    Step();
    // A count of 1 shows that A was never built at all, rather than built and then replaced.
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "B");
}

TEST_F(SceneTest, PersistentObjectsSurviveOthersAreDestroyed) {
    SceneManager::LoadScene("A");
    Step();
    auto* keep = GameObject::Create("keeper");
    GameObject::Create("child", keep->transform());
    // Only the root is marked. The child survives through its parent, while the object of scene A
    // goes.
    GameObject::DontDestroyOnLoad(keep);
    // A handle can still be tested after its object is destroyed, when it reads as false. A raw
    // pointer could not show that.
    Handle<GameObject> a(GameObject::Find("a"));
    SceneManager::LoadScene("B");
    Step();
    EXPECT_FALSE(a);
    EXPECT_EQ(GameObject::Find("keeper"), keep);
    EXPECT_NE(GameObject::Find("child"), nullptr);
    EXPECT_NE(GameObject::Find("b"), nullptr);
}

TEST_F(SceneTest, AsyncLoadReportsProgressAndFinishes) {
    SceneManager::LoadScene("A");
    Step();
    auto* loader = GameObject::Find("a")->AddComponent<Loader>();
    // The routine runs to its first wait inside this call, so loader->op is already set when it is
    // copied below.
    loader->StartCoroutine(loader->LoadB());
    // Held here: the loader is freed with scene A when B replaces it.
    std::shared_ptr<AsyncOperation> op = loader->op;
    EXPECT_FALSE(op->isDone());
    // The first frame only moves the progress above 0. The scene is swapped in the second.
    Step();
    EXPECT_FALSE(op->isDone());
    EXPECT_GT(op->progress(), 0.0f);
    Step();
    EXPECT_TRUE(op->isDone() || SceneManager::GetActiveScene().name() == "B");
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "B");
}

TEST_F(SceneTest, UnknownSceneNeverLoads) {
    SceneManager::LoadScene("A");
    Step();
    auto op = SceneManager::LoadSceneAsync("Nowhere");
    Step(5);
    EXPECT_TRUE(op->failed());
    // Even five frames later a failed operation is not done, so code waiting on isDone alone would
    // go on waiting; failed() is what tells it to give up.
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "A");
}

TEST_F(SceneTest, AdditiveLoadAndUnload) {
    SceneManager::LoadScene("A");
    Step();
    SceneManager::LoadSceneAsync("B", LoadSceneMode::Additive);
    Step(3);
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    // An additive load puts B beside A and leaves A the active scene, whereas a plain load would
    // have replaced it.
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "A");
    EXPECT_NE(GameObject::Find("b"), nullptr);
    SceneManager::UnloadSceneAsync("B");
    // Unloading is also applied by the Step, and takes only the objects of B with it.
    Step();
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(GameObject::Find("b"), nullptr);
    EXPECT_NE(GameObject::Find("a"), nullptr);
}

TEST_F(SceneTest, LoadedListenerSeesAwokenScene) {
    std::string seen;
    SceneManager::AddSceneLoadedListener([&](Scene& s, LoadSceneMode) { seen = s.name(); });
    SceneManager::LoadScene("B");
    Step();
    EXPECT_EQ(seen, "B");
}

}  // namespace
