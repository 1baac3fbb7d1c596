// Physics objects across scene loads, copies and destruction.
#include "physics/HingeJoint.h"
#include "platform/physics/PhysicsFixture.h"

using namespace engine;
using namespace engine::physics;

namespace {

TEST_F(PhysicsTest, PersistentGroundCarriesTheBallsOfEverySceneLoad) {
    // The free-roam track lives in the persistent scene; each ride scene brings its own bike.
    auto* ground = MakeGround({{-50, 0}, {50, 0}});
    GameObject::DontDestroyOnLoad(ground);
    // The callback builds the scene anew on each load. The ball starts at y = 3 with a default
    // sphere, which the check below expects to rest with its centre at 0.5.
    SceneManager::SetBuildList({{0, "FreeRoam", [](Scene&) {
                                     auto* go = GameObject::Create("ball");
                                     go->transform()->SetPosition({0, 3, 0});
                                     go->AddComponent<SphereCollider>();
                                     go->AddComponent<Rigidbody>();
                                 }}});
    for (int load = 0; load < 3; ++load) {
        SceneManager::LoadScene("FreeRoam");
        StepPhysics(1);
        // Two seconds are ample for the drop: falling 2.5 m takes about 0.7 s, and the rest lets
        // the ball settle.
        StepPhysics(100);
        GameObject* ball = GameObject::Find("ball");
        ASSERT_NE(ball, nullptr);
        EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.05f) << "load " << load;
    }
    // The ground has no Rigidbody and is not counted, so the one body is the ball of the last
    // load.
    EXPECT_EQ(PhysicsSystem::Get().world().bodyCount(), 1u) << "the old scenes' bodies left the world";
}

TEST_F(PhysicsTest, CopiedBikeKeepsItsJointsBetweenItsOwnParts) {
    auto* model = GameObject::Create("model");
    auto* frameGo = GameObject::Create("Body", model->transform());
    frameGo->AddComponent<BoxCollider>();
    auto* frame = frameGo->AddComponent<Rigidbody>();
    // Neither part feels gravity, so any later movement comes from the impulse or through the
    // joint.
    frame->SetUseGravity(false);
    auto* wheelGo = GameObject::Create("RearWheel", model->transform());
    wheelGo->transform()->SetLocalPosition({-1, -0.5f, 0});
    wheelGo->AddComponent<SphereCollider>()->SetRadius(0.3f);
    wheelGo->AddComponent<Rigidbody>()->SetUseGravity(false);
    auto* hinge = wheelGo->AddComponent<HingeJoint>();
    hinge->SetAxis({0, 0, 1});
    // The hinge refers to a sibling under the same root. Copying the root has to redirect this
    // reference to the matching sibling in the copy.
    hinge->SetConnectedBody(frame);

    GameObject* copy = GameObject::Instantiate(model, Vector3{20, 0, 0}, Quaternion::identity());
    auto* copyHinge = copy->transform()->Find("RearWheel")->gameObject()->GetComponent<HingeJoint>();
    auto* copyFrame = copy->transform()->Find("Body")->gameObject()->GetComponent<Rigidbody>();
    ASSERT_NE(copyHinge, nullptr);
    // A reference copied as it stands would still name the model's frame, tying the new wheel to a
    // body 20 m away.
    EXPECT_EQ(copyHinge->connectedBody(), copyFrame);
    StepPhysics();
    EXPECT_TRUE(copyHinge->isBuilt());
    copyFrame->AddForce({0, 10, 0}, ForceMode::Impulse);
    StepPhysics(20);
    auto* copyWheel = copy->transform()->Find("RearWheel")->gameObject()->GetComponent<Rigidbody>();
    // The wheel starts at y = -0.5 and gets no push of its own, so passing y = 1 within 0.4 s
    // means the frame carried it upward through the hinge.
    EXPECT_GT(copyWheel->transform()->position().y, 1) << "the copied wheel goes with the copied frame";
    EXPECT_NEAR(frame->transform()->position().y, 0, 1e-4f) << "the original stays put";
}

TEST_F(PhysicsTest, ObjectDestroyedInsideATriggerLeavesWithoutEvents) {
    auto* gate = GameObject::Create("gate");
    auto* box = gate->AddComponent<BoxCollider>();
    box->SetSize({4, 4, 4});
    box->SetIsTrigger(true);
    auto* probe = gate->AddComponent<EventProbe>();
    auto* ball = MakeBall("ball", {0, 0, 0});
    ball->SetUseGravity(false);
    StepPhysics(2);
    // The ball starts at the centre of the gate, which reaches 2 m each way. Two steps inside give
    // a single entry, not one per step.
    ASSERT_EQ(probe->log, (std::vector<std::string>{"trigger+ball"}));
    GameObject::Destroy(ball->gameObject());
    StepPhysics(5);
    // Destroying the ball ends the overlap without a "trigger-" entry, so a handler that counts
    // who is inside cannot rely on an exit for each enter.
    EXPECT_EQ(probe->log, (std::vector<std::string>{"trigger+ball"}));

    // Switched off and on again inside: it enters anew.
    auto* other = MakeBall("other", {0, 0, 0});
    other->SetUseGravity(false);
    StepPhysics(2);
    other->gameObject()->SetActive(false);
    StepPhysics(2);
    other->gameObject()->SetActive(true);
    StepPhysics(2);
    // The two entries for "other" stand side by side: switching it off logged no exit, yet the
    // overlap was forgotten, or switching it on would not have logged a second enter.
    EXPECT_EQ(probe->log, (std::vector<std::string>{"trigger+ball", "trigger+other", "trigger+other"}));
}

