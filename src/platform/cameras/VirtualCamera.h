#pragma once
// A virtual camera: a pose the real camera can take. With a follow target it places its own
// object at the target's position plus an offset (damped per axis when damping times are set,
// never trailing by more than the soft limit of an axis, and leading the target by its velocity
// when a lookahead is set); with a look-at target it turns its object toward that target (and
// the same lead, when it looks at what it follows). Without targets it is wherever its object
// is. The camera brain shows the live one: the active camera of highest priority, the most
// recently activated on a tie.
//
// The lead reads the velocity of a rigid body on the follow target when it has one, so a target
// moved by fixed physics steps (not every frame) leads as smoothly as one moved every frame.
#include <cstdint>
#include <vector>

#include "core/Component.h"
#include "core/Object.h"

namespace engine::cameras {

// Rotation whose forward (z) is `forward` and whose up is as close to `up` as it can be.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::up());

class VirtualCamera : public Component {
    ENGINE_CLONEABLE(VirtualCamera)
public:
    VirtualCamera() = default;
    VirtualCamera(const VirtualCamera& o);

    int priority() const { return priority_; }
    void SetPriority(int p);

    Transform* follow() const;
    void SetFollow(Transform* target);
    Transform* lookAt() const;
    void SetLookAt(Transform* target);
    // World-space offsets from the targets.
    Vector3 followOffset() const { return followOffset_; }
    void SetFollowOffset(const Vector3& o) { followOffset_ = o; }
    Vector3 lookAtOffset() const { return lookAtOffset_; }
    void SetLookAtOffset(const Vector3& o) { lookAtOffset_ = o; }
    // Seconds to close most of the gap to the follow point; 0 follows rigidly. One time for
    // every axis, or one per axis.
    float followDamping() const { return followDamping_.x; }
    Vector3 followDampingAxes() const { return followDamping_; }
    void SetFollowDamping(float seconds) { SetFollowDamping(Vector3{seconds, seconds, seconds}); }
    void SetFollowDamping(const Vector3& seconds);
    // The most the camera may trail its follow point on each axis, in world units; 0: no limit.
    Vector3 followSoftLimit() const { return softLimit_; }
    void SetFollowSoftLimit(const Vector3& units);
    // Leads the follow (and look-at) point by the target's velocity times `seconds`, eased over
    // `smoothing` seconds, at most `maxPerAxis` on each axis (0 leaves that axis alone).
    void SetLookahead(float seconds, float smoothing, const Vector3& maxPerAxis);
    float lookaheadTime() const { return lookaheadTime_; }
    Vector3 lookahead() const { return lead_; }
    // Lens, for a renderer that wants it; blended by the brain.
    float fieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }

    // Moves the camera's object to its pose for this frame (once per frame).
    void UpdateState(float dt);

    // Active cameras in activation order.
    static std::vector<VirtualCamera*> ActiveCameras();
    uint64_t activationStamp() const { return stamp_; }

    void OnEnable() override;
    void LateUpdate() override;

private:
    int priority_ = 10;
    Handle<GameObject> follow_, lookAt_;
    Vector3 followOffset_{};
    Vector3 lookAtOffset_{};
    Vector3 followDamping_{};
    Vector3 softLimit_{};
    float lookaheadTime_ = 0, lookaheadSmoothing_ = 0;
    Vector3 lookaheadMax_{};
    Vector3 lead_{};
    Vector3 lastTarget_{};
    Handle<GameObject> leadTarget_;  // whose motion lead_ and lastTarget_ describe
    float fieldOfView_ = 60;
    uint64_t stamp_ = 0;
    int64_t updatedFrame_ = -1;
};

}  // namespace engine::cameras
