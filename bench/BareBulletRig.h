/*
 * Builds a five-body bike in Bullet and advances it one fixed step at a time. BuildBareRig turns
 * the track points into a row of static boxes, adds frame, forks and wheels through AddBody, ties
 * them together with joints and adds a sensor sphere, all owned by the returned BareRig. BareStep
 * then casts a ray down from each wheel, sets the suspension, drives and balances the bike, runs
 * one Bullet step and counts new trigger overlaps. The constants and the part table also feed the
 * wrapper's rig, so changing them alters both.
 */
#pragma once
// The bike-like rig that the physics benchmarks share (frame, two forks, two wheels, a
// suspension spring, two ground rays and a body trigger on a 2 km ground polyline) and the same
// rig written directly against Bullet, as the yardstick for our own physics and the ride.
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <memory>
#include <vector>

#include "core/Math.h"

namespace bench_rig {

using engine::Vector2;
using engine::Vector3;

constexpr float kDt = 0.02f;
constexpr float kTrackLength = 2000;
// The wrap comes 100 m before the track ends, and the track starts at -20, so the rear wheel still
// has ground under it after the jump back to about 0.
constexpr float kWrapAt = 1900;
constexpr float kDriveTorque = 60;  // impulse torque per second on the rear wheel
constexpr float kTopSpeed = 14;
// A rider's balance: a pitch spring on the frame, so both rigs stay upright for the whole run.
constexpr float kBalanceStiffness = 400, kBalanceDamping = 80;

// Holds for a rotation about Z alone, the only one AddBody allows: a quarter turn has qz = qw =
// 0.707, so atan2 gives pi/4 and the result is pi/2.
inline float Pitch(float qz, float qw) { return 2 * std::atan2(qz, qw); }

// Gentle bumps every 2 m along 2 km.
inline std::vector<Vector2> TrackPoints() {
    std::vector<Vector2> pts;
    for (float x = -20; x <= kTrackLength; x += 2) pts.push_back({x, 0.2f * std::sin(x * 0.07f) + 0.06f * std::sin(x * 0.31f)});
    return pts;
}

// Rig dimensions shared by both builds.
struct Part {
    const char* name;
    Vector3 at;
    float mass;
};
inline const Part kFrame{"Body", {0, 1.0f, 0}, 80};
inline const Part kFrontFork{"FrontFork", {0.75f, 0.75f, 0}, 6};
inline const Part kRearFork{"RearFork", {-0.45f, 0.55f, 0}, 6};
inline const Part kFrontWheel{"FrontWheel", {0.8f, 0.4f, 0}, 10};
inline const Part kRearWheel{"RearWheel", {-0.75f, 0.4f, 0}, 10};
inline const Vector3 kFrameSize{1.4f, 0.35f, 0.3f};
inline const Vector3 kForkSize{0.12f, 0.5f, 0.2f};
constexpr float kWheelRadius = 0.35f, kWheelWidth = 0.18f;

// ------------------------------------------------------------------------------------------
// The same rig on bare Bullet

struct BareRig {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    // Members are destroyed in reverse order: joints, bodies, shapes, then the world. Keep it so,
    // since joints refer to bodies and bodies to shapes.
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<std::unique_ptr<btTypedConstraint>> joints;
    std::unique_ptr<btCollisionObject> ground, trigger;
    btRigidBody *frame, *frontWheel, *rearWheel;
    btGeneric6DofSpring2Constraint* suspension;
    btTransform triggerLocal;
    int triggerEntered = 0, groundSteps = 0;
    bool triggerInside = false;

    // The world outlives the objects registered with it, so they are taken out before their owners
    // free them; joints go first because they refer to bodies.
    ~BareRig() {
        for (auto& j : joints) world.removeConstraint(j.get());
        for (auto& b : bodies) world.removeRigidBody(b.get());
        world.removeCollisionObject(ground.get());
        world.removeCollisionObject(trigger.get());
    }
};

// The rig owns the body and the caller gets a borrowed pointer. The pose is set before
// addRigidBody, which computes the broadphase bounds from it. The linear and angular factors
// confine the body to the XY plane, turning about Z only.
inline btRigidBody* AddBody(BareRig& r, btCollisionShape* shape, const Part& p) {
    btVector3 inertia;
    shape->calculateLocalInertia(p.mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(p.mass, nullptr, shape, inertia);
    auto body = std::make_unique<btRigidBody>(info);
    body->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p.at.x, p.at.y, p.at.z)));
    body->setLinearFactor(btVector3(1, 1, 0));
    body->setAngularFactor(btVector3(0, 0, 1));
    // Without this a resting body could fall asleep and make later steps cheaper than the rest.
    body->setActivationState(DISABLE_DEACTIVATION);
    body->setFlags(0);
    body->setFriction(0.6f);
    r.world.addRigidBody(body.get());
    r.bodies.push_back(std::move(body));
    return r.bodies.back().get();
}

