#pragma once
// The rider's sitting pose on a bike, worked out from where the bike puts the hands and the feet:
// the torso leans by a set angle, and each arm and leg is a two-bone chain bent to reach its
// target (elbows drop below the line to the grip, knees rise in front of the line to the peg).
// Angles are degrees about the track normal; a limb at 0 hangs straight down, positive turns it
// forward (its far end toward +x). All positions are in the rider's own space, whose origin is
// the hip joint on the seat.
#include "core/Math.h"

struct RiderSkeleton {
    float torsoLift = 0.05f;     // hips to the base of the torso
    float torsoLength = 0.52f;   // base of the torso to the neck
    float shoulderDrop = 0.07f;  // neck down to the shoulder joint
    float upperArm = 0.28f, lowerArm = 0.28f;
    float upperLeg = 0.42f, lowerLeg = 0.44f;
};

struct RiderTargets {
    engine::Vector2 grip{0.45f, 0.3f};  // hands on the bars
    engine::Vector2 peg{0.05f, -0.32f}; // feet on the pegs
    float lean = 15;                    // torso forward from upright
    float headTilt = 0;                 // head up (+) or down from level
};

struct RiderAngles {
    float torso = 0;  // world angle of the torso's axis (negative: leaning forward)
    float head = 0;   // world angle of the head
    float upperArm = 0, lowerArm = 0;  // world angles of the arm bones (limbs hang along -y at 0)
    float upperLeg = 0, lowerLeg = 0;
    engine::Vector2 shoulder, elbow, hand, knee, foot;  // where the joints end up
    bool armReaches = true, legReaches = true;          // false: the target was out of reach
};

class RiderPose {
public:
    static RiderAngles Solve(const RiderSkeleton& s, const RiderTargets& t);
    // The angle about z that turns a limb hanging along -y to point along `direction`.
    static float HangingAngle(engine::Vector2 direction);
    // Two-bone reach from `root` toward `target`; bendPositive puts the middle joint on the
    // counter-clockwise side of the line. Returns the middle joint; reached false when the
    // target lay beyond the chain (it then points straight at it).
    static engine::Vector2 TwoBone(engine::Vector2 root, engine::Vector2 target, float a, float b, bool bendPositive,
                                   bool& reached);
};
