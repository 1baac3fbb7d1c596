#include "cameras/VirtualCamera.h"

#include <algorithm>
#include <cmath>

#include "core/GameObject.h"
#include "core/Time.h"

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
    if (f.sqrMagnitude() < 0.5f) return Quaternion::identity();
    Vector3 r = Vector3::Cross(upIn, f).normalized();
    if (r.sqrMagnitude() < 0.5f) {
        // Looking straight along up: any side will do.
        r = Vector3::Cross(std::fabs(f.z) < 0.9f ? Vector3{0, 0, 1} : Vector3{1, 0, 0}, f).normalized();
    }
    Vector3 u = Vector3::Cross(f, r);
    // Columns r, u, f of the rotation matrix to a quaternion.
    float m00 = r.x, m01 = u.x, m02 = f.x, m10 = r.y, m11 = u.y, m12 = f.y, m20 = r.z, m21 = u.z, m22 = f.z;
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

VirtualCamera::VirtualCamera(const VirtualCamera& o)
    : Component(o),
      priority_(o.priority_),
      follow_(o.follow_),
      lookAt_(o.lookAt_),
      followOffset_(o.followOffset_),
      lookAtOffset_(o.lookAtOffset_),
      followDamping_(o.followDamping_),
      fieldOfView_(o.fieldOfView_) {}

void VirtualCamera::SetPriority(int p) {
    if (p == priority_) return;
    priority_ = p;
    stamp_ = registry().nextStamp++;
}

Transform* VirtualCamera::follow() const { return follow_ ? follow_->transform() : nullptr; }
void VirtualCamera::SetFollow(Transform* t) { follow_ = t ? t->gameObject() : nullptr; }
Transform* VirtualCamera::lookAt() const { return lookAt_ ? lookAt_->transform() : nullptr; }
void VirtualCamera::SetLookAt(Transform* t) { lookAt_ = t ? t->gameObject() : nullptr; }

void VirtualCamera::OnEnable() {
    auto& r = registry();
    std::erase_if(r.cameras, [this](const Handle<VirtualCamera>& h) { return !h || h.get() == this; });
    r.cameras.emplace_back(this);
    stamp_ = r.nextStamp++;
}

std::vector<VirtualCamera*> VirtualCamera::ActiveCameras() {
    auto& r = registry();
    std::erase_if(r.cameras, [](const Handle<VirtualCamera>& h) { return !h; });
    std::vector<VirtualCamera*> out;
    for (auto& h : r.cameras)
        if (h->isActiveAndEnabled()) out.push_back(h.get());
    return out;
}

void VirtualCamera::LateUpdate() { UpdateState(Time::deltaTime()); }

void VirtualCamera::UpdateState(float dt) {
    if (updatedFrame_ == Time::frameCount()) return;
    updatedFrame_ = Time::frameCount();
    Transform* self = transform();
    Vector3 position = self->position();
    if (Transform* target = follow()) {
        Vector3 goal = target->position() + followOffset_;
        if (followDamping_ > 0 && dt > 0) position = position + (goal - position) * (1.0f - std::exp(-dt / followDamping_));
        else if (followDamping_ <= 0) position = goal;
        self->SetPosition(position);
    }
    if (Transform* target = lookAt()) {
        Vector3 dir = target->position() + lookAtOffset_ - position;
        if (dir.sqrMagnitude() > 1e-10f) self->SetRotation(LookRotation(dir));
    }
}

}  // namespace engine::cameras
