// The damping law, spin limits, motion locks and forces of bodies.
#include <cmath>

#include "platform/physics/PhysicsFixture.h"

using namespace engine;
using namespace engine::physics;

namespace {

// The factor for one step is 1 - drag * 0.02, held at 0 from below. Drag 0.05 gives 1 - 0.001 =
// 0.999, and the same law covers speed and spin.
struct DampingCase {
    const char* label;
    float drag;
    float expectedFactor;  // after one 0.02 s step
};

class DampingLaw : public PhysicsTest, public ::testing::WithParamInterface<DampingCase> {};

TEST_P(DampingLaw, OneStepScalesSpinAndSpeed) {
    const auto& c = GetParam();
    auto* rb = MakeBall("ball", {0, 10, 0});
    rb->SetUseGravity(false);
    // Well above the 10 rad/s used here, so that only the drag can change the spin.
    rb->SetMaxAngularVelocity(100);
    rb->SetAngularDrag(c.drag);
    rb->SetDrag(c.drag);
    rb->SetAngularVelocity({0, 0, 10});
    rb->SetVelocity({4, 0, 0});
    StepPhysics();
    EXPECT_NEAR(rb->angularVelocity().z, 10 * c.expectedFactor, 1e-4f) << c.label;
    EXPECT_NEAR(rb->velocity().x, 4 * c.expectedFactor, 1e-4f) << c.label;
}

// Drag 50 is where the factor first reaches 0. Drag 80 would give -0.6 and turn the motion round
// without the lower bound. A negative drag is accepted and adds speed, with no upper bound on the
// factor in this table.
INSTANTIATE_TEST_SUITE_P(Table, DampingLaw,
                         ::testing::Values(DampingCase{"drag 50 stops it in one step", 50, 0.0f},
                                           DampingCase{"drag 80 does not reverse it", 80, 0.0f},
                                           DampingCase{"drag -1 grows it by 2 %", -1, 1.02f},
                                           DampingCase{"drag 0.05 barely touches it", 0.05f, 0.999f},
                                           DampingCase{"drag 0 keeps it", 0, 1.0f}));

TEST_F(PhysicsTest, StoppedSpinDoesNotTurnTheBodyInThatStep) {
    auto* rb = MakeBall("ball", {0, 10, 0});
    rb->SetUseGravity(false);
    rb->SetAngularVelocity({0, 0, 5});
    rb->SetAngularDrag(50);
    // Damping has to come before the rotation is advanced. In the other order the body would still
    // turn 5 * 0.02 = 0.1 rad, almost 6 degrees, before its spin was cleared.
    StepPhysics();
    EXPECT_LT(Quaternion::Angle(rb->transform()->rotation(), Quaternion::identity()), 1e-3f);
}

TEST_F(PhysicsTest, FastSpinIsIntegratedExactlyAndCappedPerBody) {
    auto* fast = MakeBall("fast", {0, 10, 0});
    auto* capped = MakeBall("capped", {5, 10, 0});
    for (auto* rb : {fast, capped}) {
        rb->SetUseGravity(false);
        rb->SetAngularDrag(0);
        rb->SetAngularVelocity({0, 0, 300});
    }
    // The caps are set after the spin was written, so the limit has to be applied by the time the
    // step uses the velocity, and separately for each body.
    fast->SetMaxAngularVelocity(300);
    capped->SetMaxAngularVelocity(100);
    StepPhysics();
    EXPECT_NEAR(fast->angularVelocity().z, 300, 1e-3f);
    EXPECT_NEAR(capped->angularVelocity().z, 100, 1e-3f);
    // 300 rad/s for 0.02 s is 6 rad: a rotation by 6 rad about z, i.e. 2 pi - 6 the other way.
    float expected = (2 * kPi - 6.0f) * kRad2Deg;
    // Angle gives the shorter way round, so 6 rad is read as about 0.28 rad, or 16 degrees. A
    // first-order quaternion update would land near 143 degrees instead.
    EXPECT_NEAR(Quaternion::Angle(fast->transform()->rotation(), Quaternion::identity()), expected, 0.05f);
    // Capped at 100 rad/s the body turns 2 rad, less than half a turn, so no wrapping is needed
    // here.
    EXPECT_NEAR(Quaternion::Angle(capped->transform()->rotation(), Quaternion::identity()), 2.0f * kRad2Deg, 0.05f);
}

TEST_F(PhysicsTest, PlanarLocksHoldTheBodyInThePlaneUntilRemoved) {
    auto* rb = MakeBox("frame", {0, 5, 0}, {2, 0.5f, 0.5f}, 10);
    rb->SetUseGravity(false);
    const auto planar = RigidbodyConstraints::FreezePositionZ | RigidbodyConstraints::FreezeRotationX |
                        RigidbodyConstraints::FreezeRotationY;
    rb->SetConstraints(planar);
    // The z part of this push and the x and y parts of the torque below are what the locks must
    // swallow; the rest has to get through.
    rb->AddForce({10, 0, 40}, ForceMode::Impulse);
    rb->AddTorque({30, 20, 5}, ForceMode::Impulse);
    rb->SetVelocity(rb->velocity() + Vector3{0, 0, 3});  // even a velocity written off-plane
    StepPhysics(25);
    Vector3 p = rb->transform()->position();
    // Compared exactly: a locked axis may not drift even by a rounding error.
    EXPECT_EQ(p.z, 0.0f);
    // An impulse of 10 on a mass of 10 gives 1 m/s, so about half a metre in the 25 steps.
    EXPECT_GT(p.x, 0.1f);
    Vector3 e = rb->transform()->eulerAngles();
    // Euler angles may come back just under 360; DeltaAngle turns 359.9 into -0.1, so that a tiny
    // tilt is not read as a large one.
    EXPECT_NEAR(Mathf::DeltaAngle(0, e.x), 0, 1e-3f);
    EXPECT_NEAR(Mathf::DeltaAngle(0, e.y), 0, 1e-3f);
    EXPECT_GT(std::fabs(Mathf::DeltaAngle(0, e.z)), 1.0f) << "the in-plane turn stays free";

    // The same kind of push now has to work: 40 / 10 = 4 m/s along z, far past the 0.5 m asked for
    // after half a second.
    rb->SetConstraints(RigidbodyConstraints::None);
    rb->AddForce({0, 0, 40}, ForceMode::Impulse);
    rb->AddTorque({30, 20, 0}, ForceMode::Impulse);
    StepPhysics(25);
    EXPECT_GT(rb->transform()->position().z, 0.5f);
    Vector3 tumbled = rb->transform()->eulerAngles();
    EXPECT_GT(std::fabs(Mathf::DeltaAngle(0, tumbled.x)) + std::fabs(Mathf::DeltaAngle(0, tumbled.y)), 5.0f);
}

TEST_F(PhysicsTest, FreezeRotationLocksASpinningWheelAndReleasesIt) {
    auto* wheel = MakeBall("wheel", {0, 5, 0});
    wheel->SetUseGravity(false);
    wheel->SetAngularDrag(0);
    wheel->SetConstraints(RigidbodyConstraints::FreezePositionZ | RigidbodyConstraints::FreezeRotationX |
                          RigidbodyConstraints::FreezeRotationY);
    wheel->SetAngularVelocity({0, 0, -20});
    // Adds the missing z lock to the x and y locks already set, so the running spin has to stop in
    // the next step.
    wheel->SetFreezeRotation(true);
    EXPECT_TRUE(wheel->freezeRotation());
    StepPhysics();
    EXPECT_EQ(wheel->angularVelocity().z, 0.0f);
    wheel->SetFreezeRotation(false);
    // The x and y rotation locks set separately above are gone too. Code that frees a wheel this
    // way has to set its planar locks again.
    EXPECT_EQ(wheel->constraints(), RigidbodyConstraints::FreezePositionZ) << "clearing it clears all three rotation locks";
    wheel->AddTorque({0, 0, -1}, ForceMode::Impulse);
    StepPhysics();
    EXPECT_LT(wheel->angularVelocity().z, -0.1f);
}

TEST_F(PhysicsTest, ContinuousForceActsOverTheStepAndImpulseAtOnce) {
    auto* a = MakeBall("a", {0, 5, 0}, 0.5f, 2);
    auto* b = MakeBall("b", {5, 5, 0}, 0.5f, 2);
    for (auto* rb : {a, b}) {
        rb->SetUseGravity(false);
        rb->SetDrag(0);
    }
    a->AddForce({10, 0, 0}, ForceMode::Force);
    b->AddForce({10, 0, 0}, ForceMode::Impulse);
    // Read before any step: 10 / 2 = 5 m/s is already there.
    EXPECT_NEAR(b->velocity().x, 5, 1e-5f) << "an impulse changes the velocity at once";
    StepPhysics();
    // The force is spread over the step, so it gives 10 / 2 * 0.02 = 0.1 m/s.
    EXPECT_NEAR(a->velocity().x, 10.0f / 2 * 0.02f, 1e-5f);
    EXPECT_NEAR(b->velocity().x, 5, 1e-5f);
    StepPhysics();
    // Still 0.1 and not 0.2: the force is cleared after the step, so a lasting push must be added
    // again before each one.
    EXPECT_NEAR(a->velocity().x, 0.1f, 1e-5f) << "a continuous force lasts one step";
}

TEST_F(PhysicsTest, GravityAndCollisionSwitches) {
    MakeGround();
    auto* ghost = MakeBall("ghost", {0, 2, 0});
    auto* floating = MakeBall("floating", {5, 2, 0});
    // Unlike the ghost, this ball keeps its collisions and loses only gravity, which shows that
    // the two switches are independent.
    floating->SetUseGravity(false);
    ghost->SetDetectCollisions(false);
    StepPhysics(100);
    EXPECT_LT(ghost->transform()->position().y, -5.0f) << "no collisions: it falls through the ground";
    EXPECT_NEAR(floating->transform()->position().y, 2, 1e-5f);
    ghost->SetDetectCollisions(true);
    // The ghost is far below the ground by now and falling fast, so it needs a new place and no
    // speed before it can land.
    ghost->transform()->SetPosition({0, 2, 0});
    ghost->SetVelocity({});
    StepPhysics(100);
    EXPECT_NEAR(ghost->transform()->position().y, 0.5f, 0.05f) << "collisions back on: it lands";
}

TEST_F(PhysicsTest, CentreOfMassFollowsTheCollidersAndCanBeMoved) {
    auto* root = GameObject::Create("Body");
    root->transform()->SetPosition({0, 5, 0});
    auto* rb = root->AddComponent<Rigidbody>();
    rb->SetUseGravity(false);
    auto* part = GameObject::Create("part", root->transform());
    part->transform()->SetLocalPosition({2, 0, 0});
    auto* box = part->AddComponent<BoxCollider>();
    EXPECT_EQ(box->attachedRigidbody(), rb) << "a collider on a child joins the parent's body";
    // The body has no collider on its own object, so its centre of mass is that of the child's
    // box, 2 m along x.
    EXPECT_NEAR(rb->centerOfMass().x, 2, 1e-5f);
    EXPECT_NEAR(rb->worldCenterOfMass().x, 2, 1e-5f);

    // An explicit centre replaces the one derived from the colliders until it is reset. It is
    // given in the body's space: with the body at y = 5, -0.22 becomes 4.78 in the world.
    rb->SetCenterOfMass({-1.02f, -0.22f, 0});
    EXPECT_NEAR(rb->worldCenterOfMass().x, -1.02f, 1e-4f);
    EXPECT_NEAR(rb->worldCenterOfMass().y, 5 - 0.22f, 1e-4f);
    StepPhysics();
    EXPECT_NEAR(root->transform()->position().x, 0, 1e-4f) << "moving the centre leaves the object where it is";
    rb->ResetCenterOfMass();
    EXPECT_NEAR(rb->centerOfMass().x, 2, 1e-5f);

    // A push through the centre does not turn the body.
    rb->AddForce({0, 10, 0}, ForceMode::Impulse);
    StepPhysics(10);
    EXPECT_NEAR(rb->angularVelocity().z, 0, 1e-4f);
    // The same push off-centre does.
    rb->AddForceAtPosition({0, 10, 0}, rb->worldCenterOfMass() + Vector3{1, 0, 0}, ForceMode::Impulse);
    // The lever (1, 0, 0) crossed with the push (0, 10, 0) points along +z, hence the positive
    // spin. No step is needed, as an impulse acts at once.
    EXPECT_GT(rb->angularVelocity().z, 0.1f);
}

TEST_F(PhysicsTest, WritingTheTransformTeleportsTheBodyAndKeepsItsVelocity) {
    auto* rb = MakeBall("ball", {0, 50, 0});
    rb->SetDrag(0);
    StepPhysics(10);
    float vy = rb->velocity().y;
    ASSERT_LT(vy, -1.0f);
    rb->transform()->SetPosition({100, 80, 0});
    StepPhysics();
    EXPECT_NEAR(rb->transform()->position().x, 100, 1e-3f);
    // Velocity is updated first and the new value moves the body. After ten steps vy is about
    // -1.96; it becomes -2.16, and the ball ends near 80 - 0.043.
    EXPECT_NEAR(rb->transform()->position().y, 80 + (vy - 9.81f * 0.02f) * 0.02f, 1e-3f);
    EXPECT_NEAR(rb->velocity().y, vy - 9.81f * 0.02f, 1e-3f);

    // Moving a parent moves the body with it.
    auto* holder = GameObject::Create("holder");
    rb->transform()->SetParent(holder->transform());
    StepPhysics();
    Vector3 before = rb->transform()->position();
    holder->transform()->SetPosition({-30, 0, 0});
    StepPhysics();
    // Only x is compared, because the ball keeps falling while its parent moves.
    EXPECT_NEAR(rb->transform()->position().x, before.x - 30, 1e-2f);
}

TEST_F(PhysicsTest, KinematicBodyFollowsItsTransformAndCarriesOthers) {
    // The ground lies 20 m down, so a ball that slipped off or through the lift could not pass the
    // height check.
    MakeGround({{-50, -20}, {50, -20}});
    auto* lift = MakeBox("lift", {0, 0, 0}, {4, 0.5f, 2}, 1);
    lift->SetIsKinematic(true);
    // The lift's top is at 0.25, so a ball of radius 0.5 touches it with its centre at 0.75.
    auto* ball = MakeBall("ball", {0, 0.75f, 0}, 0.5f);
    StepPhysics(20);
    EXPECT_NEAR(lift->transform()->position().y, 0, 1e-5f) << "gravity does not move it";
    for (int i = 0; i < 50; ++i) {
        // Rises 0.02 m per step, which is 1 m/s. Raising the lift by the full metre at once would
        // put it over the ball instead of under it.
        lift->transform()->SetPosition({0, 0.02f * static_cast<float>(i + 1), 0});
        StepPhysics();
    }
    EXPECT_NEAR(lift->transform()->position().y, 1.0f, 1e-4f);
    // The lift ends at 1.0, and adding 0.25 to its top and 0.5 for the radius gives 1.75.
    EXPECT_NEAR(ball->transform()->position().y, 1.75f, 0.06f) << "the ball rides up on the lift";
}

}  // namespace