inline std::unique_ptr<BareRig> BuildBareRig() {
    auto r = std::make_unique<BareRig>();
    r->world.setGravity(btVector3(0, -9.81f, 0));
    r->world.getSolverInfo().m_erp = 0.8f;
    auto* groundShape = new btCompoundShape(true);
    std::vector<Vector2> pts = TrackPoints();
    // One box per segment, sunk by its half height so that its top face lies on the line. From
    // (0,0) to (2,0): dir is (1,0), down is (0,-1), the centre lands at (1,-0.5) and the half
    // extents are 1 and 0.5, which puts the top at y = 0.
    for (size_t i = 1; i < pts.size(); ++i) {
        Vector2 d = pts[i] - pts[i - 1];
        float len = d.magnitude();
        Vector2 dir = d / len, down{dir.y, -dir.x};
        Vector2 mid = pts[i - 1] + dir * (len / 2) + down * 0.5f;
        auto* box = new btBoxShape(btVector3(len / 2, 0.5f, 5));
        r->shapes.emplace_back(box);
        groundShape->addChildShape(btTransform(btQuaternion(btVector3(0, 0, 1), std::atan2(dir.y, dir.x)), btVector3(mid.x, mid.y, 0)), box);
    }
    r->shapes.emplace_back(groundShape);
    r->ground = std::make_unique<btCollisionObject>();
    r->ground->setCollisionShape(groundShape);
    r->ground->setFriction(1.0f);  // Bullet multiplies frictions: 1.0 x 0.9 as our average of 0.6 and 1.2
    r->world.addCollisionObject(r->ground.get(), btBroadphaseProxy::StaticFilter,
                                btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);

    auto box = [&](const Vector3& size) {
        r->shapes.push_back(std::make_unique<btBoxShape>(btVector3(size.x / 2, size.y / 2, size.z / 2)));
        return r->shapes.back().get();
    };
    auto wheelShape = [&] {
        r->shapes.push_back(std::make_unique<btCylinderShapeZ>(btVector3(kWheelRadius, kWheelRadius, kWheelWidth / 2)));
        return r->shapes.back().get();
    };
    r->frame = AddBody(*r, box(kFrameSize), kFrame);
    r->frame->setDamping(0, 0.05f);
    btRigidBody* frontFork = AddBody(*r, box(kForkSize), kFrontFork);
    btRigidBody* rearFork = AddBody(*r, box(kForkSize), kRearFork);
    r->frontWheel = AddBody(*r, wheelShape(), kFrontWheel);
    r->rearWheel = AddBody(*r, wheelShape(), kRearWheel);
    for (btRigidBody* w : {r->frontWheel, r->rearWheel}) {
        w->setFriction(0.9f);
        // As the wrapper's rig: tyres pass through the frame and the forks.
        for (btRigidBody* part : {r->frame, frontFork, rearFork}) {
            w->setIgnoreCollisionCheck(part, true);
            part->setIgnoreCollisionCheck(w, true);
        }
    }

    // Turns a world point into a joint frame in the body's own space. The front fork's centre seen
    // from the frame is (0.75, 0.75) - (0, 1) = (0.75, -0.25).
    auto local = [](btRigidBody* b, const Vector3& worldPoint) {
        return btTransform(btQuaternion::getIdentity(), b->getWorldTransform().invXform(btVector3(worldPoint.x, worldPoint.y, worldPoint.z)));
    };
    auto* spring = new btGeneric6DofSpring2Constraint(*frontFork, *r->frame, local(frontFork, kFrontFork.at), local(r->frame, kFrontFork.at));
    spring->setLimit(0, 0, 0);
    // Axes 0 to 2 are translations and 3 to 5 rotations. Equal limits lock an axis, while a low
    // limit above the high one frees it, so only Y can move and the spring alone holds it.
    spring->setLimit(1, 1, -1);
    spring->setLimit(2, 0, 0);
    for (int a = 3; a < 6; ++a) spring->setLimit(a, 0, 0);
    spring->enableSpring(1, true);
    spring->setStiffness(1, 1500, false);  // as ConfigurableJoint: the full spring, not Bullet's cautious cap
    spring->setDamping(1, 230);
    spring->setEquilibriumPoint(1, 0);
    for (int a = 0; a < 6; ++a) spring->setParam(BT_CONSTRAINT_STOP_ERP, 0.8f, a);
    r->suspension = spring;
    r->joints.emplace_back(spring);
    auto hinge = [&](btRigidBody* a, btRigidBody* b, const Vector3& at, bool limited) {
        auto* h = new btHingeConstraint(*a, *b, local(a, at).getOrigin(), local(b, at).getOrigin(), btVector3(0, 0, 1), btVector3(0, 0, 1));
        if (limited) h->setLimit(-5 * SIMD_RADS_PER_DEG, 5 * SIMD_RADS_PER_DEG);
        r->joints.emplace_back(h);
    };
    // The pivot is at (-0.25, 0.65) in the world, the same point the wrapper's rig gives as an
    // anchor local to the fork.
    hinge(rearFork, r->frame, kRearFork.at + Vector3{0.2f, 0.1f, 0}, true);
    hinge(r->frontWheel, frontFork, kFrontWheel.at, false);
    hinge(r->rearWheel, rearFork, kRearWheel.at, false);
    // True turns off collisions between the two jointed bodies. The front fork's box starts at x =
    // 0.69, inside the frame's, which ends at 0.70, so they would otherwise push each other apart.
    for (auto& j : r->joints) r->world.addConstraint(j.get(), true);

    r->shapes.push_back(std::make_unique<btSphereShape>(0.25f));
    r->trigger = std::make_unique<btCollisionObject>();
    r->trigger->setCollisionShape(r->shapes.back().get());
    r->trigger->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE | btCollisionObject::CF_KINEMATIC_OBJECT);
    r->trigger->setActivationState(DISABLE_DEACTIVATION);
    // The sphere's lowest point is 0.25 above the frame's centre and the frame's top only 0.175,
    // so the bike's own frame does not count as an overlap.
    r->triggerLocal = btTransform(btQuaternion::getIdentity(), btVector3(0, 0.5f, 0));
    r->world.addCollisionObject(r->trigger.get(), btBroadphaseProxy::SensorTrigger,
                                btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::SensorTrigger);
    return r;
}

