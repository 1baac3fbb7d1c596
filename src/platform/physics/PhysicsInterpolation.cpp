// The in-between poses shown between two fixed steps (see PhysicsWorld.h).
#include <algorithm>
#include <cmath>

#include "physics/PhysicsWorld.h"
#include "physics/WorldInternals.h"

namespace engine::physics {

using namespace bt;

namespace {

bool Same(const Pose& a, const Vector3& position, const Quaternion& rotation) {
    constexpr float kNear = 1e-4f;
    return (a.position - position).sqrMagnitude() < kNear * kNear && Quaternion::Angle(a.rotation, rotation) < 0.05f;
}

}  // namespace

void PhysicsWorld::ShowInBetweenPoses(float alpha) {
    RestoreSteppedPoses();
    if (!interpolation) return;
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    std::vector<Rigidbody*> moving;
    for (Rigidbody* b : bodies_) {
        if (!b->inWorld_) continue;
        Transform* tr = b->transform();
        if (b->chainVersion_ == ChainVersion(tr)) inStep_.push_back(b);
        // Checked before anything moves: a child's pose follows its parent's.
        if (b->stepped_ && !b->isKinematic_ && Same(b->stepTo_, tr->position(), tr->rotation())) moving.push_back(b);
        else b->stepped_ = false;
    }
    std::stable_sort(moving.begin(), moving.end(), [](const Rigidbody* a, const Rigidbody* b) { return a->depth_ < b->depth_; });
    for (Rigidbody* b : moving) {
        Transform* tr = b->transform();
        const Vector3 p = b->stepFrom_.position + (b->stepTo_.position - b->stepFrom_.position) * alpha;
        tr->SetPositionAndRotation(p, Quaternion::Slerp(b->stepFrom_.rotation, b->stepTo_.rotation, alpha));
        b->shownVersion_ = tr->version();
        shownBodies_.push_back(b);
    }
    for (Rigidbody* b : inStep_) b->shownChain_ = ChainVersion(b->transform());
}

void PhysicsWorld::RestoreSteppedPoses() {
    if (shownBodies_.empty() && inStep_.empty()) return;
    // What code moved meanwhile is known before anything is put back (a parent's return moves
    // its children's chains too); those moves stand, and the physics picks them up as moves.
    std::vector<Rigidbody*> untouched;
    for (Rigidbody* b : inStep_)
        if (ChainVersion(b->transform()) == b->shownChain_) untouched.push_back(b);
    for (Rigidbody* b : shownBodies_) {
        Transform* tr = b->transform();
        if (tr->version() == b->shownVersion_) tr->SetPositionAndRotation(b->stepTo_.position, b->stepTo_.rotation);
    }
    for (Rigidbody* b : untouched) b->chainVersion_ = ChainVersion(b->transform());
    shownBodies_.clear();
    inStep_.clear();
}

}  // namespace engine::physics
