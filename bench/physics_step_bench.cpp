// Cost of one fixed step of a bike-like rig (frame, two forks, two wheels, a suspension spring,
// two ground rays and a body trigger) on a 2 km ground polyline: through our physics components
// and the frame loop, and the same rig written directly against Bullet, in the same run.
// Targets: wrapper / bare at most 1.25, and at least 2,000 steps per second. The ratio printed at
// the end is the interleaved one (both rigs in turns), which other load on the machine cannot skew.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "BareBulletRig.h"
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

using namespace bench_rig;

// ------------------------------------------------------------------------------------------
// Through our components

class RideStep : public Component {
public:
    // Does the work BareStep does ahead of its Bullet step, in the same order and with the same
    // constants. Keep the two in line, or the ratio stops comparing like with like.
    void FixedUpdate() override {
        // The rays start at the wheel centres, inside the tyres, so the bike's own colliders must
        // be left out for the ground to be found.
        Collider* own[] = {frameBox, frontForkBox, rearForkBox, frontTyre, rearTyre, bodyTrigger};
        RayFilter filter;
        filter.ignore = own;
        filter.hitTriggers = false;
        Vector3 down = -frame->transform()->up();
        RaycastHit hit;
        // The collider is read only when the ray has hit, as && stops at a miss.
        bool rearDown = Physics::Raycast(rearWheel->transform()->position(), down, hit, 0.4f, filter) && hit.collider->CompareTag("Ground");
        bool frontDown =
            Physics::Raycast(frontWheel->transform()->position(), down, hit, 0.4f, filter) && hit.collider->CompareTag("Ground");
        // The counterpart of BareStep's suspension switch: full stiffness and damping while the
        // front wheel is down, zeros in the air.
        suspension->SetLinearLimitSpring(frontDown ? SoftJointLimitSpring{1500, 230} : SoftJointLimitSpring{0, 0});
        if (rearDown) ++groundSteps;
        Vector3 v = rearWheel->velocity();
        // Caps forward speed only; the vertical part is kept, so bumps still move the wheel
        // freely.
        if (v.x > kTopSpeed) rearWheel->SetVelocity({kTopSpeed, v.y, v.z});
        rearWheel->AddTorque({0, 0, -kDriveTorque * kDt}, ForceMode::Impulse);
        Quaternion q = frame->rotation();
        // A spring and damper about Z: pitched by 0.1 rad and not turning, the frame gets a torque
        // of -40.
        frame->AddTorque({0, 0, -kBalanceStiffness * Pitch(q.z, q.w) - kBalanceDamping * frame->angularVelocity().z});
        if (frame->transform()->position().x > kWrapAt) {
            // Moves the common parent of all five parts, not the parts themselves, so p is the
            // root's position and drops by 1900 with each wrap.
            Vector3 p = bike->position();
            bike->SetPosition({p.x - kWrapAt, p.y, p.z});
        }
    }
    // Borrowed pointers without initial values; BuildWrapperRig sets them all before any frame is
    // run.
    Rigidbody *frame, *frontWheel, *rearWheel;
    Collider *frameBox, *frontForkBox, *rearForkBox, *frontTyre, *rearTyre, *bodyTrigger;
    ConfigurableJoint* suspension;
    Transform* bike;
    int groundSteps = 0;
};

// The wrapper's counterpart of triggerEntered in BareRig, attached to the trigger's object so that
// entries reach a callback.
class TriggerCount : public Component {
public:
    void OnTriggerEnter(Collider*) override { ++entered; }
    int entered = 0;
};

