#include "bike/RiderPose.h"

#include <algorithm>
#include <cmath>

using engine::Vector2;

namespace {

Vector2 Rotate(Vector2 v, float deg) {
    float r = deg * engine::kDeg2Rad, c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// The end of a limb of this length hanging at this world angle.
Vector2 Hang(Vector2 from, float angle, float length) { return from + Rotate({0, -length}, angle); }

}  // namespace

float RiderPose::HangingAngle(Vector2 d) { return std::atan2(d.x, -d.y) * engine::kRad2Deg; }

Vector2 RiderPose::TwoBone(Vector2 root, Vector2 target, float a, float b, bool bendPositive, bool& reached) {
    Vector2 to = target - root;
    float d = to.magnitude();
    float lo = std::fabs(a - b) + 1e-4f, hi = a + b - 1e-4f;
    reached = d >= lo && d <= hi;
    float dc = std::clamp(d, lo, hi);
    float phi = d > 1e-6f ? std::atan2(to.y, to.x) : -engine::kPi / 2;
    float cosAlpha = std::clamp((a * a + dc * dc - b * b) / (2 * a * dc), -1.0f, 1.0f);
    float alpha = std::acos(cosAlpha) * (bendPositive ? 1.0f : -1.0f);
    return root + Vector2{std::cos(phi + alpha), std::sin(phi + alpha)} * a;
}

RiderAngles RiderPose::Solve(const RiderSkeleton& s, const RiderTargets& t) {
    RiderAngles out;
    // A torso at 0 points up; leaning forward turns it clockwise.
    out.torso = -t.lean;
    out.head = t.headTilt;
    Vector2 base{0, s.torsoLift};
    out.shoulder = base + Rotate({0, s.torsoLength - s.shoulderDrop}, out.torso);
    // Elbows sit below the line to the grip: clockwise of a forward-pointing line.
    out.elbow = TwoBone(out.shoulder, t.grip, s.upperArm, s.lowerArm, false, out.armReaches);
    out.upperArm = HangingAngle(out.elbow - out.shoulder);
    out.lowerArm = HangingAngle(t.grip - out.elbow);
    out.hand = Hang(out.elbow, out.lowerArm, s.lowerArm);
    // Knees sit in front of the line to the peg: counter-clockwise of a downward line.
    out.knee = TwoBone({0, 0}, t.peg, s.upperLeg, s.lowerLeg, true, out.legReaches);
    out.upperLeg = HangingAngle(out.knee);
    out.lowerLeg = HangingAngle(t.peg - out.knee);
    out.foot = Hang(out.knee, out.lowerLeg, s.lowerLeg);
    return out;
}
