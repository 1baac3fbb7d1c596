// Joints: the soft suspension limit, a driven wheel on a hinge, fixed joints and removal.
#include <cmath>
#include <cstring>

#include "physics/ConfigurableJoint.h"
#include "physics/FixedJoint.h"
#include "physics/HingeJoint.h"
#include "platform/physics/PhysicsFixture.h"

using namespace engine;
using namespace engine::physics;

namespace {

// Leaves free only movement along x and y and rotation about z, the axis the wheels turn on.
constexpr RigidbodyConstraints kPlanar =
    RigidbodyConstraints::FreezePositionZ | RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationY;

// A 10 kg fork hanging from the world on a sliding joint along y, limit 0.
ConfigurableJoint* MakeFork(Rigidbody*& fork) {
    fork = PhysicsTestAccess::Box("FrontFork", {0, 2, 0}, {0.2f, 0.6f, 0.2f}, 10);
    auto* joint = fork->gameObject()->AddComponent<ConfigurableJoint>();
    joint->SetXMotion(JointMotion::Locked);
    // With the limit of 0 set below, any travel along y is already past the limit, so the limit's
    // spring alone decides how far the fork sinks.
    joint->SetYMotion(JointMotion::Limited);
    joint->SetZMotion(JointMotion::Locked);
    joint->SetAngularXMotion(JointMotion::Locked);
    joint->SetAngularYMotion(JointMotion::Locked);
    joint->SetAngularZMotion(JointMotion::Locked);
    joint->SetLinearLimit(0);
    return joint;
}

// Measures the drop from the start height of 2 set in MakeFork, positive downwards. Repeated calls
// go on with the same run, but each result still counts from that start, not from the previous
// call.
float SagAfter(PhysicsTest& t, Rigidbody* fork, int steps) {
    for (int i = 0; i < steps; ++i) t.Step(1, 0.02);
    return 2 - fork->transform()->position().y;
}

}  // namespace

TEST_F(PhysicsTest, SuspensionSpringChangedMidRunChangesTheTravel) {
    Rigidbody* fork = nullptr;
    auto* joint = MakeFork(fork);
    joint->SetLinearLimitSpring({1500, 230});
    // 150 steps of 0.02 s give the fork three seconds to settle; the expected sag is 98.1 / 1500,
    // about 0.065.
    float soft = SagAfter(*this, fork, 150);
    // Hanging at rest on the spring: m g / k.
    EXPECT_NEAR(soft, 10 * 9.81f / 1500, 0.01f);

    // The limit itself is still 0, so without a spring the fork has to return to within 0.005 of
    // its start height.
    joint->SetLinearLimitSpring({0, 0});  // the front wheel left the ground: suspension off
    float hard = SagAfter(*this, fork, 50);
    EXPECT_LT(hard, 0.005f) << "a spring of zero makes the limit hard";

    joint->SetLinearLimitSpring({1500, 230});
    EXPECT_NEAR(SagAfter(*this, fork, 150), soft, 0.005f);
    // The offset is negative while the fork hangs low, hence the sign change before comparing it
    // with the sag.
    EXPECT_NEAR(-joint->linearOffset().y, soft, 0.01f) << "it hangs below its rest position";
}

TEST_F(PhysicsTest, SoftLimitIsFreeInsideTheLimit) {
    Rigidbody* fork = nullptr;
    auto* joint = MakeFork(fork);
    joint->SetLinearLimit(0.5f);
    joint->SetLinearLimitSpring({1500, 230});
    float sag = SagAfter(*this, fork, 150);
    // The expected drop is 0.5 of free travel plus about 0.065 of spring stretch, 0.565 in all.
    EXPECT_NEAR(sag, 0.5f + 10 * 9.81f / 1500, 0.02f) << "it drops freely to the limit, then the spring holds it";
}

namespace {

// A planar chassis with two wheels on hinges; the rear wheel is driven by impulse torque.
class Driver : public Component {
public:
    // An impulse acts in full on each step, so the torque is scaled by the 0.02 s step: 20 becomes
    // 0.4 a step. The negative z direction rolls the wheel towards +x. The wheel pointer is used
    // unchecked and must be set before the first fixed step.
    void FixedUpdate() override { wheel->AddTorque({0, 0, -torque * 0.02f}, ForceMode::Impulse); }
    Rigidbody* wheel = nullptr;
    float torque = 20;
};

// Plain pointers to the parts a test looks at; the struct frees nothing.
struct Cart {
    Rigidbody* chassis;
    Rigidbody* rear;
    Rigidbody* front;
    HingeJoint* rearHinge;
};

// Each wheel's centre is at 0.35, equal to its radius, so on ground at height 0 the wheels start
// just touching it. Only the rear wheel is handed to the Driver.
Cart MakeCart() {
    auto* chassis = PhysicsTestAccess::Box("Body", {0, 0.8f, 0}, {1.6f, 0.3f, 0.3f}, 20);
    chassis->SetConstraints(kPlanar);
    auto wheel = [&](const char* name, float x) {
        auto* go = GameObject::Create(name);
        go->transform()->SetPosition({x, 0.35f, 0});
        auto* tyre = go->AddComponent<CylinderCollider>();
        tyre->SetRadius(0.35f);
        tyre->SetHeight(0.2f);
        tyre->SetFriction(1.0f);
        auto* rb = go->AddComponent<Rigidbody>();
        rb->SetMass(5);
        // At a radius of 0.35 this allows a rim speed of 35, so the cap leaves the drive plenty of
        // room.
        rb->SetMaxAngularVelocity(100);
        rb->SetConstraints(kPlanar);
        auto* hinge = go->AddComponent<HingeJoint>();
        // The hinge turns about z, the one rotation kPlanar leaves free; another axis would lock
        // the wheel.
        hinge->SetAxis({0, 0, 1});
        hinge->SetConnectedBody(chassis);
        return std::pair{rb, hinge};
    };
    auto [rear, rearHinge] = wheel("RearWheel", -0.7f);
    auto [front, frontHinge] = wheel("FrontWheel", 0.7f);
    (void)frontHinge;
    auto* driver = chassis->gameObject()->AddComponent<Driver>();
    driver->wheel = rear;
    return {chassis, rear, front, rearHinge};
}

}  // namespace

