// Cost of one fixed step of a bike-like rig (frame, two forks, two wheels, a suspension spring,
// two ground rays and a body trigger) on a 2 km ground polyline: through our physics components
// and the frame loop, and the same rig written directly against Bullet, in the same run.
// Targets: wrapper / bare at most 1.25, and at least 2,000 steps per second. The ratio printed at
// the end is the interleaved one (both rigs in turns), which other load on the machine cannot skew.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <time.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "core/Core.h"
#include "physics/ConfigurableJoint.h"
#include "physics/GroundCollider.h"
#include "physics/HingeJoint.h"
#include "physics/Physics.h"
#include "physics/PrimitiveColliders.h"
#include "physics/Rigidbody.h"

namespace {

using namespace engine;
using namespace engine::physics;

constexpr float kDt = 0.02f;
constexpr float kTrackLength = 2000;
constexpr float kWrapAt = 1900;
constexpr float kDriveTorque = 60;  // impulse torque per second on the rear wheel
constexpr float kTopSpeed = 14;
// A rider's balance: a pitch spring on the frame, so both rigs stay upright for the whole run.
constexpr float kBalanceStiffness = 400, kBalanceDamping = 80;

float Pitch(float qz, float qw) { return 2 * std::atan2(qz, qw); }

// Gentle bumps every 2 m along 2 km.
std::vector<Vector2> TrackPoints() {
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
const Part kFrame{"Body", {0, 1.0f, 0}, 80};
const Part kFrontFork{"FrontFork", {0.75f, 0.75f, 0}, 6};
const Part kRearFork{"RearFork", {-0.45f, 0.55f, 0}, 6};
const Part kFrontWheel{"FrontWheel", {0.8f, 0.4f, 0}, 10};
const Part kRearWheel{"RearWheel", {-0.75f, 0.4f, 0}, 10};
const Vector3 kFrameSize{1.4f, 0.35f, 0.3f};
const Vector3 kForkSize{0.12f, 0.5f, 0.2f};
constexpr float kWheelRadius = 0.35f, kWheelWidth = 0.18f;

// ------------------------------------------------------------------------------------------
// Through our components

class RideStep : public Component {
public:
    void FixedUpdate() override {
        Collider* own[] = {frameBox, frontForkBox, rearForkBox, frontTyre, rearTyre, bodyTrigger};
        RayFilter filter;
        filter.ignore = own;
        filter.hitTriggers = false;
        Vector3 down = -frame->transform()->up();
        RaycastHit hit;
        bool rearDown = Physics::Raycast(rearWheel->transform()->position(), down, hit, 0.4f, filter) && hit.collider->CompareTag("Ground");
        bool frontDown =
            Physics::Raycast(frontWheel->transform()->position(), down, hit, 0.4f, filter) && hit.collider->CompareTag("Ground");
        suspension->SetLinearLimitSpring(frontDown ? SoftJointLimitSpring{1500, 230} : SoftJointLimitSpring{0, 0});
        if (rearDown) ++groundSteps;
        Vector3 v = rearWheel->velocity();
        if (v.x > kTopSpeed) rearWheel->SetVelocity({kTopSpeed, v.y, v.z});
        rearWheel->AddTorque({0, 0, -kDriveTorque * kDt}, ForceMode::Impulse);
        Quaternion q = frame->rotation();
        frame->AddTorque({0, 0, -kBalanceStiffness * Pitch(q.z, q.w) - kBalanceDamping * frame->angularVelocity().z});
        if (frame->transform()->position().x > kWrapAt) {
            Vector3 p = bike->position();
            bike->SetPosition({p.x - kWrapAt, p.y, p.z});
        }
    }
    Rigidbody *frame, *frontWheel, *rearWheel;
    Collider *frameBox, *frontForkBox, *rearForkBox, *frontTyre, *rearTyre, *bodyTrigger;
    ConfigurableJoint* suspension;
    Transform* bike;
    int groundSteps = 0;
};

class TriggerCount : public Component {
public:
    void OnTriggerEnter(Collider*) override { ++entered; }
    int entered = 0;
};

RideStep* BuildWrapperRig() {
    Engine::Reset();
    auto* ground = GameObject::Create("Ground");
    ground->SetTag("Ground");
    ground->AddComponent<GroundCollider>()->SetPoints(TrackPoints());

    auto* bike = GameObject::Create("Bike");
    const auto planar = RigidbodyConstraints::FreezePositionZ | RigidbodyConstraints::FreezeRotationX |
                        RigidbodyConstraints::FreezeRotationY;
    auto body = [&](const Part& p) {
        auto* go = GameObject::Create(p.name, bike->transform());
        go->transform()->SetPosition(p.at);
        return go;
    };
    auto finish = [&](GameObject* go, float mass) {
        auto* rb = go->AddComponent<Rigidbody>();
        rb->SetMass(mass);
        rb->SetConstraints(planar);
        return rb;
    };
    auto tyre = [](GameObject* go) {
        auto* c = go->AddComponent<CylinderCollider>();
        c->SetRadius(kWheelRadius);
        c->SetHeight(kWheelWidth);
        c->SetFriction(1.2f);
        return c;
    };

    auto* step = bike->AddComponent<RideStep>();
    step->bike = bike->transform();
    GameObject* frameGo = body(kFrame);
    step->frameBox = frameGo->AddComponent<BoxCollider>();
    static_cast<BoxCollider*>(step->frameBox)->SetSize(kFrameSize);
    step->frame = finish(frameGo, kFrame.mass);
    step->frame->SetAngularDrag(0.05f);
    auto* triggerGo = GameObject::Create("BodyTrigger", frameGo->transform());
    triggerGo->transform()->SetLocalPosition({0, 0.5f, 0});
    auto* trigger = triggerGo->AddComponent<SphereCollider>();
    trigger->SetRadius(0.25f);
    trigger->SetIsTrigger(true);
    triggerGo->AddComponent<TriggerCount>();
    step->bodyTrigger = trigger;

    GameObject* frontForkGo = body(kFrontFork);
    auto* ffBox = frontForkGo->AddComponent<BoxCollider>();
    ffBox->SetSize(kForkSize);
    step->frontForkBox = ffBox;
    Rigidbody* frontFork = finish(frontForkGo, kFrontFork.mass);
    auto* suspension = frontForkGo->AddComponent<ConfigurableJoint>();
    suspension->SetConnectedBody(step->frame);
    suspension->SetXMotion(JointMotion::Locked);
    suspension->SetYMotion(JointMotion::Limited);
    suspension->SetZMotion(JointMotion::Locked);
    suspension->SetAngularXMotion(JointMotion::Locked);
    suspension->SetAngularYMotion(JointMotion::Locked);
    suspension->SetAngularZMotion(JointMotion::Locked);
    suspension->SetLinearLimitSpring({1500, 230});
    step->suspension = suspension;

    GameObject* rearForkGo = body(kRearFork);
    auto* rfBox = rearForkGo->AddComponent<BoxCollider>();
    rfBox->SetSize(kForkSize);
    step->rearForkBox = rfBox;
    Rigidbody* rearFork = finish(rearForkGo, kRearFork.mass);
    auto* swing = rearForkGo->AddComponent<HingeJoint>();
    swing->SetAxis({0, 0, 1});
    swing->SetAnchor({0.2f, 0.1f, 0});
    swing->SetConnectedBody(step->frame);
    swing->SetUseLimits(true);
    swing->SetLimits(-5, 5);

    GameObject* frontWheelGo = body(kFrontWheel);
    step->frontTyre = tyre(frontWheelGo);
    step->frontWheel = finish(frontWheelGo, kFrontWheel.mass);
    step->frontWheel->SetMaxAngularVelocity(60);
    auto* frontAxle = frontWheelGo->AddComponent<HingeJoint>();
    frontAxle->SetAxis({0, 0, 1});
    frontAxle->SetConnectedBody(frontFork);

    GameObject* rearWheelGo = body(kRearWheel);
    step->rearTyre = tyre(rearWheelGo);
    step->rearWheel = finish(rearWheelGo, kRearWheel.mass);
    step->rearWheel->SetMaxAngularVelocity(60);
    auto* rearAxle = rearWheelGo->AddComponent<HingeJoint>();
    rearAxle->SetAxis({0, 0, 1});
    rearAxle->SetConnectedBody(rearFork);

    for (Collider* wheelTyre : {step->frontTyre, step->rearTyre})
        for (Collider* other : {step->frameBox, step->frontForkBox, step->rearForkBox})
            Physics::IgnoreCollision(wheelTyre, other);
    return step;
}

void BM_WrapperStep(benchmark::State& state) {
    RideStep* rig = BuildWrapperRig();
    auto& eng = Engine::Get();
    eng.StepFrames(50, kDt);  // settle onto the ground
    for (auto _ : state) eng.Frame(kDt);
    state.counters["steps_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["x"] = rig->frame->transform()->position().x;
    state.counters["on_ground"] = static_cast<double>(rig->groundSteps) / static_cast<double>(state.iterations() + 50);
    Engine::Reset();
}
BENCHMARK(BM_WrapperStep)->Unit(benchmark::kMicrosecond);

// ------------------------------------------------------------------------------------------
// The same rig on bare Bullet

struct BareRig {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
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

    ~BareRig() {
        for (auto& j : joints) world.removeConstraint(j.get());
        for (auto& b : bodies) world.removeRigidBody(b.get());
        world.removeCollisionObject(ground.get());
        world.removeCollisionObject(trigger.get());
    }
};

btRigidBody* AddBody(BareRig& r, btCollisionShape* shape, const Part& p) {
    btVector3 inertia;
    shape->calculateLocalInertia(p.mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(p.mass, nullptr, shape, inertia);
    auto body = std::make_unique<btRigidBody>(info);
    body->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p.at.x, p.at.y, p.at.z)));
    body->setLinearFactor(btVector3(1, 1, 0));
    body->setAngularFactor(btVector3(0, 0, 1));
    body->setActivationState(DISABLE_DEACTIVATION);
    body->setFlags(0);
    body->setFriction(0.6f);
    r.world.addRigidBody(body.get());
    r.bodies.push_back(std::move(body));
    return r.bodies.back().get();
}

std::unique_ptr<BareRig> BuildBareRig() {
    auto r = std::make_unique<BareRig>();
    r->world.setGravity(btVector3(0, -9.81f, 0));
    r->world.getSolverInfo().m_erp = 0.8f;
    auto* groundShape = new btCompoundShape(true);
    std::vector<Vector2> pts = TrackPoints();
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

    auto local = [](btRigidBody* b, const Vector3& worldPoint) {
        return btTransform(btQuaternion::getIdentity(), b->getWorldTransform().invXform(btVector3(worldPoint.x, worldPoint.y, worldPoint.z)));
    };
    auto* spring = new btGeneric6DofSpring2Constraint(*frontFork, *r->frame, local(frontFork, kFrontFork.at), local(r->frame, kFrontFork.at));
    spring->setLimit(0, 0, 0);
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
    hinge(rearFork, r->frame, kRearFork.at + Vector3{0.2f, 0.1f, 0}, true);
    hinge(r->frontWheel, frontFork, kFrontWheel.at, false);
    hinge(r->rearWheel, rearFork, kRearWheel.at, false);
    for (auto& j : r->joints) r->world.addConstraint(j.get(), true);

    r->shapes.push_back(std::make_unique<btSphereShape>(0.25f));
    r->trigger = std::make_unique<btCollisionObject>();
    r->trigger->setCollisionShape(r->shapes.back().get());
    r->trigger->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE | btCollisionObject::CF_KINEMATIC_OBJECT);
    r->trigger->setActivationState(DISABLE_DEACTIVATION);
    r->triggerLocal = btTransform(btQuaternion::getIdentity(), btVector3(0, 0.5f, 0));
    r->world.addCollisionObject(r->trigger.get(), btBroadphaseProxy::SensorTrigger,
                                btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::SensorTrigger);
    return r;
}

