/*
 * Keeps local values as the stored truth and derives world values from them on demand. A write
 * bumps the version and marks the subtree stale; the next world read refreshes this transform,
 * pulling the parents up to date first. World setters convert through the parent's pose and then
 * go through the local setters, so they follow the same path.
 */
#include "core/Transform.h"

#include <algorithm>

#include "core/GameObject.h"

namespace engine {

const std::string& Transform::name() const { return owner_->name(); }

void Transform::SetLocalPosition(const Vector3& p) {
    localPosition_ = p;
    Touch();
}
void Transform::SetLocalRotation(const Quaternion& q) {
    localRotation_ = q.normalized();
    Touch();
}
void Transform::SetLocalScale(const Vector3& s) {
    localScale_ = s;
    Touch();
}

void Transform::MarkWorldStale() {
    // If this one is stale, everything below it is too, so repeated writes between two reads cost
    // no further walk.
    if (worldStale_) return;
    worldStale_ = true;
    for (Transform* c : children_) c->MarkWorldStale();
}

void Transform::RefreshWorld() const {
    if (!parent_) {
        world_ = {localPosition_, localRotation_, localScale_};
    } else {
        // World() refreshes a stale parent first, so the recursion climbs as far as needed and
        // keeps the rule that a fresh transform has fresh parents.
        const WorldPose& p = parent_->World();
        // The parent's TransformPoint of the local position, its rotation times ours, normalised.
        world_.position = p.position + p.rotation * Vector3::Scale(p.scale, localPosition_);
        world_.rotation = (p.rotation * localRotation_).normalized();
        world_.scale = Vector3::Scale(p.scale, localScale_);
    }
    worldStale_ = false;
}

void Transform::SetPosition(const Vector3& p) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(const Quaternion& q) {
    // World rotation is parent times local, so the inverse must multiply from the left.
    SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q);
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    SetPosition(p);
    SetRotation(q);
}

Vector3 Transform::TransformPoint(const Vector3& p) const {
    const WorldPose& w = World();
    return w.position + w.rotation * Vector3::Scale(w.scale, p);
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    const WorldPose& w = World();
    // Undoes TransformPoint in reverse order: position, rotation, then scale. With position 10,
    // scale 2 and no rotation, 14 becomes (14 - 10) / 2 = 2.
    Vector3 local = Quaternion::Inverse(w.rotation) * (p - w.position);
    Vector3 s = w.scale;
    // An axis scaled to nearly zero cannot be inverted; it gives 0 instead of an infinite or huge
    // coordinate.
    auto safe = [](float v, float d) { return std::abs(d) > 1e-9f ? v / d : 0.0f; };
    return {safe(local.x, s.x), safe(local.y, s.y), safe(local.z, s.z)};
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_ || newParent == this) return;
    if (newParent && newParent->IsChildOf(this)) return;  // would make a cycle
    owner_->ReparentTo(newParent, worldPositionStays);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

Transform* Transform::Find(const std::string& path) const {
    const Transform* cur = this;
    size_t start = 0;
    // Each pass descends one level: "a/b" looks for "a", moves start to 2, then looks for "b" and
    // ends. The first child in sibling order wins among equal names, and a missing part ends the
    // search with null.
    while (cur && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Transform* next = nullptr;
        for (Transform* c : cur->children_) {
            if (c->name() == part) {
                next = c;
                break;
            }
        }
        cur = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<Transform*>(cur == this ? nullptr : cur);
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return owner_->RootSiblingIndex();
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) {
        owner_->SetRootSiblingIndex(index);
        return;
    }
    auto& v = parent_->children_;
    v.erase(std::find(v.begin(), v.end(), this));
    // Clamped after the removal, so the size is the last valid slot: of 3 children 2 remain, and
    // any index from 2 up appends.
    index = std::clamp(index, 0, static_cast<int>(v.size()));
    v.insert(v.begin() + index, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

}  // namespace engine