TEST_F(PhysicsTest, HingedWheelDrivenByImpulseTorqueRollsTheBodyAlongFlatGround) {
    MakeGround({{-10, 0}, {200, 0}});
    Cart cart = MakeCart();
    StepPhysics(150);
    Vector3 p = cart.chassis->transform()->position();
    EXPECT_GT(p.x, 3.0f) << "three seconds of drive move it forward";
    EXPECT_NEAR(p.y, 0.8f, 0.05f) << "riding on its wheels";
    // Rolling towards +x means turning about negative z, which is also why the rim speed below is
    // negated.
    EXPECT_LT(cart.rear->angularVelocity().z, -1.0f);
    // Rolling, not skidding: the wheel's rim speed matches the ground speed.
    EXPECT_NEAR(-cart.rear->angularVelocity().z * 0.35f, cart.chassis->velocity().x, 0.3f);
    // The distance at the start is the root of 0.7² + 0.45², about 0.832, and it has to stay so
    // however the cart pitches.
    EXPECT_NEAR(Vector3::Distance(cart.rear->transform()->position(), p), Vector3::Distance({-0.7f, 0.35f, 0}, {0, 0.8f, 0}),
                0.01f)
        << "the hinge holds the wheel to the body";
}

TEST_F(PhysicsTest, RemovedHingeLetsTheWheelGo) {
    MakeGround({{-10, 0}, {200, 0}});
    Cart cart = MakeCart();
    StepPhysics(20);
    // The hinge must really exist before it is destroyed, or the drop below would prove nothing
    // about its removal.
    ASSERT_TRUE(cart.rearHinge->isBuilt());
    GameObject::Destroy(cart.rearHinge);
    StepPhysics(100);
    EXPECT_LT(cart.chassis->transform()->position().y, 0.6f) << "the rear of the body drops onto the ground";
    float gap = Vector3::Distance(cart.rear->transform()->position(), cart.chassis->transform()->position());
    // The wheel may end up nearer to the body or further away, so only the size of the change from
    // 0.832 counts.
    EXPECT_GT(std::fabs(gap - Vector3::Distance({-0.7f, 0.35f, 0}, {0, 0.8f, 0})), 0.05f);
}

TEST_F(PhysicsTest, FixedJointHoldsPartsTogetherAndWaitsForItsBodies) {
    auto* a = PhysicsTestAccess::Box("a", {0, 5, 0}, {1, 1, 1}, 1);
    auto* bGo = GameObject::Create("b");
    bGo->transform()->SetPosition({1.5f, 5, 0});
    bGo->AddComponent<BoxCollider>();
    auto* joint = bGo->AddComponent<FixedJoint>();
    joint->SetConnectedBody(a);
    StepPhysics();
    EXPECT_FALSE(joint->isBuilt()) << "no body on its own object yet";
    // The joint was added before its object had a body; it has to build itself during later steps,
    // without being set up again.
    auto* b = bGo->AddComponent<Rigidbody>();
    a->SetUseGravity(false);
    b->SetUseGravity(false);
    b->AddForce({0, 10, 0}, ForceMode::Impulse);
    StepPhysics(30);
    EXPECT_TRUE(joint->isBuilt());
    // The push acts on one part only and may also turn the pair, so the check uses the distance
    // between them, which a turn doesn't change.
    EXPECT_NEAR(Vector3::Distance(a->transform()->position(), b->transform()->position()), 1.5f, 0.01f);
    EXPECT_GT(a->transform()->position().y, 5.5f) << "the push on one part moves both";
}

namespace {

// The final state of a short drive, as raw bits.
std::vector<float> DriveAndRecord() {
    // Both drives must start from a new engine; anything left over from the first would change the
    // second.
    engine::Engine::Reset();
    PhysicsTestAccess::Ground({{-10, 0}, {5, 0.3f}, {10, -0.2f}, {200, 0}});
    Cart cart = MakeCart();
    // The frame time is fixed at 0.02 s, so the ride doesn't depend on how fast the machine runs.
    engine::Engine::Get().StepFrames(200, 0.02);
    std::vector<float> out;
    for (Rigidbody* rb : {cart.chassis, cart.rear, cart.front}) {
        Vector3 p = rb->transform()->position();
        Quaternion q = rb->transform()->rotation();
        Vector3 v = rb->velocity();
        // Ten floats for each body, 30 in all, with the chassis's x first.
        out.insert(out.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w, v.x, v.y, v.z});
    }
    return out;
}

}  // namespace

TEST_F(PhysicsTest, SameInputsGiveTheSameRideBitForBit) {
    std::vector<float> first = DriveAndRecord();
    std::vector<float> second = DriveAndRecord();
    ASSERT_EQ(first.size(), second.size());
    // Compares bits, not values: even 0.0 against -0.0, equal under ==, would fail here.
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
    // Guards against two runs that match only because nothing moved.
    EXPECT_GT(first[0], 1.0f) << "the cart did move over the bumps";
}