// The ray skips the bike's own bodies.
struct SkipBike : btCollisionWorld::ClosestRayResultCallback {
    SkipBike(const btVector3& from, const btVector3& to, const BareRig& r) : ClosestRayResultCallback(from, to), rig(r) {}
    // Drops the trigger and the five bodies before any narrow test; the rays start inside a tyre.
    // Other objects go through Bullet's usual group and mask check.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (o == rig.trigger.get()) return false;
        for (auto& b : rig.bodies)
            if (o == b.get()) return false;
        return ClosestRayResultCallback::needsCollision(proxy);
    }
    const BareRig& rig;
};

inline void BareStep(BareRig& r) {
    btVector3 down = -r.frame->getWorldTransform().getBasis().getColumn(1);
    auto ray = [&](btRigidBody* wheel) {
        // Reaches 0.05 past the 0.35 tyre radius, along the frame's own down axis, so a pitched
        // bike casts tilted rays.
        btVector3 from = wheel->getCenterOfMassPosition(), to = from + down * 0.4f;
        SkipBike cb(from, to, r);
        r.world.rayTest(from, to, cb);
        return cb.hasHit() && cb.m_collisionObject == r.ground.get();
    };
    bool rearDown = ray(r.rearWheel);
    bool frontDown = ray(r.frontWheel);
    // The suspension works while the front wheel is down and is held rigid in the air.
    r.suspension->enableSpring(1, frontDown);
    if (frontDown) r.suspension->setLimit(1, 1, -1);
    else r.suspension->setLimit(1, 0, 0);
    if (rearDown) ++r.groundSteps;
    btVector3 v = r.rearWheel->getLinearVelocity();
    if (v.x() > kTopSpeed) r.rearWheel->setLinearVelocity(btVector3(kTopSpeed, v.y(), v.z()));
    // An impulse of 60 x 0.02 = 1.2 per step; negative about Z rolls the bike towards +X.
    r.rearWheel->applyTorqueImpulse(btVector3(0, 0, -kDriveTorque * kDt));
    btQuaternion q = r.frame->getWorldTransform().getRotation();
    r.frame->applyTorque(btVector3(0, 0, -kBalanceStiffness * Pitch(q.z(), q.w()) - kBalanceDamping * r.frame->getAngularVelocity().z()));
    if (r.frame->getCenterOfMassPosition().x() > kWrapAt) {
        // Shifting every body by the same amount keeps the joints' relative poses, and velocities
        // are untouched. The trigger follows below.
        for (auto& b : r.bodies) {
            btTransform t = b->getWorldTransform();
            t.setOrigin(t.getOrigin() - btVector3(kWrapAt, 0, 0));
            b->setWorldTransform(t);
        }
    }
    // Zero substeps makes Bullet take exactly one step of the given length, with no leftover time
    // carried over.
    r.world.stepSimulation(kDt, 0, kDt);
    // Placed after the step, so the contacts read below were found with the trigger where the
    // previous call left it.
    r.trigger->setWorldTransform(r.frame->getWorldTransform() * r.triggerLocal);
    bool inside = false;
    for (int i = 0; i < r.dispatcher.getNumManifolds(); ++i) {
        btPersistentManifold* m = r.dispatcher.getManifoldByIndexInternal(i);
        if (m->getBody0() != r.trigger.get() && m->getBody1() != r.trigger.get()) continue;
        // A manifold can hold points that are close but still apart; only a negative distance is a
        // real overlap.
        for (int p = 0; p < m->getNumContacts(); ++p)
            if (m->getContactPoint(p).getDistance() < 0) inside = true;
    }
    // Counts entries, not steps: an overlap lasting ten steps adds one.
    if (inside && !r.triggerInside) ++r.triggerEntered;
    r.triggerInside = inside;
}

}  // namespace bench_rig