// Builds the same bike from components in a freshly reset engine. Parts are made from the frame
// outwards, since a joint needs the body it connects to: frame, then forks, then wheels. Callers
// do not own the returned component and end with Engine::Reset.
RideStep* BuildWrapperRig() {
    Engine::Reset();
    auto* ground = GameObject::Create("Ground");
    ground->SetTag("Ground");
    ground->AddComponent<GroundCollider>()->SetPoints(TrackPoints());

    auto* bike = GameObject::Create("Bike");
    // Leaves X, Y and rotation about Z free, as the linear and angular factors do in AddBody.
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
    // Height is the full wheel width, where Bullet's cylinder takes half. Friction 1.2 averaged
    // with 0.6 gives 0.9, which the bare rig reaches as 0.9 x 1.0.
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
    // As a child of the frame the trigger is carried along by its transform; BareStep has to place
    // its own by hand.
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
    // Only Y may travel; the other five axes are locked, as in the bare rig's spring constraint.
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
    // Rolling at the top speed of 14 with a radius of 0.35 takes 40 rad/s, so a limit of 60 does
    // not hold the wheels back.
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

    // Six pairs, two tyres against three boxes, the same ones the bare rig exempts.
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
    // The 50 settling frames also ran FixedUpdate and may have counted, so they belong in the
    // divisor. With 950 iterations and 900 steps on the ground this gives 0.9.
    state.counters["on_ground"] = static_cast<double>(rig->groundSteps) / static_cast<double>(state.iterations() + 50);
    Engine::Reset();
}
BENCHMARK(BM_WrapperStep)->Unit(benchmark::kMicrosecond);

void BM_BareBulletStep(benchmark::State& state) {
    auto rig = BuildBareRig();
    // The same 50 settling steps as the wrapper's rig, so both are timed from a similar state.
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
    // This clock stands still while the thread is not running. Only differences between two
    // readings mean anything.
    timespec ts;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// Each iteration times one turn of both rigs back to back, with t1 closing the first turn and
// opening the second. Both rigs live through all iterations, so the ride carries on from turn to
// turn.
void BM_InterleavedRatio(benchmark::State& state) {
    RideStep* rig = BuildWrapperRig();
    auto& eng = Engine::Get();
    eng.StepFrames(50, kDt);
    auto bare = BuildBareRig();
    for (int i = 0; i < 50; ++i) BareStep(*bare);
    // 250 steps are 5 simulated seconds, and 40 iterations make 10,000 steps per rig.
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
    // With 40 turns this takes index 20, the upper of the two middle values. A single disturbed
    // turn hardly moves it, whereas ratio_total below weighs turns by the time they took.
    state.counters["ratio_median"] = ratios[ratios.size() / 2];
    state.counters["ratio_total"] = wrapperTotal / bareTotal;
    // Seconds per step scaled to microseconds: 0.5 s over 10,000 steps is 50.
    state.counters["wrapper_us"] = wrapperTotal / static_cast<double>(ratios.size() * kTurn) * 1e6;
    state.counters["bare_us"] = bareTotal / static_cast<double>(ratios.size() * kTurn) * 1e6;
    (void)rig;
    Engine::Reset();
}
// A fixed count, so that the median rests on the same number of turns in every run.
BENCHMARK(BM_InterleavedRatio)->Iterations(40)->Unit(benchmark::kMillisecond);

// Prints the ratio of the two at the end: under --benchmark_repetitions, the median of the
// repetitions' own figures (the aggregate rows that follow them are statistics of those rows,
// a standard deviation among them, not ratios).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Picks out the figures needed at the end, then hands all runs on so that the usual table is
    // still printed.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            // function_name is the bare name, without the iteration suffix that the full run name
            // carries.
            if (r.run_name.function_name != "BM_InterleavedRatio" || r.run_type != Run::RT_Iteration) continue;
            auto get = [&](const char* k) { return r.counters.count(k) ? static_cast<double>(r.counters.at(k)) : 0.0; };
            medians.push_back(get("ratio_median"));
            wrapperUs.push_back(get("wrapper_us"));
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        // Nothing was collected if a filter left the benchmark out, and Median needs at least one
        // value.
        if (medians.empty()) return;
        // Microseconds per step become steps per second as 1e6 / us, so 500 us is exactly the
        // target of 2000.
        std::printf("wrapper / bare Bullet per fixed step: %.3f (target <= 1.25); wrapper %.0f steps/s (target >= 2000)",
                    Median(medians), 1e6 / Median(wrapperUs));
        if (medians.size() > 1) std::printf("; median of %zu repetitions", medians.size());
        std::printf("\n");
    }

private:
    // Takes a copy, so sorting leaves the caller's order alone. For an even count it returns the
    // upper middle value.
    static double Median(std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    }
    std::vector<double> medians, wrapperUs;
};

}  // namespace

// Written out instead of BENCHMARK_MAIN so that the runner can be given RatioReporter. Initialize
// must come first, as it reads the command-line flags that the run obeys.
int main(int argc, char** argv) {
    engine::log::SetLevel(engine::log::Level::Warn);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
