// Callback order, enabling, activation and destruction of components.
#include <string>
#include <vector>

#include "platform/core/EngineFixture.h"

using namespace engine;

namespace {

// Shared by all probes, so one comparison checks the order of callbacks across several components.
std::vector<std::string> g_log;

class Probe : public Component {
public:
    explicit Probe(std::string id = "p") : id_(std::move(id)) {}
    void Awake() override { g_log.push_back(id_ + ":Awake"); }
    void OnEnable() override { g_log.push_back(id_ + ":OnEnable"); }
    void Start() override { g_log.push_back(id_ + ":Start"); }
    void FixedUpdate() override { g_log.push_back(id_ + ":FixedUpdate"); }
    void Update() override { g_log.push_back(id_ + ":Update"); }
    void LateUpdate() override { g_log.push_back(id_ + ":LateUpdate"); }
    void OnDisable() override { g_log.push_back(id_ + ":OnDisable"); }
    void OnDestroy() override { g_log.push_back(id_ + ":OnDestroy"); }
    std::string id_;
};

class LifecycleTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Cleared after the engine reset, which drops entries left by an earlier test or written
        // during the reset itself.
        g_log.clear();
    }
};

TEST_F(LifecycleTest, NewObjectCallbackOrder) {
    auto* go = GameObject::Create("a");
    go->AddComponent<Probe>();
    // Both callbacks run inside AddComponent, before any frame; Start waits for the first step.
    EXPECT_EQ(g_log, (std::vector<std::string>{"p:Awake", "p:OnEnable"}));
    g_log.clear();
    // One frame of 0.02 s runs exactly one fixed step.
    Step(1, 0.02);
    EXPECT_EQ(g_log, (std::vector<std::string>{"p:Start", "p:FixedUpdate", "p:Update", "p:LateUpdate"}));
    g_log.clear();
    GameObject::Destroy(go);
    EXPECT_TRUE(g_log.empty()) << "destruction waits for the end of the frame";
    // A frame of 0.001 s is too short for a fixed step, so no FixedUpdate is logged. The doomed
    // object still gets its Update and LateUpdate, and is taken down only after them.
    Step(1, 0.001);
    EXPECT_EQ(g_log, (std::vector<std::string>{"p:Update", "p:LateUpdate", "p:OnDisable", "p:OnDestroy"}));
}

TEST_F(LifecycleTest, StartSkippedWhileDisabledThenRunsOnEnable) {
    auto* go = GameObject::Create("a");
    auto* p = go->AddComponent<Probe>();
    p->SetEnabled(false);
    Step(3);
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "p:Start"), 0);
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "p:Update"), 0);
    p->SetEnabled(true);
    // Drops the OnEnable entry that SetEnabled has just logged, leaving only what the next frame
    // calls.
    g_log.clear();
    Step(1, 0.001);
    EXPECT_EQ(g_log, (std::vector<std::string>{"p:Start", "p:Update", "p:LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivation) {
    auto* parent = GameObject::Create("parent");
    parent->SetActive(false);
    auto* child = GameObject::Create("child", parent->transform());
    child->AddComponent<Probe>("c");
    Step(2);
    EXPECT_TRUE(g_log.empty());
    // The child itself was never switched off; its parent alone keeps it inactive.
    EXPECT_FALSE(child->activeInHierarchy());
    parent->SetActive(true);
    // Activating the parent wakes the child within the call, with no frame in between. No Start
    // appears, as no step has run since.
    EXPECT_EQ(g_log, (std::vector<std::string>{"c:Awake", "c:OnEnable"}));
    parent->SetActive(false);
    EXPECT_EQ(g_log.back(), "c:OnDisable");
}

// Starts put off by an inactive object or a switched-off component still come, once, and the
// phases keep running components in the order they were attached.
TEST_F(LifecycleTest, PutOffStartsComeOnceAndPhasesKeepAttachOrder) {
    // Four cases: "a" runs normally, "b" sits on an inactive object, "c" is a switched-off
    // component, and "d" is held back by both.
    auto* a = GameObject::Create("a");
    a->AddComponent<Probe>("a");
    auto* b = GameObject::Create("b");
    b->SetActive(false);
    b->AddComponent<Probe>("b");
    auto* c = GameObject::Create("c")->AddComponent<Probe>("c");
    c->SetEnabled(false);
    auto* d = GameObject::Create("d");
    d->SetActive(false);
    auto* dp = d->AddComponent<Probe>("d");
    dp->SetEnabled(false);
    // Several frames pass with the starts still outstanding, so they must neither fire early nor
    // be forgotten.
    Step(3);
    g_log.clear();
    b->SetActive(true);
    c->SetEnabled(true);
    d->SetActive(true);  // still switched off: no start yet
    Step(1, 0.001);
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "b:Start"), 1);
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "c:Start"), 1);
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "d:Start"), 0);
    dp->SetEnabled(true);
    // Off and on again before the next step: "b" has already had its Start and must not get
    // another.
    b->SetActive(false);
    b->SetActive(true);
    g_log.clear();
    Step(1, 0.001);
    // "d" starts before any Update of the frame. Although it was the last to begin running and "b"
    // was just re-enabled, the phases still go a, b, c, d, the order of attachment.
    EXPECT_EQ(g_log, (std::vector<std::string>{"d:Start", "a:Update", "b:Update", "c:Update", "d:Update", "a:LateUpdate",
                                               "b:LateUpdate", "c:LateUpdate", "d:LateUpdate"}));
}

