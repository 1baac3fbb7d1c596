// The balance rules of the physics step over a recording fake of the bike's bodies: the pitch
// bands and their open ends, the working angles, the auto-brake with and without safe mode, the
// assisted wheelie's ramp, the wheelie hold, the stoppie, the brakes, the ground probes, and that
// no torque that reaches a body is ever infinite or no number.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "bike/RideBalance.h"

namespace {

using engine::Vector3;
using namespace RideBalance;

constexpr float kDt = 0.02f;
constexpr float kG = 20;

// Records every write the rules make; reads answer what the test set.
class FakeBodies : public RideBodies {
public:
    // Nonzero on every axis, so zeroing the whole spin and setting z alone leave different
    // results: the wheelie hold must end at {0.3, -0.2, 1}.
    Vector3 spin{0.3f, -0.2f, 2.5f};
    float drag = 0.05f;
    std::vector<float> torques;       // continuous frame torques, in order
    std::vector<float> dragWrites;
    // Counts the calls, not the changes, so a test can prove that the spin was left alone. Tests
    // that assign spin directly don't raise it.
    int spinWrites = 0;
    float rearV = 6, frontV = 6, frameV = 6, rearSpinZ = -20;
    std::optional<float> rearVWritten;
    // Factors multiply up from 1, so two scalings by 0.5 would show as 0.25, and an untouched
    // wheel stays at 1.
    float rearSpinScale = 1, frontSpinScale = 1;
    std::optional<bool> rearFrozen, frontFrozen;
    std::vector<float> rearImpulses;
    std::optional<float> rearMaxSpin;
    Vector3 com{0, -0.1f, 0};
    GroundRay rearRay = GroundRay::Nothing, frontRay = GroundRay::Nothing;
    std::optional<float> spring, damper;

    float Torque() const {
        float t = 0;
        for (float x : torques) t += x;
        return t;
    }

