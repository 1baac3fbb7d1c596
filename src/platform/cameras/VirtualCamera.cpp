/*
 * Poses virtual cameras and keeps the shared list from which the live one is chosen. OnEnable
 * enters a camera in the registry with a fresh stamp, and ActiveCameras returns the enabled ones.
 * UpdateState places the object near its follow target using lead, damping and soft limit, then
 * turns it towards the look-at target from that new position. The lead and the last target
 * position carry over between frames.
 */
#include "cameras/VirtualCamera.h"

#include <algorithm>
#include <cmath>

#include "core/GameObject.h"
#include "core/Time.h"
#include "physics/Rigidbody.h"

namespace engine::cameras {

namespace {

struct Registry {
    std::vector<Handle<VirtualCamera>> cameras;
    uint64_t nextStamp = 1;
};

Registry& registry() {
    static Registry r;
    return r;
}

}  // namespace

Quaternion LookRotation(const Vector3& forwardIn, const Vector3& upIn) {
    Vector3 f = forwardIn.normalized();
    // A unit vector has squared length 1, so a value under 0.5 means there was no direction to
    // normalise.
    if (f.sqrMagnitude() < 0.5f) return Quaternion::identity();
    Vector3 r = Vector3::Cross(upIn, f).normalized();
    if (r.sqrMagnitude() < 0.5f) {
        // Looking straight along up: any side will do.
        r = Vector3::Cross(std::fabs(f.z) < 0.9f ? Vector3{0, 0, 1} : Vector3{1, 0, 0}, f).normalized();
    }
    Vector3 u = Vector3::Cross(f, r);
    // Columns r, u, f of the rotation matrix to a quaternion.
    float m00 = r.x, m01 = u.x, m02 = f.x, m10 = r.y, m11 = u.y, m12 = f.y, m20 = r.z, m21 = u.z, m22 = f.z;
    // Each branch divides by a different component, chosen to keep s well away from zero. For a
    // half turn about y the trace is -1 and the first formula would divide by zero; the m11 branch
    // gives s = 4 and the quaternion (0, 1, 0, 0).
    float trace = m00 + m11 + m22;
    Quaternion q;
    if (trace > 0) {
        float s = std::sqrt(trace + 1.0f) * 2;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

// Copies settings only. The stamp, the lead and the last updated frame keep their defaults, so a
// clone earns its own stamp when enabled and can be posed in the frame it is made.
VirtualCamera::VirtualCamera(const VirtualCamera& o)
    : Component(o),
      priority_(o.priority_),
      follow_(o.follow_),
      lookAt_(o.lookAt_),
      followOffset_(o.followOffset_),
      lookAtOffset_(o.lookAtOffset_),
      followDamping_(o.followDamping_),
      softLimit_(o.softLimit_),
      lookaheadTime_(o.lookaheadTime_),
      lookaheadSmoothing_(o.lookaheadSmoothing_),
      lookaheadMax_(o.lookaheadMax_),
      fieldOfView_(o.fieldOfView_) {}

namespace {
// Negative, infinite and NaN values become 0, which the settings below treat as switched off.
float NonNegative(float v) { return std::isfinite(v) && v > 0 ? v : 0; }
Vector3 NonNegative(const Vector3& v) { return {NonNegative(v.x), NonNegative(v.y), NonNegative(v.z)}; }
// The share of a gap closed over dt by a damping time (0: all of it).
float Closed(float damping, float dt) {
    if (damping <= 0) return 1;
    // Exponential, so the result doesn't depend on the frame rate: a damping of 0.5 s closes 63%
    // of the gap in 0.5 s, whether in one step or in ten.
    return dt > 0 ? 1.0f - std::exp(-dt / damping) : 0;
}
}  // namespace

void VirtualCamera::SetFollowDamping(const Vector3& seconds) { followDamping_ = NonNegative(seconds); }
void VirtualCamera::SetFollowSoftLimit(const Vector3& units) { softLimit_ = NonNegative(units); }

void VirtualCamera::SetLookahead(float seconds, float smoothing, const Vector3& maxPerAxis) {
    lookaheadTime_ = NonNegative(seconds);
    lookaheadSmoothing_ = NonNegative(smoothing);
    lookaheadMax_ = NonNegative(maxPerAxis);
    // UpdateState changes the lead only while lookahead is on, so an old lead would otherwise
    // remain as a fixed offset.
    if (lookaheadTime_ == 0) lead_ = {};
}

void VirtualCamera::SetPriority(int p) {
    if (p == priority_) return;
    priority_ = p;
    // A changed priority counts as a new activation, so this camera wins a tie with those stamped
    // earlier. Setting the same value again returns above and leaves ties as they were.
    stamp_ = registry().nextStamp++;
}

Transform* VirtualCamera::follow() const { return follow_ ? follow_->transform() : nullptr; }
void VirtualCamera::SetFollow(Transform* t) { follow_ = t ? t->gameObject() : nullptr; }
Transform* VirtualCamera::lookAt() const { return lookAt_ ? lookAt_->transform() : nullptr; }
void VirtualCamera::SetLookAt(Transform* t) { lookAt_ = t ? t->gameObject() : nullptr; }

void VirtualCamera::OnEnable() {
    auto& r = registry();
    // Removes this camera's earlier entry before adding it at the end, so enabling it again
    // neither lists it twice nor keeps its old place.
    std::erase_if(r.cameras, [this](const Handle<VirtualCamera>& h) { return !h || h.get() == this; });
    r.cameras.emplace_back(this);
    stamp_ = r.nextStamp++;
}

std::vector<VirtualCamera*> VirtualCamera::ActiveCameras() {
    auto& r = registry();
    // Must come before the loop, which dereferences each handle. Disabled cameras stay registered
    // and are only filtered out.
    std::erase_if(r.cameras, [](const Handle<VirtualCamera>& h) { return !h; });
    std::vector<VirtualCamera*> out;
    for (auto& h : r.cameras)
        if (h->isActiveAndEnabled()) out.push_back(h.get());
    return out;
}

void VirtualCamera::LateUpdate() { UpdateState(Time::deltaTime()); }

void VirtualCamera::UpdateState(float dt) {
    // Both the brain and LateUpdate call this; a second pass in one frame would apply the damping
    // twice.
    if (updatedFrame_ == Time::frameCount()) return;
    updatedFrame_ = Time::frameCount();
    Transform* self = transform();
    Vector3 position = self->position();
    Transform* target = follow();
    if (target) {
        Vector3 at = target->position();
        // On a new target the history restarts, or the distance between the two targets would be
        // read as a huge velocity.
        if (leadTarget_.get() != target->gameObject()) {
            leadTarget_ = target->gameObject();
            lastTarget_ = at;
            lead_ = {};
        }
        if (lookaheadTime_ > 0 && dt > 0) {
            Vector3 v = (at - lastTarget_) / dt;
            if (auto* body = target->gameObject()->GetComponent<physics::Rigidbody>()) v = body->velocity();
            Vector3 want = v * lookaheadTime_;
            // A maximum of 0 disables the axis. At 10 units per second and 0.5 s of lookahead the
            // wanted lead is 5, which a maximum of 3 cuts to 3.
            auto limit = [](float w, float m) { return m > 0 && std::isfinite(w) ? std::clamp(w, -m, m) : 0.0f; };
            want = {limit(want.x, lookaheadMax_.x), limit(want.y, lookaheadMax_.y), limit(want.z, lookaheadMax_.z)};
            lead_ = lead_ + (want - lead_) * Closed(lookaheadSmoothing_, dt);
        }
        // Recorded even with lookahead off, so that turning it on later doesn't measure a velocity
        // from an old position.
        lastTarget_ = at;
        Vector3 goal = at + lead_ + followOffset_;
        auto axis = [&](float p, float g, float damping, float softLimit) {
            p += (g - p) * Closed(damping, dt);
            // Clamped after damping: moving from 0 towards 10 with half the gap closed gives 5,
            // and a soft limit of 2 pulls that up to 8.
            return softLimit > 0 ? std::clamp(p, g - softLimit, g + softLimit) : p;
        };
        position = {axis(position.x, goal.x, followDamping_.x, softLimit_.x),
                    axis(position.y, goal.y, followDamping_.y, softLimit_.y),
                    axis(position.z, goal.z, followDamping_.z, softLimit_.z)};
        self->SetPosition(position);
    }
    if (Transform* aim = lookAt()) {
        // The lead describes the follow target's motion, so it would misplace the aim at any other
        // object.
        Vector3 lead = aim == target ? lead_ : Vector3{};
        Vector3 dir = aim->position() + lead + lookAtOffset_ - position;
        // When the aim point coincides with the camera there is no direction, and the present
        // rotation is kept.
        if (dir.sqrMagnitude() > 1e-10f) self->SetRotation(LookRotation(dir));
    }
}

}  // namespace engine::cameras
