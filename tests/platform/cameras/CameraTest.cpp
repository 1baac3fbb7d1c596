// Virtual cameras: priorities, targets, blends and the blend query.
#include "cameras/CameraBrain.h"
#include "physics/PrimitiveColliders.h"
#include "physics/Rigidbody.h"
#include "platform/core/EngineFixture.h"

using namespace engine;
using namespace engine::cameras;

namespace {

// Builds one real camera with a brain on it. Tests add virtual cameras through `Cam`, step frames,
// and read back where the brain has put the real one.
class CameraTest : public EngineTest {
protected:
    void SetUp() override {
        // The engine reset has to come first, since the camera objects below belong to the fresh
        // engine.
        EngineTest::SetUp();
        real = GameObject::Create("Main Camera");
        brain = real->AddComponent<CameraBrain>();
        // Linear over one second makes progress easy to count: each 0.1 s frame covers a tenth of
        // the way.
        brain->defaultBlend = {BlendStyle::Linear, 1.0f};
    }
    VirtualCamera* Cam(const char* name, Vector3 at, int priority) {
        auto* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        auto* cam = go->AddComponent<VirtualCamera>();
        cam->SetPriority(priority);
        return cam;
    }
    Vector3 realPos() const { return real->transform()->position(); }
    GameObject* real;
    CameraBrain* brain;
};

TEST_F(CameraTest, HighestPriorityIsLiveAndTheFirstOneCutsIn) {
    auto* low = Cam("wide", {0, 0, -20}, 0);
    auto* high = Cam("main", {5, 1, -10}, 10);
    Step(1, 0.1);
    EXPECT_EQ(brain->liveCamera(), high);
    EXPECT_FALSE(brain->isBlending()) << "nothing to blend from at the start";
    EXPECT_EQ(realPos(), Vector3(5, 1, -10));
    (void)low;

    // It shares priority 10 with "main" but was activated later. Switching its object off hands
    // the picture back without any priority being changed.
    auto* tie = Cam("burnout", {9, 9, 9}, 10);
    Step(1, 0.1);
    EXPECT_EQ(brain->liveCamera(), tie) << "on a tie the most recently activated wins";
    tie->gameObject()->SetActive(false);
    Step(1, 0.1);
    EXPECT_EQ(brain->liveCamera(), high);
}

TEST_F(CameraTest, FollowAndLookAtTargetsWithOffsets) {
    auto* bike = GameObject::Create("Body");
    bike->transform()->SetPosition({100, 2, 0});
    auto* cam = Cam("main", {0, 0, 0}, 10);
    cam->SetFollow(bike->transform());
    cam->SetFollowOffset({0, 1, -10});
    cam->SetLookAt(bike->transform());
    Step(1, 0.1);
    EXPECT_EQ(realPos(), Vector3(100, 3, -10));
    Vector3 forward = real->transform()->forward();
    // From the camera at (100, 3, -10) to the target at (100, 2, 0) is (0, -1, 10), normalised.
    Vector3 expected = (Vector3{100, 2, 0} - Vector3{100, 3, -10}).normalized();
    EXPECT_NEAR(Vector3::Dot(forward, expected), 1, 1e-5f);
    // For a camera that only pitches, up.y and forward.z are both the cosine of the pitch, here
    // about 0.995. Any roll would make up.y smaller.
    EXPECT_NEAR(real->transform()->up().y, expected.z, 1e-3f) << "no roll";

    cam->SetFollowDamping(0.5f);
    bike->transform()->SetPosition({110, 2, 0});
    Step(1, 0.1);
    // A rigid follow would be at 110 and a camera that had not moved at 100, so one damped frame
    // must land strictly between.
    float x = realPos().x;
    EXPECT_GT(x, 100.5f);
    EXPECT_LT(x, 109.5f) << "damping closes part of the gap each frame";
}

TEST_F(CameraTest, BlendMovesBetweenCamerasAndReportsWhoTakesPart) {
    auto* main = Cam("main", {0, 0, -10}, 10);
    auto* burnout = Cam("burnout", {10, 0, -10}, 0);
    auto* other = Cam("wide", {50, 0, -10}, 0);
    Step(1, 0.1);
    // Both priorities change before the next step, so the brain sees a single switch from "main"
    // to "burnout".
    burnout->SetPriority(10);
    main->SetPriority(0);
    Step(5, 0.1);  // half a second of a one-second blend
    EXPECT_TRUE(brain->isBlending());
    EXPECT_NEAR(realPos().x, 5, 1e-3f);
    EXPECT_TRUE(brain->IsLiveInBlend(burnout));
    EXPECT_TRUE(brain->IsLiveInBlend(main));
    EXPECT_FALSE(brain->IsLiveInBlend(other));
    // Eleven frames in all carry the blend past its one second. Six rather than five keeps
    // rounding in the summed frame times from deciding the result.
    Step(6, 0.1);
    EXPECT_FALSE(brain->isBlending());
    EXPECT_FALSE(brain->IsLiveInBlend(main));
    EXPECT_TRUE(brain->IsLive(burnout));
    EXPECT_NEAR(realPos().x, 10, 1e-3f);
}

TEST_F(CameraTest, SwitchingBackMidBlendStartsFromWhereTheCameraIs) {
    auto* a = Cam("a", {0, 0, 0}, 10);
    auto* b = Cam("b", {10, 0, 0}, 0);
    Step(1, 0.1);
    b->SetPriority(20);
    Step(3, 0.1);
    float mid = realPos().x;
    // Three tenths of the way from 0 to 10. An ASSERT, as the check at the end is worked out from
    // this value.
    ASSERT_NEAR(mid, 3, 1e-3f);
    b->SetPriority(0);
    Step(1, 0.1);
    // The new blend starts at x = 3 and heads for 0 over a full second, so its first frame covers
    // a tenth: 3 - 0.3 = 2.7. Starting from b's own place would have jumped to 9.
    EXPECT_NEAR(realPos().x, mid - mid * 0.1f, 1e-3f) << "no jump: it eases back from the middle";
    (void)a;
}

TEST_F(CameraTest, CustomCutBlendSwitchesAtOnce) {
    // This entry overrides the one-second default for a switch to "burnout", so one frame is
    // enough to arrive.
    brain->customBlends.push_back({"", "burnout", {BlendStyle::Cut, 0}});
    auto* main = Cam("main", {0, 0, -10}, 10);
    auto* burnout = Cam("burnout", {10, 0, -10}, 0);
    Step(1, 0.1);
    burnout->SetPriority(10);
    main->SetPriority(0);
    Step(1, 0.1);
    EXPECT_FALSE(brain->isBlending());
    EXPECT_EQ(realPos(), Vector3(10, 0, -10));
    EXPECT_EQ(CameraBrain::Find(), brain);
}

TEST(LookRotation, FacesTheDirectionWithYUp) {
    // (1, 1, 1) shows that the input need not have unit length. (0, 1, 0) lies along the up axis,
    // where roll is undefined, so only the forward direction is checked in this loop.
    for (Vector3 d : {Vector3{1, 0, 0}, Vector3{0, 0, -1}, Vector3{1, 1, 1}, Vector3{0, 1, 0}}) {
        Quaternion q = LookRotation(d);
        Vector3 f = q * Vector3::forward();
        EXPECT_NEAR(Vector3::Dot(f, d.normalized()), 1, 1e-5f);
    }
    EXPECT_NEAR((LookRotation({1, 0, 0}) * Vector3::up()).y, 1, 1e-5f);
}

}  // namespace