TEST_F(LifecycleTest, BuildScopeDefersAwakeUntilFieldsAreSet) {
    struct NeedsField : Component {
        int value = 0;
        // Tells the outcomes apart: -1 means Awake has not run, 0 that it ran before the field was
        // set, 7 that it ran afterwards.
        int seenInAwake = -1;
        void Awake() override { seenInAwake = value; }
    };
    // Declared outside the block, since it is read once the scope has closed.
    NeedsField* c;
    {
        // While this object lives, Awake is held back; its destructor at the closing brace lets
        // the waiting Awake run.
        Engine::BuildScope scope;
        c = GameObject::Create("x")->AddComponent<NeedsField>();
        c->value = 7;
    }
    EXPECT_EQ(c->seenInAwake, 7);
}

TEST_F(LifecycleTest, DestroyedObjectHandleReadsNull) {
    auto* go = GameObject::Create("gone");
    // The handle can be asked after the object is gone, whereas the raw pointer `go` must not be
    // used after the step below.
    Handle<GameObject> h(go);
    GameObject::Destroy(go);
    EXPECT_TRUE(h) << "still there until the end of the frame";
    Step();
    EXPECT_FALSE(h);
}

TEST_F(LifecycleTest, DelayedDestroyFollowsGameTime) {
    auto* go = GameObject::Create("later");
    Handle<GameObject> h(go);
    GameObject::Destroy(go, 0.5f);
    // 20 frames of 0.02 s make 0.4 s, short of the 0.5 s delay; the next ten bring it to 0.6 s.
    // Both checks keep 0.1 s away from the limit, so rounding cannot tip them.
    Step(20, 0.02);
    EXPECT_TRUE(h);
    Step(10, 0.02);
    EXPECT_FALSE(h);
}

TEST_F(LifecycleTest, InstantiateCopiesHierarchyAndCloneableComponents) {
    struct Tagged : Component {
        // Marks the component as one Instantiate can copy, including the value of `n`.
        ENGINE_CLONEABLE(Tagged)
        int n = 0;
    };
    auto* tpl = GameObject::Create("row");
    tpl->SetTag("Row");
    tpl->AddComponent<Tagged>()->n = 5;
    // Inactive by its own flag, which the copy has to carry over along with the child.
    GameObject::Create("label", tpl->transform())->SetActive(false);
    auto* parent = GameObject::Create("list");
    auto* copy = GameObject::Instantiate(tpl, parent->transform());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "row");
    EXPECT_EQ(copy->tag(), "Row");
    EXPECT_EQ(copy->transform()->parent(), parent->transform());
    // An ASSERT, since the next line dereferences the copied component.
    ASSERT_NE(copy->GetComponent<Tagged>(), nullptr);
    EXPECT_EQ(copy->GetComponent<Tagged>()->n, 5);
    ASSERT_EQ(copy->transform()->childCount(), 1);
    EXPECT_FALSE(copy->transform()->GetChild(0)->gameObject()->activeSelf());
}

TEST_F(LifecycleTest, GlobalFindIgnoresInactiveObjects) {
    auto* root = GameObject::Create("root");
    auto* hidden = GameObject::Create("target", root->transform());
    hidden->SetTag("T");
    hidden->SetActive(false);
    EXPECT_EQ(GameObject::Find("target"), nullptr);
    EXPECT_EQ(GameObject::FindWithTag("T"), nullptr);
    // Child lookups by path still see inactive children.
    EXPECT_EQ(root->transform()->Find("target"), hidden->transform());
    hidden->SetActive(true);
    EXPECT_EQ(GameObject::Find("target"), hidden);
    // The child's own flag stays on here; the global search goes by the state of the whole chain
    // of parents.
    root->SetActive(false);
    EXPECT_EQ(GameObject::Find("target"), nullptr) << "an inactive parent hides the child";
}

TEST_F(LifecycleTest, SiblingOrderAndReparenting) {
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b");
    auto* c1 = GameObject::Create("c1", a->transform());
    auto* c2 = GameObject::Create("c2", a->transform());
    // Moves c2 from second place to first, which pushes c1 to index 1.
    c2->transform()->SetAsFirstSibling();
    EXPECT_EQ(a->transform()->GetChild(0), c2->transform());
    EXPECT_EQ(c1->transform()->GetSiblingIndex(), 1);
    a->transform()->SetPosition({10, 0, 0});
    c1->transform()->SetLocalPosition({1, 0, 0});
    // `true` keeps the world position: 10 from "a" plus 1 local is 11. Keeping the local position
    // instead would put it at 1, because "b" is at the origin.
    c1->transform()->SetParent(b->transform(), true);
    EXPECT_FLOAT_EQ(c1->transform()->position().x, 11.0f) << "world position kept";
    EXPECT_EQ(a->transform()->childCount(), 1);
}

}  // namespace
