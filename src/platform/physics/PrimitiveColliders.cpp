/*
 * Turns the settings of the box, sphere, capsule and cylinder into Bullet shapes, and gives their
 * volumes for weighing colliders against each other. CreateShape applies the object's scale first,
 * then replaces unusable sizes and logs a warning, so Bullet gets finite sizes of at least
 * kMinSize. Volume works from the same scaled settings without that replacement, so a box with a
 * zero side has volume 0 but still gets a thin shape.
 */
#include "physics/PrimitiveColliders.h"

#include <algorithm>
#include <cmath>

#include "core/Log.h"
#include "physics/BulletMath.h"

namespace engine::physics {

namespace {

constexpr float kMinSize = 1e-3f;
constexpr float kMaxMargin = 0.04f;

// A usable size from a setting: tiny, negative or broken values would break the contact tests.
float Usable(float v, const char* what, const std::string& owner) {
    // NaN and infinity fail isfinite, so they end at the minimum just like 0 does.
    if (std::isfinite(v) && v >= kMinSize) return v;
    log::Warn("collider on '{}': {} {} is not a usable size; using {}", owner, what, v, kMinSize);
    return kMinSize;
}

// Bullet keeps a margin inside boxes and cylinders; it must stay well inside small ones.
void FitMargin(btConvexInternalShape* s, float smallestHalfExtent) {
    // The cap and the 0.2 share meet at a half extent of 0.2: a half extent of 0.5 gets 0.04, one
    // of 0.05 gets 0.01.
    s->setMargin(std::min(kMaxMargin, 0.2f * smallestHalfExtent));
}

float OtherAxesMax(const Vector3& s, int axis) {
    switch (axis) {
        case 0: return std::max(s.y, s.z);
        case 1: return std::max(s.x, s.z);
        default: return std::max(s.x, s.y);
    }
}

// The setters store any direction, so an unknown one becomes y here. This also keeps scale[axis]
// within its three components.
int Axis(int direction) { return direction >= 0 && direction <= 2 ? direction : 1; }

}  // namespace

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(const Vector3& scale) const {
    Vector3 half{Usable(std::fabs(size_.x * scale.x), "size x", name()) / 2,
                 Usable(std::fabs(size_.y * scale.y), "size y", name()) / 2,
                 Usable(std::fabs(size_.z * scale.z), "size z", name()) / 2};
    auto s = std::make_unique<btBoxShape>(bt::ToBt(half));
    FitMargin(s.get(), std::min({half.x, half.y, half.z}));
    return s;
}

float BoxCollider::Volume(const Vector3& scale) const {
    return std::fabs(size_.x * scale.x * size_.y * scale.y * size_.z * scale.z);
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(const Vector3& scale) const {
    // A Bullet sphere has a single radius, so the largest scale wins: radius 0.5 at scale (1, 2,
    // 1) gives 1.
    float r = Usable(std::fabs(radius_) * std::max({scale.x, scale.y, scale.z}), "radius", name());
    return std::make_unique<btSphereShape>(r);
}

float SphereCollider::Volume(const Vector3& scale) const {
    float r = std::fabs(radius_) * std::max({scale.x, scale.y, scale.z});
    return 4.0f / 3.0f * kPi * r * r * r;
}

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(const Vector3& scale) const {
    int axis = Axis(direction_);
    float r = Usable(std::fabs(radius_) * OtherAxesMax(scale, axis), "radius", name());
    float h = std::fabs(height_ * scale[axis]);
    // Bullet wants only the straight part between the caps. Height 2 with radius 0.5 leaves 1;
    // height 0.8 leaves 0, which makes a sphere of diameter 1, taller than the height set.
    float cylinder = std::max(h - 2 * r, 0.0f);
    switch (axis) {
        case 0: return std::make_unique<btCapsuleShapeX>(r, cylinder);
        case 2: return std::make_unique<btCapsuleShapeZ>(r, cylinder);
        default: return std::make_unique<btCapsuleShape>(r, cylinder);
    }
}

float CapsuleCollider::Volume(const Vector3& scale) const {
    int axis = Axis(direction_);
    float r = std::fabs(radius_) * OtherAxesMax(scale, axis);
    float cylinder = std::max(std::fabs(height_ * scale[axis]) - 2 * r, 0.0f);
    return kPi * r * r * cylinder + 4.0f / 3.0f * kPi * r * r * r;
}

std::unique_ptr<btCollisionShape> CylinderCollider::CreateShape(const Vector3& scale) const {
    int axis = Axis(direction_);
    float r = Usable(std::fabs(radius_) * OtherAxesMax(scale, axis), "radius", name());
    float half = Usable(std::fabs(height_ * scale[axis]), "height", name()) / 2;
    std::unique_ptr<btCylinderShape> s;
    switch (axis) {
        case 0: s = std::make_unique<btCylinderShapeX>(btVector3(half, r, r)); break;
        case 2: s = std::make_unique<btCylinderShapeZ>(btVector3(r, r, half)); break;
        default: s = std::make_unique<btCylinderShape>(btVector3(r, half, r)); break;
    }
    // Radius 0.5 and height 0.2 give a smallest half extent of 0.1, so the margin is 0.02.
    FitMargin(s.get(), std::min(r, half));
    return s;
}

float CylinderCollider::Volume(const Vector3& scale) const {
    int axis = Axis(direction_);
    float r = std::fabs(radius_) * OtherAxesMax(scale, axis);
    return kPi * r * r * std::fabs(height_ * scale[axis]);
}

}  // namespace engine::physics