// The ray skips the bike's own bodies.
struct SkipBike : btCollisionWorld::ClosestRayResultCallback {
    SkipBike(const btVector3& from, const btVector3& to, const BareRig& r) : ClosestRayResultCallback(from, to), rig(r) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (o == rig.trigger.get()) return false;
        for (auto& b : rig.bodies)
            if (o == b.get()) return false;
        return ClosestRayResultCallback::needsCollision(proxy);
    }
    const BareRig& rig;
};

void BareStep(BareRig& r) {
    btVector3 down = -r.frame->getWorldTransform().getBasis().getColumn(1);
    auto ray = [&](btRigidBody* wheel) {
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
    r.rearWheel->applyTorqueImpulse(btVector3(0, 0, -kDriveTorque * kDt));
    btQuaternion q = r.frame->getWorldTransform().getRotation();
    r.frame->applyTorque(btVector3(0, 0, -kBalanceStiffness * Pitch(q.z(), q.w()) - kBalanceDamping * r.frame->getAngularVelocity().z()));
    if (r.frame->getCenterOfMassPosition().x() > kWrapAt) {
        for (auto& b : r.bodies) {
            btTransform t = b->getWorldTransform();
            t.setOrigin(t.getOrigin() - btVector3(kWrapAt, 0, 0));
            b->setWorldTransform(t);
        }
    }
    r.world.stepSimulation(kDt, 0, kDt);
    r.trigger->setWorldTransform(r.frame->getWorldTransform() * r.triggerLocal);
    bool inside = false;
    for (int i = 0; i < r.dispatcher.getNumManifolds(); ++i) {
        btPersistentManifold* m = r.dispatcher.getManifoldByIndexInternal(i);
        if (m->getBody0() != r.trigger.get() && m->getBody1() != r.trigger.get()) continue;
        for (int p = 0; p < m->getNumContacts(); ++p)
            if (m->getContactPoint(p).getDistance() < 0) inside = true;
    }
    if (inside && !r.triggerInside) ++r.triggerEntered;
    r.triggerInside = inside;
}

void BM_BareBulletStep(benchmark::State& state) {
    auto rig = BuildBareRig();
    for (int i = 0; i < 50; ++i) BareStep(*rig);
    for (auto _ : state) BareStep(*rig);
    state.counters["steps_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["x"] = rig->frame->getCenterOfMassPosition().x();
    state.counters["on_ground"] = static_cast<double>(rig->groundSteps) / static_cast<double>(state.iterations() + 50);
}
BENCHMARK(BM_BareBulletStep)->Unit(benchmark::kMicrosecond);

// Both rigs in turns of 250 steps, timed on this thread's CPU clock, so that load from other
// processes and clock changes hit both alike. Reports the median of the turns' ratios.
double ThreadSeconds() {
    timespec ts;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

void BM_InterleavedRatio(benchmark::State& state) {
    RideStep* rig = BuildWrapperRig();
    auto& eng = Engine::Get();
    eng.StepFrames(50, kDt);
    auto bare = BuildBareRig();
    for (int i = 0; i < 50; ++i) BareStep(*bare);
    constexpr int kTurn = 250;
    std::vector<double> ratios;
    double wrapperTotal = 0, bareTotal = 0;
    for (auto _ : state) {
        double t0 = ThreadSeconds();
        for (int i = 0; i < kTurn; ++i) eng.Frame(kDt);
        double t1 = ThreadSeconds();
        for (int i = 0; i < kTurn; ++i) BareStep(*bare);
        double t2 = ThreadSeconds();
        wrapperTotal += t1 - t0;
        bareTotal += t2 - t1;
        ratios.push_back((t1 - t0) / (t2 - t1));
    }
    std::sort(ratios.begin(), ratios.end());
    state.counters["ratio_median"] = ratios[ratios.size() / 2];
    state.counters["ratio_total"] = wrapperTotal / bareTotal;
    state.counters["wrapper_us"] = wrapperTotal / static_cast<double>(ratios.size() * kTurn) * 1e6;
    state.counters["bare_us"] = bareTotal / static_cast<double>(ratios.size() * kTurn) * 1e6;
    (void)rig;
    Engine::Reset();
}
BENCHMARK(BM_InterleavedRatio)->Iterations(40)->Unit(benchmark::kMillisecond);

// Prints the ratio of the two at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.run_name.function_name != "BM_InterleavedRatio") continue;
            auto get = [&](const char* k) { return r.counters.count(k) ? static_cast<double>(r.counters.at(k)) : 0.0; };
            median = get("ratio_median");
            wrapperUs = get("wrapper_us");
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        if (median > 0)
            std::printf("wrapper / bare Bullet per fixed step: %.3f (target <= 1.25); wrapper %.0f steps/s (target >= 2000)\n",
                        median, 1e6 / wrapperUs);
    }
    double median = 0, wrapperUs = 0;
};

}  // namespace

int main(int argc, char** argv) {
    engine::log::SetLevel(engine::log::Level::Warn);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