namespace {

TEST_F(CameraTest, DampingPerAxisSoftLimitAndLeadFromTheTargetsBody) {
    auto* bike = GameObject::Create("Body");
    auto* body = bike->AddComponent<physics::Rigidbody>();
    body->SetUseGravity(false);
    auto* cam = Cam("main", {0, 0, -9}, 10);
    cam->SetFollow(bike->transform());
    cam->SetFollowOffset({0, 1, -9});
    // Damping on Y alone, with a soft limit of 2 on the same axis; X and Z stay rigid.
    cam->SetFollowDamping(Vector3{0, 0.5f, 0});
    cam->SetFollowSoftLimit({0, 2, 0});
    Step(1, 0.02);
    // The wanted height jumps from 1 to 11. Damping alone would leave the camera further behind,
    // so the limit pulls it up to 11 - 2 = 9.
    bike->transform()->SetPosition({5, 10, 0});
    Step(1, 0.02);
    EXPECT_NEAR(realPos().x, 5, 1e-4f) << "no damping across: rigid";
    EXPECT_NEAR(realPos().y, 11 - 2, 1e-4f) << "damped upward, but never more than the soft limit behind";
    EXPECT_NEAR(realPos().z, -9, 1e-4f);

    // The lead reads the body's velocity, eased, within its cap.
    cam->SetFollowDamping(0.0f);
    // Half a second ahead at 20 units per second is 10, cut to the cap of 3. On Y the cap is 0, so
    // the velocity of 4 adds no lead.
    cam->SetLookahead(0.5f, 0, {3, 0, 0});
    body->SetVelocity({20, 4, 0});
    // Read before the step, because the step moves the body while the picture still shows its
    // starting place.
    const Vector3 before = bike->transform()->position();
    Step(1, 0.02);
    // A whole step in the frame: the picture shows the body where the step began.
    EXPECT_NEAR(realPos().x - before.x, 3, 1e-3f) << "10 ahead, capped at 3";
    // The 1 is just the follow offset.
    EXPECT_NEAR(realPos().y - before.y, 1, 1e-3f) << "no lead up: that axis is off";
}

}  // namespace
