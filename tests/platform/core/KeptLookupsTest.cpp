// Answers the engine keeps between frames: component and system look-ups, and which components
// the phases call.
#include <string>
#include <vector>

#include "platform/core/EngineFixture.h"

using namespace engine;

namespace {

class Part : public Component {};
// Derived from Part, so a look-up by the base class has to find it too.
class Wheel : public Part {};
class Light : public Component {};

struct CountingSystem : System {};

class KeptLookupsTest : public EngineTest {};

TEST_F(KeptLookupsTest, ComponentLookupsFollowAttachAndDestroy) {
    auto* go = GameObject::Create("bike");
    // Asked before anything is attached on purpose, so that the engine has an empty answer it
    // could wrongly keep.
    EXPECT_EQ(go->GetComponent<Part>(), nullptr);
    auto* wheel = go->AddComponent<Wheel>();
    EXPECT_EQ(go->GetComponent<Part>(), wheel) << "a miss kept before the attach must not stick";
    EXPECT_EQ(go->GetComponent<Wheel>(), wheel);
    EXPECT_EQ(go->GetComponent<Light>(), nullptr);
    auto* part = go->AddComponent<Part>();
    EXPECT_EQ(go->GetComponent<Part>(), wheel) << "still the first one";
    GameObject::Destroy(wheel);
    EXPECT_EQ(go->GetComponent<Part>(), wheel) << "usable until the end of the frame";
    // The end of this frame removes the wheel; only then does the second component, `part`, become
    // the first match.
    Step();
    EXPECT_EQ(go->GetComponent<Part>(), part);
    EXPECT_EQ(go->GetComponent<Wheel>(), nullptr);
    int lights = 0;
    // Visits nothing yet. The count of 2 below must come entirely from the second pass, after the
    // two lights are attached.
    go->ForEachComponent<Light>([&](Light*) { ++lights; });
    go->AddComponent<Light>();
    go->AddComponent<Light>();
    go->ForEachComponent<Light>([&](Light*) { ++lights; });
    EXPECT_EQ(lights, 2);

    EXPECT_EQ(eng().GetSystem<CountingSystem>(), nullptr);
    auto* sys = eng().AddSystem<CountingSystem>();
    EXPECT_EQ(eng().GetSystem<CountingSystem>(), sys);
}

// Filled by the tickers in call order and emptied before each frame.
std::vector<std::string> g_calls;

class Ticker : public Component {
public:
    explicit Ticker(std::string id) : id_(std::move(id)) {}
    void Update() override { g_calls.push_back(id_); }
    std::string id_;
};
// Its Update comes from its parent class; its LateUpdate is its own.
class LateTicker : public Ticker {
public:
    using Ticker::Ticker;
    void LateUpdate() override { g_calls.push_back(id_ + ":late"); }
};
class Quiet : public Component {};

// Quiet overrides no callback and may be skipped. LateTicker must still get the Update it merely
// inherits, so looking only at a class's own overrides would lose "t2".
TEST_F(KeptLookupsTest, PhasesStopCallingOnlyClassesThatHaveNone) {
    auto* go = GameObject::Create("a");
    go->AddComponent<Quiet>();
    go->AddComponent<Ticker>("t1");
    go->AddComponent<Quiet>();
    go->AddComponent<LateTicker>("t2");
    for (int frame = 0; frame < 3; ++frame) {
        // By the third frame the engine has had time to settle which classes to call; a newly
        // attached Ticker must join in at once.
        if (frame == 2) GameObject::Create("b")->AddComponent<Ticker>("t3");
        g_calls.clear();
        Step();
        std::vector<std::string> want{"t1", "t2"};
        if (frame == 2) want.push_back("t3");
        // Last, as LateUpdate runs after the Update of all components, including "t3".
        want.push_back("t2:late");
        EXPECT_EQ(g_calls, want) << "frame " << frame;
    }
}

}  // namespace
