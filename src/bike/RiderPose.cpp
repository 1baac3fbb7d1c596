#include "bike/RiderPose.h"

#include <algorithm>
#include <cmath>
#include <vector>

using engine::Vector2;

namespace {

Vector2 Rotate(Vector2 v, float deg) {
    float r = deg * engine::kDeg2Rad, c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// The end of a limb of this length hanging at this world angle.
Vector2 Hang(Vector2 from, float angle, float length) { return from + Rotate({0, -length}, angle); }

// How far forward a torso bends to bring the hands to the bars, and how much further than a pose
// asks before the hips move instead.
constexpr float kMaxLean = 85;
constexpr float kMaxExtraLean = 30;

struct Anchors {
    Vector2 seat, grip, peg, hips, shoulder;
};

Vector2 Place(const PoseTarget& p, const Anchors& a) {
    return a.seat * p.seat + a.grip * p.grip + a.peg * p.peg + a.hips * p.hips + a.shoulder * p.shoulder + p.at;
}

RiderLimbPose Limb(Vector2 root, Vector2 target, float a, float b, bool bendPositive) {
    RiderLimbPose out;
    out.joint = RiderPose::TwoBone(root, target, a, b, bendPositive, out.reaches);
    out.upper = RiderPose::HangingAngle(out.joint - root);
    out.lower = RiderPose::HangingAngle(target - out.joint);
    out.end = Hang(out.joint, out.lower, b);
    return out;
}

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

Vector2 RiderPose::Shoulder(const RiderSkeleton& s, Vector2 hips, float lean) {
    // A torso at 0 points up; leaning forward turns it clockwise.
    return hips + Vector2{0, s.torsoLift} + Rotate({0, s.torsoLength - s.shoulderDrop}, -lean);
}

RiderGoals RiderPose::Resolve(const RiderSkeleton& s, const RiderTargets& t, const RiderPoseKey& key) {
    RiderGoals g;
    Anchors a{{0, 0}, t.grip, t.peg, {}, {}};
    g.hips = Place(key.hips, a);
    g.lean = key.lean.value_or(t.lean + key.leanBy);
    g.head = key.head.value_or(t.headTilt + key.headBy);

    // Hands on the bars and feet on the pegs must reach them, on every bike. The torso first
    // leans further in (low bars ask more of a standing rider); what that cannot mend moves the
    // hips toward the bars and pegs, never lower than they were or than the seat (forward
    // controls and high bars ask for that).
    const float armReach = s.upperArm + s.lowerArm - 0.005f;
    const float legReach = s.upperLeg + s.lowerLeg - 0.005f;
    std::vector<Vector2> grips, pegs;
    for (const PoseTarget& h : key.hands)
        if (h.grip >= 0.99f) grips.push_back(Place(h, a));
    for (const PoseTarget& f : key.feet)
        if (f.peg >= 0.99f) pegs.push_back(Place(f, a));
    auto shortfall = [&](Vector2 hips, float lean) {
        float worst = 0;
        const Vector2 shoulder = Shoulder(s, hips, lean);
        for (Vector2 h : grips) worst = std::max(worst, (h - shoulder).magnitude() - armReach);
        for (Vector2 f : pegs) worst = std::max(worst, (f - hips).magnitude() - legReach);
        return worst;
    };
    if (shortfall(g.hips, g.lean) > 0) {
        float best = g.lean, bestMiss = shortfall(g.hips, g.lean);
        for (float lean = g.lean + 1; lean <= std::min(g.lean + kMaxExtraLean, kMaxLean) && bestMiss > 0; lean += 1)
            if (float miss = shortfall(g.hips, lean); miss < bestMiss) best = lean, bestMiss = miss;
        g.lean = best;
    }
    if (shortfall(g.hips, g.lean) > 0) {
        const float floor = std::min(g.hips.y, 0.0f);
        const Vector2 toShoulder = Shoulder(s, {0, 0}, g.lean);
        auto into = [](Vector2 p, Vector2 centre, float r) {
            const Vector2 d = p - centre;
            const float len = d.magnitude();
            return len <= r ? p : centre + d * (r / len);
        };
        // Alternating projections onto each limb's reach: a point that suits all when there is one.
        for (int i = 0; i < 32; ++i) {
            for (Vector2 f : pegs) g.hips = into(g.hips, f, legReach);
            for (Vector2 h : grips) g.hips = into(g.hips, h - toShoulder, armReach);
            g.hips.y = std::max(g.hips.y, floor);
        }
    }
    a.hips = g.hips;
    a.shoulder = Shoulder(s, g.hips, g.lean);
    for (size_t i = 0; i < 2; ++i) {
        g.hands[i] = Place(key.hands[i], a);
        g.feet[i] = Place(key.feet[i], a);
        g.elbowUp[i] = key.hands[i].flip;
        g.kneeBack[i] = key.feet[i].flip;
        g.toe[i] = key.pointToes[i] ? 1.0f : 0.0f;
    }
    return g;
}

RiderGoals RiderPose::Lerp(const RiderGoals& a, const RiderGoals& b, float w) {
    auto mix = [w](float x, float y) { return x + (y - x) * w; };
    auto mixV = [w](Vector2 x, Vector2 y) { return x + (y - x) * w; };
    RiderGoals g;
    g.hips = mixV(a.hips, b.hips);
    g.lean = mix(a.lean, b.lean);
    g.head = mix(a.head, b.head);
    for (size_t i = 0; i < 2; ++i) {
        g.hands[i] = mixV(a.hands[i], b.hands[i]);
        g.feet[i] = mixV(a.feet[i], b.feet[i]);
        g.elbowUp[i] = w < 0.5f ? a.elbowUp[i] : b.elbowUp[i];
        g.kneeBack[i] = w < 0.5f ? a.kneeBack[i] : b.kneeBack[i];
        g.toe[i] = mix(a.toe[i], b.toe[i]);
    }
    return g;
}

RiderFigure RiderPose::Reach(const RiderSkeleton& s, const RiderGoals& g) {
    RiderFigure f;
    f.hips = g.hips;
    f.torso = -g.lean;
    f.head = g.head;
    f.shoulder = Shoulder(s, g.hips, g.lean);
    for (size_t i = 0; i < 2; ++i) {
        // Elbows sit below the line to the hand (clockwise of a forward-pointing line), knees in
        // front of the line to the foot (counter-clockwise of a downward line).
        f.arms[i] = Limb(f.shoulder, g.hands[i], s.upperArm, s.lowerArm, g.elbowUp[i]);
        f.legs[i] = Limb(g.hips, g.feet[i], s.upperLeg, s.lowerLeg, !g.kneeBack[i]);
        // A level boot has angle 0; a pointed one carries on the shin's line.
        f.boots[i] = g.toe[i] * (f.legs[i].lower - 90);
    }
    return f;
}

RiderAngles RiderPose::Solve(const RiderSkeleton& s, const RiderTargets& t) {
    const RiderFigure f = Reach(s, Resolve(s, t, RiderPoseKey{}));
    RiderAngles out;
    out.torso = f.torso;
    out.head = f.head;
    out.shoulder = f.shoulder;
    out.upperArm = f.arms[0].upper;
    out.lowerArm = f.arms[0].lower;
    out.elbow = f.arms[0].joint;
    out.hand = f.arms[0].end;
    out.armReaches = f.arms[0].reaches;
    out.upperLeg = f.legs[0].upper;
    out.lowerLeg = f.legs[0].lower;
    out.knee = f.legs[0].joint;
    out.foot = f.legs[0].end;
    out.legReaches = f.legs[0].reaches;
    return out;
}