    Vector3 FrameAngularVelocity() const override { return spin; }
    void SetFrameAngularVelocity(const Vector3& w) override {
        spin = w;
        ++spinWrites;
    }
    float FrameAngularDrag() const override { return drag; }
    void SetFrameAngularDrag(float d) override {
        drag = d;
        dragWrites.push_back(d);
    }
    void AddFrameTorque(float z) override { torques.push_back(z); }
    float FrameSpeed() const override { return std::fabs(frameV); }
    float FrameForwardVelocity() const override { return frameV; }
    Vector3 FrameCenterOfMass() const override { return com; }
    void SetFrameCenterOfMass(const Vector3& local) override { com = local; }
    float RearForwardVelocity() const override { return rearV; }
    // Changes what later reads return as well as recording the write, so a rule that reads the
    // speed back sees its own limit.
    void SetRearForwardVelocity(float vx) override {
        rearV = vx;
        rearVWritten = vx;
    }
    float FrontForwardVelocity() const override { return frontV; }
    float RearAngularVelocityZ() const override { return rearSpinZ; }
    void ScaleRearAngularVelocity(float k) override { rearSpinScale *= k; }
    void ScaleFrontAngularVelocity(float k) override { frontSpinScale *= k; }
    void SetRearFreezeRotation(bool f) override { rearFrozen = f; }
    void SetFrontFreezeRotation(bool f) override { frontFrozen = f; }
    void SetRearMaxAngularVelocity(float w) override { rearMaxSpin = w; }
    void AddRearTorqueImpulse(float z) override { rearImpulses.push_back(z); }
    GroundRay RearGroundRay() override { return rearRay; }
    GroundRay FrontGroundRay() override { return frontRay; }
    void SetFrontSuspension(float s, float d) override {
        spring = s;
        damper = d;
    }
};

// A bike in a wheelie at the given pitch, with the fields not set here left at RideState's
// defaults. Lift() repeats 160 and 65 as plain numbers, so changing speedCap or baseup here alone
// breaks the expected lifts.
RideState Riding(float pitch) {
    RideState s;
    s.bodyZRot = pitch;
    s.groundedWeightFactor = kG;
    s.speedCap = 160;
    s.baseup = 65;
    s.wheeliCanStart = true;
    return s;
}

Env Step() {
    Env e;
    e.dt = kDt;
    return e;
}

// The lift torque for a given working angle and rear wheel speed.
float Lift(float rotVal, float v) { return kG * rotVal * 160 / (65 * v) * kDt; }

// The lift angle is 200 above pitch 300, 140 - p below 30 and 200 - p between them, so 29.9 gives
// 110.1, 30 jumps to 170, and 300 itself gives -100. The stoppie angle is p - 330 from 330 up (350
// gives 20), 30 at the low pitches from 10 to 40, and 0 at exactly 0 and 60.
TEST(RideBalanceTest, WorkingAnglesByPitch) {
    struct Case {
        float p, rotVal, stopierotVal;
    };
    const Case cases[] = {
        {305, 200, 0},  {300, -100, 0}, {20, 120, 30}, {29.9f, 110.1f, 30}, {30, 170, 30},
        {40, 160, 30},  {0, 140, 0},    {60, 140, 0},  {350, 200, 20},      {10, 130, 30},
        {330, 200, 0},  {340, 200, 10},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(WheelieRotVal(c.p), c.rotVal) << "pitch " << c.p;
        EXPECT_FLOAT_EQ(StoppieRotVal(c.p), c.stopierotVal) << "pitch " << c.p;
    }
}

// The range is closed at 75 and open at 300. Safe mode wins over the angle: at 80, well inside the
// range, the auto-brake stays off.
TEST(RideBalanceTest, AutoBrakeActsFrom75Below300UnlessSwitchedOff) {
    struct Case {
        float angle;
        bool safeMode, acts;
    };
    const Case cases[] = {
        {74.9f, false, false}, {75, false, true},   {180, false, true},
        {299.9f, false, true}, {300, false, false}, {80, true, false},
    };
    for (const Case& c : cases) EXPECT_EQ(AutoBrakeActs(c.angle, c.safeMode), c.acts) << c.angle << " safe " << c.safeMode;
}

// The returned flag is true when a clutch pop is running or the auto-brake is off. A pop sets
// wheeliCanStart unless the bike is in a stoppie, and it ends once the front wheel is up and the
// pitch is too high: 20 ends it, 10 and 355 do not. Even the step that ends it still returns true.
TEST(RideBalanceTest, WheelieStartFlags) {
    struct Case {
        const char* name;
        bool clutchReleased, onStoppie, autoBrake, clutchActive, frontDown;
        float p;
        bool n, wheelie, popStays, dragReset;
    };
    const Case cases[] = {
        {"pop on the ground", true, false, true, false, true, 20, true, true, true, true},
        {"pop high in the air ends", true, false, true, false, false, 20, true, true, false, true},
        {"pop low in the air goes on", true, false, true, false, false, 10, true, true, true, true},
        {"pop measured past 350", true, false, true, false, false, 355, true, true, true, true},
        {"stoppie clears a pop", true, true, false, false, true, 300, true, false, false, true},
        {"auto-brake acting", false, false, true, false, true, 80, false, false, false, false},
        {"auto-brake off", false, false, false, false, true, 80, true, false, false, true},
        {"clutch held keeps the drag", false, false, false, true, true, 80, true, false, false, false},
    };
    for (const Case& c : cases) {
        RideState s = Riding(c.p);
        s.wheeliCanStart = false;
        s.clutchReleased = c.clutchReleased;
        s.onStoppie = c.onStoppie;
        s.clutchActive = c.clutchActive;
        s.frontWheelDown = c.frontDown;
        FakeBodies b;
        b.drag = 9;
        EXPECT_EQ(WheelieStartFlags(s, c.autoBrake, b), c.n) << c.name;
        EXPECT_EQ(s.wheeliCanStart, c.wheelie) << c.name;
        EXPECT_EQ(s.clutchReleased, c.popStays) << c.name;
        EXPECT_FLOAT_EQ(b.drag, c.dragReset ? 0.05f : 9) << c.name;
    }
}

// The wheelie state by pitch band, drive, flag N and clutch.
TEST(RideBalanceTest, WheelieStateByPitchBand) {
    // With drive, 58 and 120 already lie outside the balance band that 80 is in; there the lift by
    // working angle takes over.
    struct Case {
        const char* name;
        float p;
        bool drive, n, clutch, topLight;
        float torque;                // summed continuous torque
        std::optional<float> drag;   // the drag afterwards, when the rule wrote it (else 9 stays)
        bool spinZeroed, restoresTimeScale;
    };
    // The full push at the balance point, 20 * 120 * 0.02 = 48. It lifts when the top speed light
    // is on and pushes down when the auto-brake acts without drive.
    const float up = kG * 120 * kDt;
    const Case cases[] = {
        // With drive, inside the balance point: the first time the spin stops, the drag builds.
        {"balance point", 80, true, true, false, false, 0, 9 + 5 * kDt, true, false},
        {"balance point at top speed", 80, true, true, false, true, up, 9 + 5 * kDt, true, false},
        {"58 is outside", 58, true, true, false, false, Lift(142, 6), std::nullopt, false, true},
        {"120 is outside", 120, true, true, false, false, Lift(80, 6), std::nullopt, false, true},
        {"low, lift by 200 - p", 40, true, true, false, false, Lift(160, 6), std::nullopt, false, true},
        {"past 300 lifts by 200", 305, true, true, false, false, Lift(200, 6), std::nullopt, false, true},
        {"below 30 lifts by 140 - p", 20, true, true, false, false, Lift(120, 6), std::nullopt, false, true},
        {"auto-brake pushes against the lift", 40, true, false, false, false, -Lift(160, 6), std::nullopt, false, true},
        {"clutch held: no lift", 40, true, true, true, false, 0, std::nullopt, false, true},
        {"clutch held at the balance point", 80, true, true, true, false, 0, std::nullopt, false, true},
        // Without drive.
        {"auto-brake lowers the front", 80, false, false, false, false, -up, std::nullopt, false, false},
        {"no auto-brake: nothing pushes", 80, false, true, false, false, 0, std::nullopt, false, true},
        {"auto-brake held off by the clutch", 80, false, false, true, false, 0, std::nullopt, true, true},
        {"low band settles down", 45, false, true, false, false, 15 * -0.5f * kG * kDt, 0.05f, true, true},
        {"low band, auto-brake lifts", 45, false, false, false, false, 15 * 0.5f * kG * kDt, 0.05f, true, true},
        {"low band clutch held", 45, false, true, true, false, 0, 0.05f, false, true},
        {"30 is outside the low band", 30, false, true, false, false, 0, 0.05f, false, true},
        {"above 90 the drag resets", 100, false, true, false, false, 0, 0.05f, false, true},
        {"58 without drive: spin stopped, no push", 58, false, true, false, false, 0, std::nullopt, true, true},
    };
    for (const Case& c : cases) {
        RideState s = Riding(c.p);
        s.throttleOut = c.drive ? 40.0f : 0.0f;
        s.clutchActive = c.clutch;
        FakeBodies b;
        b.drag = 9;
        Env e = Step();
        e.topSpeedLight = c.topLight;
        Effects fx;
        WheelieState(s, b, e, c.n, fx);
        // A worked lift: at pitch 40 and wheel speed 6 the working angle is 160, giving 20 * 160 *
        // 160 / (65 * 6) * 0.02, about 26.26. The auto-brake's push there has the same size and
        // the opposite sign.
        EXPECT_NEAR(b.Torque(), c.torque, 1e-4f) << c.name;
        if (c.drag) EXPECT_NEAR(b.drag, *c.drag, 1e-6f) << c.name;
        else EXPECT_FLOAT_EQ(b.drag, 9) << c.name << ": no drag written";
        EXPECT_EQ(b.spin == Vector3{}, c.spinZeroed) << c.name;
        EXPECT_EQ(fx.restoreTimeScale, c.restoresTimeScale) << c.name;
        EXPECT_FALSE(fx.crash) << c.name;
    }
}

TEST(RideBalanceTest, BalancePointDragBuildsTo48AndSpinStopsOncePerLanding) {
    RideState s = Riding(80);
    s.throttleOut = 40;
    FakeBodies b;
    Effects fx;
    // The drag grows by 5 * 0.02 = 0.1 a step from 0.05, so it reaches 48 after about 480 steps,
    // and the rest check that it stays capped.
    for (int i = 0; i < 600; ++i) {
        WheelieState(s, b, Step(), true, fx);
        // Keeps the bike turning, so each later step has a spin that the rule must leave alone.
        // Assigning the field directly keeps this out of spinWrites.
        b.spin = {0, 0, 1};
    }
    EXPECT_FLOAT_EQ(b.drag, 48);
    EXPECT_EQ(b.spinWrites, 1) << "the spin is stopped only the first time";
    b.drag = 60;
    WheelieState(s, b, Step(), true, fx);
    EXPECT_FLOAT_EQ(b.drag, 48) << "a drag above 48 comes back to it";
    // A landing clears the memory: the next wheelie stops the spin again.
    s.firstTimeFromGround = false;
    WheelieState(s, b, Step(), true, fx);
    EXPECT_EQ(b.spinWrites, 2);
}

// Chains three rules: AutoBrakeActs feeds WheelieStartFlags, whose result feeds WheelieState. At
// 80 without safe mode the flag is false and the push is -48; in safe mode the flag is true and
// nothing pushes.
TEST(RideBalanceTest, AutoBrakeAt80DependsOnSafeMode) {
    for (bool safeMode : {false, true}) {
        RideState s = Riding(80);
        s.throttleOut = 0;  // throttle released
        FakeBodies b;
        const bool n = WheelieStartFlags(s, AutoBrakeActs(80, safeMode), b);
        Effects fx;
        WheelieState(s, b, Step(), n, fx);
        EXPECT_FLOAT_EQ(b.Torque(), safeMode ? 0 : -kG * 120 * kDt) << "safe mode " << safeMode;
    }
}

// With drive and the flag false, the push at the balance point is 48 * (2t - 1), where t is the
// time spent in the band, the current step included. At t = 0.02 that is -46.08, at 0.5 it is 0,
// at 0.98 it is 46.08, and after a full second it stays at 48.
TEST(RideBalanceTest, AssistedWheelieRampsFromPushingDownToLiftingOverASecond) {
    RideState s = Riding(80);
    s.throttleOut = 40;
    const float full = kG * 120 * kDt;
    // The state is captured by reference and carries the timer from call to call, while the bodies
    // and effects are new each time, so the result is one step's push alone.
    auto step = [&](float p) {
        s.bodyZRot = p;
        FakeBodies b;
        Effects fx;
        WheelieState(s, b, Step(), false, fx);
        return std::pair{b.Torque(), fx.restoreTimeScale};
    };
    std::vector<float> ramp;
    for (int i = 0; i < 49; ++i) {
        auto [t, restored] = step(80);
        EXPECT_FALSE(restored) << "step " << i;
        ramp.push_back(t);
    }
    EXPECT_NEAR(ramp.front(), kDt * (2 * kDt - 1) * kG * 120, 1e-5f);
    EXPECT_NEAR(ramp[24], 0, 1e-4f) << "zero at half a second";
    for (size_t i = 1; i < ramp.size(); ++i) EXPECT_GT(ramp[i], ramp[i - 1]);
    EXPECT_LT(ramp.back(), full);
    step(80);  // the timer reaches the second here, give or take a rounding
    // From the first second on: the full lift and the time scale back to 1.
    for (int i = 0; i < 3; ++i) {
        auto [t, restored] = step(80);
        EXPECT_FLOAT_EQ(t, full);
        EXPECT_TRUE(restored);
    }
    // Leaving the band without drive keeps the timer; with drive it restarts.
    s.throttleOut = 0;
    step(45);
    s.throttleOut = 40;
    EXPECT_FLOAT_EQ(step(80).first, full);
    step(40);
    EXPECT_NEAR(step(80).first, ramp.front(), 1e-5f) << "a new ramp after the band was left with drive";
}

TEST(RideBalanceTest, ScrapeBarSlowsTheRearWheelAndCrashesAfterEightTouches) {
    struct Case {
        bool drive, clutch;
        int counter;
        float scale;
        bool crash;
        int counterAfter;
    };
    const Case cases[] = {
        {true, false, 3, -0.05f, false, 3}, {true, true, 3, 0.5f, false, 3},   {true, false, 9, -0.05f, true, 0},
        {false, false, 9, -0.05f, false, 9}, {false, true, 2, 0.5f, false, 2},
    };
    for (const Case& c : cases) {
        RideState s = Riding(100);
        s.throttleOut = c.drive ? 40.0f : 0.0f;
        s.clutchActive = c.clutch;
        int counter = c.counter;
        Env e = Step();
        e.scrapeTouching = true;
        e.twelvcounter = &counter;
        FakeBodies b;
        Effects fx;
        WheelieState(s, b, e, true, fx);
        EXPECT_FLOAT_EQ(b.rearSpinScale, c.scale);
        EXPECT_EQ(fx.crash, c.crash);
        EXPECT_EQ(counter, c.counterAfter);
    }
}

// A tip pushes by -0.44 times the stoppie angle, so -8.8 at 350 and -13.2 at 10. The hold at 320
// sets the drag to 20 and scales the front wheel by 0.7; braking elsewhere gives 0.05 and 0.6. A
// front wheel at 0.5 is too slow to brake, and the result at 320 is then the same as with the
// brake released.
TEST(RideBalanceTest, StoppieStateByPitchAndFrontBrake) {
    struct Case {
        const char* name;
        float p;
        bool brake;
        float frontV;
        float torque, drag, frontScale, stopierotVal;
        bool spinZeroed;
    };
    const float tip = kG * -1.1f * kDt;
    const Case cases[] = {
        {"tips at 350 by 20", 350, true, 6, tip * 20, 0.05f, 0.6f, 20, false},
        {"tips at 10 by 30", 10, true, 6, tip * 30, 0.05f, 0.6f, 30, false},
        {"holds at 320", 320, true, 6, 0, 20, 0.7f, 0, false},
        {"295 is outside the hold", 295, true, 6, 0, 0.05f, 0.6f, 0, false},
        {"330 is outside the hold", 330, true, 6, 0, 0.05f, 0.6f, 0, false},
        {"slow front wheel: no brake", 320, true, 0.5f, 0, 0.05f, 1, 0, false},
        {"released in 300..353", 320, false, 6, 0, 0.05f, 1, 0, false},
        {"released past 353 stops the spin", 355, false, 6, 0, 9, 1, 0, true},
    };
    for (const Case& c : cases) {
        RideState s = Riding(c.p);
        s.wheeliCanStart = false;
        s.onStoppie = true;
        s.frontBreakON = c.brake;
        FakeBodies b;
        b.drag = 9;
        b.frontV = c.frontV;
        Effects fx;
        StoppieState(s, b, Step(), fx);
        EXPECT_NEAR(b.Torque(), c.torque, 1e-5f) << c.name;
        EXPECT_FLOAT_EQ(b.drag, c.drag) << c.name;
        EXPECT_FLOAT_EQ(b.frontSpinScale, c.frontScale) << c.name;
        EXPECT_FLOAT_EQ(s.stopierotVal, c.stopierotVal) << c.name;
        EXPECT_EQ(b.spin == Vector3{}, c.spinZeroed) << c.name;
        EXPECT_TRUE(fx.stoppieSmokeOff) << c.name;
    }
    // "Jump" counts as the front brake.
    RideState s = Riding(350);
    s.onStoppie = true;
    FakeBodies b;
    Env e = Step();
    e.jumpHeld = true;
    Effects fx;
    StoppieState(s, b, e, fx);
    EXPECT_FLOAT_EQ(s.stopierotVal, 20);
}

// The gyro lifts by 20 * 5 * 0.02 = 2 at pitch 280, needs the throttle on and some charge, and
// does nothing at 295. A spending step costs 0.2, taking 50 to 49.8; a charge of 0.1 still gives
// the full lift and ends at 0, not below.
TEST(RideBalanceTest, GyroLiftsADeepStoppieAndSpendsChargeOnlyWhereTheModeSaysSo) {
    struct Case {
        float p, gyro;
        bool throttle, spend;
        float torque, gyroAfter;
    };
    const Case cases[] = {
        {280, 50, true, true, kG * 5 * kDt, 49.8f}, {280, 50, true, false, kG * 5 * kDt, 50},
        {280, 0, true, true, 0, 0},                 {280, 50, false, true, 0, 50},
        {295, 50, true, true, 0, 50},               {280, 0.1f, true, true, kG * 5 * kDt, 0},
    };
    for (const Case& c : cases) {
        RideState s = Riding(c.p);
        s.onStoppie = true;
        s.throttleON = c.throttle;
        s.gyroValue = c.gyro;
        Env e = Step();
        e.spendGyro = c.spend;
        FakeBodies b;
        Effects fx;
        StoppieState(s, b, e, fx);
        EXPECT_FLOAT_EQ(b.Torque(), c.torque) << c.p << " gyro " << c.gyro;
        EXPECT_FLOAT_EQ(s.gyroValue, c.gyroAfter);
        EXPECT_EQ(fx.gyroSpent, c.gyroAfter != c.gyro);
    }
}

// Inside the open band from 58 to 120 the drag goes to 50. At 75 and 85 the hold also sets the z
// spin to 1, provided the rear wheel is fast enough: 6 is, 2 is not. Past 80 the drag becomes -1
// unless the rear brake is on. The clutch replaces all this with a drag of -2 at 75 or 0.05 at 60.
// A stoppie or a crash switches the rule off.
TEST(RideBalanceTest, WheelieHoldByPitchClutchAndSpeed) {
    struct Case {
        const char* name;
        float p;
        bool clutch, brake, crashed, onStoppie;
        float rearV;
        float drag;  // 9: untouched
        bool spinSet;
    };
    const Case cases[] = {
        {"low in the band", 60, false, false, false, false, 6, 50, false},
        {"hold at 75", 75, false, false, false, false, 6, 50, true},
        {"boost past 80", 85, false, false, false, false, 6, -1, true},
        {"rear brake keeps 50", 85, false, true, false, false, 6, 50, true},
        {"rear wheel slow", 85, false, false, false, false, 2, 50, false},
        {"95 is outside the hold", 95, false, false, false, false, 6, 50, false},
        {"clutch: negative drag", 75, true, false, false, false, 6, -2, false},
        {"clutch low in the band", 60, true, false, false, false, 6, 0.05f, false},
        {"58 is outside", 58, false, false, false, false, 6, 9, false},
        {"120 is outside", 120, false, false, false, false, 6, 9, false},
        {"after the crash response", 85, false, false, true, false, 6, 9, false},
        {"in a stoppie", 85, false, false, false, true, 6, 9, false},
    };
    for (const Case& c : cases) {
        RideState s = Riding(c.p);
        s.clutchActive = c.clutch;
        s.brake = c.brake;
        s.onStoppie = c.onStoppie;
        FakeBodies b;
        b.drag = 9;
        b.rearV = c.rearV;
        WheelieHold(s, b, c.crashed);
        EXPECT_FLOAT_EQ(b.drag, c.drag) << c.name;
        // The rule has to keep x and y as the fake started them and change z alone, from 2.5 to 1,
        // although the spin is written as a whole vector.
        if (c.spinSet) EXPECT_EQ(b.spin, (Vector3{0.3f, -0.2f, 1})) << c.name << ": only z is set";
        else EXPECT_EQ(b.spinWrites, 0) << c.name;
    }
}

// Ground sets contact and Nothing clears it, while Other keeps whatever was there, true or false.
// A landing is the change from no contact to contact, so a wheel that was already down raises no
// new one.
TEST(RideBalanceTest, GroundProbesSetContactAndFlagALanding) {
    struct Case {
        bool was;
        GroundRay ray;
        bool is, landingPending;
    };
    const Case cases[] = {
        {false, GroundRay::Ground, true, true}, {true, GroundRay::Ground, true, false},
        {true, GroundRay::Nothing, false, false}, {false, GroundRay::Nothing, false, false},
        {true, GroundRay::Other, true, false},    {false, GroundRay::Other, false, false},
    };
    for (bool rear : {true, false}) {
        for (const Case& c : cases) {
            RideState s;
            (rear ? s.onGround : s.frontWheelDown) = c.was;
            (rear ? s.frontWheelDown : s.onGround) = true;  // the other wheel stays down
            // A landing turns onetime off, so it starts true here and a false afterwards can only
            // come from the probes.
            s.onetime = true;
            FakeBodies b;
            (rear ? b.rearRay : b.frontRay) = c.ray;
            (rear ? b.frontRay : b.rearRay) = GroundRay::Ground;
            GroundContact(s, b);
            EXPECT_EQ(rear ? s.onGround : s.frontWheelDown, c.is) << (rear ? "rear " : "front ") << int(c.ray);
            EXPECT_EQ(!s.onetime, c.landingPending) << (rear ? "rear " : "front ") << int(c.ray);
            EXPECT_TRUE(rear ? s.frontWheelDown : s.onGround);
        }
    }
}

// The rear brake locks the wheel at pitch 30 but at 60 only halves its spin. The front brake
// scales the front wheel by -0.5 at frame speed 6, by 0.01 at speed 1, and not at all in a
// stoppie. Burnout needs the front brake and the throttle together, with no wheelie.
TEST(RideBalanceTest, BrakesLockOrSlowTheWheelsAndSwitchTheSmoke) {
    struct Case {
        const char* name;
        float p;
        bool rear, front, jump, throttle, particles, onGround, wheelie, stoppie;
        float frameV;
        std::optional<bool> locked;  // the rear wheel's rotation frozen (set) or freed
        float rearScale, frontScale;
        // An empty brakeSmoke means the rule leaves the smoke as it is: a skid in the air, in a
        // stoppie or with effects off neither starts nor stops it. The burnout column needs a
        // value in each row, since the checks dereference it.
        std::optional<bool> brakeSmoke, burnout;
    };
    const Case cases[] = {
        {"skid on the ground", 30, true, false, false, false, true, true, false, false, 6, true, 1, 1, true, false},
        {"skid, effects off", 30, true, false, false, false, false, true, false, false, 6, true, 1, 1, std::nullopt, false},
        {"skid in the air", 30, true, false, false, false, true, false, false, false, 6, true, 1, 1, std::nullopt, false},
        {"skid in a stoppie", 30, true, false, false, false, true, true, false, true, 6, true, 1, 1, std::nullopt, false},
        {"nose up: halved, never locked", 60, true, false, false, false, true, true, false, false, 6, std::nullopt, 0.5f, 1,
         std::nullopt, false},
        {"released", 30, false, false, false, false, true, true, false, false, 6, false, 1, 1, false, false},
        {"burnout", 0, false, true, false, true, true, true, false, false, 6, false, 1, -0.5f, false, true},
        {"no burnout in a wheelie", 0, false, true, false, true, true, true, true, false, 6, false, 1, -0.5f, false, false},
        {"\"Jump\" is the front brake", 0, false, false, true, true, true, true, false, false, 6, false, 1, -0.5f, false, true},
        {"front brake slow", 0, false, true, false, false, true, true, false, false, 1, false, 1, 0.01f, false, false},
        {"front brake in a stoppie", 0, false, true, false, false, true, true, false, true, 6, false, 1, 1, false, false},
    };
    for (const Case& c : cases) {
        RideState s = Riding(c.p);
        s.brake = c.rear;
        s.frontBreakON = c.front;
        s.throttleON = c.throttle;
        s.throttleOut = 40;
        s.onGround = c.onGround;
        s.wheeliCanStart = c.wheelie;
        s.onStoppie = c.stoppie;
        FakeBodies b;
        b.frameV = c.frameV;
        BrakeSmoke smoke;
        Brakes(s, b, c.jump, c.particles, smoke);
        // Compares the optionals themselves, so an empty expectation fails if the rule freezes or
        // frees the wheel at all.
        EXPECT_EQ(b.rearFrozen, c.locked) << c.name;
        EXPECT_FLOAT_EQ(b.rearSpinScale, c.rearScale) << c.name;
        EXPECT_FLOAT_EQ(b.frontSpinScale, c.frontScale) << c.name;
        EXPECT_EQ(smoke.brake, c.brakeSmoke) << c.name;
        EXPECT_EQ(smoke.burnout.value_or(false), *c.burnout) << c.name;
        EXPECT_EQ(smoke.didBurnout, *c.burnout) << c.name;
        EXPECT_FLOAT_EQ(s.throttleOut, c.rear ? 0 : 40) << c.name << ": the rear brake cuts the drive";
    }
}

// Two separate triggers. The pitch one needs a run above 25 and a pitch strictly between 180 and
// 265. The counter one fires even in run 0 at pitch 10, once the count is above 8, and sets the
// count back to 0.
TEST(RideBalanceTest, CrashTriggers) {
    struct Case {
        int runNo;
        float p;
        int counter;
        bool crash;
        int counterAfter;
    };
    const Case cases[] = {
        {26, 200, 0, true, 0}, {25, 200, 0, false, 0}, {26, 180, 0, false, 0}, {26, 265, 0, false, 0},
        {26, 264, 0, true, 0}, {0, 10, 9, true, 0},    {0, 10, 8, false, 8},
    };
    for (const Case& c : cases) {
        RideState s = Riding(c.p);
        int counter = c.counter;
        EXPECT_EQ(CrashTriggers(s, c.runNo, counter), c.crash) << "run " << c.runNo << " pitch " << c.p;
        EXPECT_EQ(counter, c.counterAfter);
    }
}

// Left starts a wheelie unless a stoppie is on; right starts a stoppie unless a wheelie or trick20
// stands in the way. With both set, left wins and no stoppie starts.
TEST(RideBalanceTest, LeanIntoState) {
    struct Case {
        bool left, right, wheelie, stoppie, trick20;
        bool wheelieAfter, stoppieAfter;
    };
    const Case cases[] = {
        {true, false, false, false, false, true, false},  {true, false, false, true, false, false, true},
        {false, true, false, false, false, false, true},  {false, true, true, false, false, true, false},
        {false, true, false, false, true, false, false},  {true, true, false, false, false, true, false},
    };
    for (const Case& c : cases) {
        RideState s;
        s.left = c.left;
        s.right = c.right;
        s.wheeliCanStart = c.wheelie;
        s.onStoppie = c.stoppie;
        LeanIntoState(s, c.trick20);
        EXPECT_EQ(s.wheeliCanStart, c.wheelieAfter);
        EXPECT_EQ(s.onStoppie, c.stoppieAfter);
    }
}

// Both values must be written whether the wheel is up or down, since the fake's optionals start
// empty and are dereferenced below.
TEST(RideBalanceTest, FrontSuspensionWorksOnlyWithTheFrontDown) {
    for (bool down : {true, false}) {
        RideState s;
        s.frontWheelDown = down;
        FakeBodies b;
        FrontSuspension(s, b);
        EXPECT_FLOAT_EQ(*b.spring, down ? kFrontSpring : 0);
        EXPECT_FLOAT_EQ(*b.damper, down ? kFrontDamper : 0);
    }
}

// The lift divides by the rear wheel's forward speed; whatever that speed, every torque that
// reaches a body is a finite number and the auto-brake's push stays bounded.
TEST(RideBalanceTest, LiftTorqueIsFiniteWhateverTheRearWheelSpeed) {
    // Zeros of both signs, values so small that dividing by them gives huge results, a wheel
    // rolling backwards, both sides of 2, and NaN, for which every ordered comparison is false.
    const float speeds[] = {0.0f, -0.0f, 1e-30f, -1e-30f, 1e-8f, -3, 1.9f, 2, 2.1f, NAN, INFINITY};
    for (float v : speeds) {
        for (float p : {10.0f, 40.0f, 305.0f}) {
            for (bool n : {true, false}) {
                RideState s = Riding(p);
                s.throttleOut = 40;
                FakeBodies b;
                b.rearV = v;
                Effects fx;
                WheelieState(s, b, Step(), n, fx);
                for (float t : b.torques) {
                    ASSERT_TRUE(std::isfinite(t)) << "v " << v << " p " << p << " n " << n;
                    // 200 is the largest working angle here, so its lift at the floor speed bounds
                    // them all; with a floor of 2 that is 20 * 200 * 160 / (65 * 2) * 0.02, about
                    // 98.5.
                    EXPECT_LE(std::fabs(t), Lift(200, kLiftMinSpeed) + 1e-4f) << "v " << v << " p " << p;
                }
                // Written as a negated greater-than so that NaN falls in too; v <= kLiftMinSpeed
                // would be false for it and skip the check.
                if (n && !(v > kLiftMinSpeed)) {
                    EXPECT_TRUE(b.torques.empty()) << "no lift at or below 2: v " << v;
                }
            }
        }
        // Calls the function directly, because WheelieState skips the lift at low speed and would
        // not show what it returns there.
        EXPECT_TRUE(std::isfinite(LiftTorque(Riding(40), v, kDt))) << v;
    }
    // At rest the auto-brake pushes as if the wheel rolled at the floor speed.
    RideState s = Riding(40);
    s.throttleOut = 40;
    FakeBodies b;
    b.rearV = 0;
    Effects fx;
    WheelieState(s, b, Step(), false, fx);
    // Dividing by the floor speed instead of 0 gives, with a floor of 2, 20 * 160 * 160 / (65 * 2)
    // * 0.02, so a push of about -78.8.
    EXPECT_NEAR(b.Torque(), -Lift(160, kLiftMinSpeed), 1e-4f);
}

// A pop pushes exactly once, upwards, and by at most 50, even with the rear wheel at 0. It also
// clears clutchActive and sets clutchReleased and left; left is the input that LeanIntoState turns
// into a wheelie.
TEST(RideBalanceTest, ClutchPopTorqueIsBoundedWithTheRearWheelAtRest) {
    for (float v : {0.0f, 1e-30f, 0.5f, 6.0f}) {
        RideState s = Riding(5);
        s.wheeliCanStart = false;
        s.throttleON = true;
        s.clutchActive = true;
        s.clutchValue = 2;
        s.frontWheelDown = true;
        s.com = {0, -0.1f, 0};
        FakeBodies b;
        b.rearV = v;
        b.frameV = 3;
        ClutchReleased(s, b, 1.0f / 60);
        // Has to be an ASSERT: the checks after it index torques[0], which would be out of bounds
        // if no push was recorded.
        ASSERT_EQ(b.torques.size(), 1u) << v;
        EXPECT_TRUE(std::isfinite(b.torques[0]));
        EXPECT_GT(b.torques[0], 0);
        EXPECT_LE(b.torques[0], 50);
        EXPECT_TRUE(s.clutchReleased && s.left);
        EXPECT_FALSE(s.clutchActive);
    }
}

// The rear wheel's forward speed is limited to a tenth of the speed argument: 60 allows 6, so 12
// is cut to 6 and 4 passes without a write. A negative speed returns 0 in each row, but 0 is
// written to the wheel only when the frame clearly rolls back too: -1 is enough, -0.01 is not.
TEST(RideBalanceTest, RearWheelSpeedLimit) {
    struct Case {
        float rearV, frameV, speed;
        std::optional<float> written;
        float returned;
    };
    const Case cases[] = {
        {12, 12, 60, 6, 6},
        {4, 4, 60, std::nullopt, 4},
        {-1, -1, 60, 0, 0},             // rolling back with the bike: stopped
        {-1, 0.5f, 60, std::nullopt, 0},  // the axle swinging under a bike that is not rolling back
        {-1, -0.01f, 60, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        FakeBodies b;
        b.rearV = c.rearV;
        b.frameV = c.frameV;
        EXPECT_FLOAT_EQ(RearSpeedLimit(b, c.speed), c.returned) << c.rearV << " " << c.frameV;
        EXPECT_EQ(b.rearVWritten, c.written) << c.rearV << " " << c.frameV;
        EXPECT_FLOAT_EQ(*b.rearMaxSpin, c.speed);
    }
    // Top speed uses the same tenth: a cap of 160 is reached at 16, with the limit itself
    // included.
    EXPECT_TRUE(AtTopSpeed(16, 160));
    EXPECT_FALSE(AtTopSpeed(15.9f, 160));
}

}  // namespace