// Switches the entering object off from inside the callback, so the set of active colliders
// changes while the events of a step are still being delivered.
class Deactivator : public Component {
public:
    void OnTriggerEnter(Collider* other) override {
        other->gameObject()->SetActive(false);
        ++calls;
    }
    int calls = 0;
};

TEST_F(PhysicsTest, HandlerSwitchingTheOtherSideOffIsSafe) {
    auto* gate = GameObject::Create("gate");
    auto* box = gate->AddComponent<BoxCollider>();
    box->SetSize({4, 4, 4});
    box->SetIsTrigger(true);
    auto* off = gate->AddComponent<Deactivator>();
    std::vector<Rigidbody*> balls;
    for (int i = 0; i < 3; ++i) {
        // Centres at x = -1, 0 and 1 with radius 0.3 leave 0.4 m between neighbours, so the balls
        // do not touch each other and all begin inside the gate.
        auto* b = MakeBall("ball" + std::to_string(i), {static_cast<float>(i) - 1, 0, 0}, 0.3f);
        b->SetUseGravity(false);
        balls.push_back(b);
    }
    StepPhysics(3);
    // Exactly one call per ball: switching one off must neither swallow the events of the others
    // nor repeat its own.
    EXPECT_EQ(off->calls, 3);
    for (auto* b : balls) EXPECT_FALSE(b->gameObject()->activeSelf());
}

}  // namespace

namespace {

// The scale is uniform, and restingY is the height of the object's centre once its lowest point
// touches the ground at 0, so it equals the scaled extent below the centre.
struct RestCase {
    const char* label;
    int shape;  // 0 box, 1 sphere, 2 capsule along x, 3 cylinder along z (a wheel)
    float scale;
    float restingY;
};

class RestingHeight : public PhysicsTest, public ::testing::WithParamInterface<RestCase> {};

TEST_P(RestingHeight, ShapesRestOnTheGroundAtTheirSize) {
    const RestCase& c = GetParam();
    MakeGround({{-20, 0}, {20, 0}});
    auto* go = GameObject::Create(c.label);
    go->transform()->SetPosition({0, 2, 0});
    go->transform()->SetLocalScale({c.scale, c.scale, c.scale});
    switch (c.shape) {
        // Half of the 0.6 height gives 0.3 at scale 1 and 0.6 at scale 2, the two box rows of the
        // table.
        case 0: go->AddComponent<BoxCollider>()->SetSize({1, 0.6f, 1}); break;
        case 1: go->AddComponent<SphereCollider>()->SetRadius(0.4f); break;
        case 2: {
            auto* cap = go->AddComponent<CapsuleCollider>();
            cap->SetRadius(0.25f);
            cap->SetHeight(2);
            // Lying along x, the capsule rests on its side, so its radius of 0.25 sets the height
            // and its length plays no part.
            cap->SetDirection(0);
            break;
        }
        default: {
            auto* cyl = go->AddComponent<CylinderCollider>();
            // With the axle along z the wheel stands on its rim: 0.35 at full scale, 0.35 * 0.5 =
            // 0.175 at half. The 0.2 width does not matter.
            cyl->SetRadius(0.35f);
            cyl->SetHeight(0.2f);
            break;
        }
    }
    auto* rb = go->AddComponent<Rigidbody>();
    // Only falling along y stays free. Without the rotation locks a shape could tip onto another
    // side and rest at a different height.
    rb->SetConstraints(RigidbodyConstraints::FreezeRotation | RigidbodyConstraints::FreezePositionX |
                       RigidbodyConstraints::FreezePositionZ);
    StepPhysics(150);
    EXPECT_NEAR(go->transform()->position().y, c.restingY, 0.02f) << c.label;
}

INSTANTIATE_TEST_SUITE_P(Table, RestingHeight,
                         ::testing::Values(RestCase{"box", 0, 1, 0.3f}, RestCase{"scaled box", 0, 2, 0.6f}, RestCase{"sphere", 1, 1, 0.4f},
                                           RestCase{"capsule on its side", 2, 1, 0.25f}, RestCase{"wheel", 3, 1, 0.35f},
                                           RestCase{"scaled wheel", 3, 0.5f, 0.175f}));

}  // namespace

namespace {

TEST_F(PhysicsTest, ChildColliderMovedWithinItsBodyPushesTheBodyUp) {
    MakeGround({{-20, 0}, {20, 0}});
    auto* rb = MakeBox("Body", {0, 1, 0}, {1, 0.4f, 1}, 5);
    // Keeps the body upright later, when it stands on a foot only 0.2 m wide.
    rb->SetConstraints(RigidbodyConstraints::FreezeRotation);
    auto* foot = GameObject::Create("stand", rb->transform());
    foot->AddComponent<BoxCollider>()->SetSize({0.2f, 0.2f, 0.2f});
    StepPhysics(100);
    // The foot still sits at the body's centre, inside the larger box, so the body rests on its
    // own half height of 0.2.
    ASSERT_NEAR(rb->transform()->position().y, 0.2f, 0.02f);
    float com = rb->centerOfMass().y;
    // The foot's bottom is now 0.6 + 0.1 = 0.7 below the body's centre. With the body at 0.2 that
    // is 0.5 m under the ground, and the contact has to lift the whole body out, although only a
    // child's transform was written.
    foot->transform()->SetLocalPosition({0, -0.6f, 0});  // the stand folds down
    StepPhysics(100);
    EXPECT_NEAR(rb->transform()->position().y, 0.7f, 0.03f) << "standing on the moved part";
    // The centre of mass is compared with its value from before the move; the new collider layout
    // must not recompute it.
    EXPECT_FLOAT_EQ(rb->centerOfMass().y, com) << "moving a part keeps the mass where it was";
}

}  // namespace
