#pragma once
// The rider's pose on a bike, worked out from where the bike puts the hands and the feet:
// the torso leans by a set angle, and each arm and leg is a two-bone chain bent to reach its
// target (elbows drop below the line to the grip, knees rise in front of the line to the peg).
// Angles are degrees about the track normal; a limb at 0 hangs straight down, positive turns it
// forward (its far end toward +x). All positions are in the rider's own space, whose origin is
// the hip joint on the seat.
//
// Tricks move the whole figure: a key of a trick (RiderPoseKey) places the hips and each hand
// and foot relative to the bike's seat, grips and pegs or to the rider's own hips and
// shoulders, so one description fits every bike. Resolve turns a key into goals in the rider's
// space for one bike, Lerp blends two sets of goals, and Reach bends the limbs onto them.
#include <array>
#include <optional>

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

// Where a hand, a foot or the hips go in one key: a weighted point of the anchors plus an offset.
// The weights usually sum to 1 ("halfway between seat and peg" is seat 0.5, peg 0.5).
struct PoseTarget {
    float seat = 0, grip = 0, peg = 0, hips = 0, shoulder = 0;
    engine::Vector2 at;
    bool flip = false;  // bend the middle joint the other way: elbow up, knee back
    bool bikeFrame = false;  // the offset is along the bike even where a key is drawn as seen at a pitch

    static PoseTarget Anchored(float PoseTarget::*anchor) {
        PoseTarget t;
        t.*anchor = 1;
        return t;
    }
};

struct RiderPoseKey {
    float time = 0;
    PoseTarget hips = PoseTarget::Anchored(&PoseTarget::seat);
    std::optional<float> lean, head;  // absolute; otherwise the bike's own plus leanBy, headBy
    float leanBy = 0, headBy = 0;
    std::array<PoseTarget, 2> hands{PoseTarget::Anchored(&PoseTarget::grip), PoseTarget::Anchored(&PoseTarget::grip)};  // 0 near side (left), 1 far
    std::array<PoseTarget, 2> feet{PoseTarget::Anchored(&PoseTarget::peg), PoseTarget::Anchored(&PoseTarget::peg)};
    std::array<bool, 2> pointToes{};  // the boot follows the shin instead of standing level
};

// A key resolved for one bike: everything in the rider's space.
struct RiderGoals {
    engine::Vector2 hips;
    float lean = 0, head = 0;
    std::array<engine::Vector2, 2> hands, feet;
    std::array<bool, 2> elbowUp{}, kneeBack{};
    std::array<float, 2> toe{};  // 0 level, 1 along the shin
};

struct RiderLimbPose {
    float upper = 0, lower = 0;  // world angles of the two bones
    engine::Vector2 joint, end;  // elbow or knee, and hand or foot
    bool reaches = true;
};

// The solved figure: where the hips sit and the world angle of every bone.
struct RiderFigure {
    engine::Vector2 hips;
    float torso = 0, head = 0;
    engine::Vector2 shoulder;
    std::array<RiderLimbPose, 2> arms, legs;
    std::array<float, 2> boots{};  // world angle of each boot
};

class RiderPose {
public:
    static RiderAngles Solve(const RiderSkeleton& s, const RiderTargets& t);
    // The goals of a key on a bike.
    static RiderGoals Resolve(const RiderSkeleton& s, const RiderTargets& t, const RiderPoseKey& key);
    // w = 0 gives a, 1 gives b; the bend sides switch halfway.
    static RiderGoals Lerp(const RiderGoals& a, const RiderGoals& b, float w);
    static RiderFigure Reach(const RiderSkeleton& s, const RiderGoals& g);
    // Where the shoulder joint stands for hips at this point and this lean.
    static engine::Vector2 Shoulder(const RiderSkeleton& s, engine::Vector2 hips, float lean);
    // The angle about z that turns a limb hanging along -y to point along `direction`.
    static float HangingAngle(engine::Vector2 direction);
    // Two-bone reach from `root` toward `target`; bendPositive puts the middle joint on the
    // counter-clockwise side of the line. Returns the middle joint; reached false when the
    // target lay beyond the chain (it then points straight at it).
    static engine::Vector2 TwoBone(engine::Vector2 root, engine::Vector2 target, float a, float b, bool bendPositive,
                                   bool& reached);
};
