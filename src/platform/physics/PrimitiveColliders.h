/*
 * Holds the dimensions of the four shapes and lets code change them while the simulation runs. A
 * setter stores its value unchecked and calls MarkDirty, so the shape is not rebuilt inside the
 * setter; range checks wait until CreateShape. Getters therefore return what was set, even where
 * the built shape uses a replacement. The centre is not part of the shape CreateShape makes and is
 * offered separately through center().
 */
#pragma once
// The four convex colliders. Capsules and cylinders lie along one local axis (0 x, 1 y, 2 z);
// a wheel of the ride is a cylinder along z, the track normal.
#include "physics/Collider.h"

namespace engine::physics {

class BoxCollider : public Collider {
    ENGINE_CLONEABLE(BoxCollider)
public:
    Vector3 center() const override { return center_; }
    void SetCenter(const Vector3& c) { center_ = c; MarkDirty(); }
    Vector3 size() const { return size_; }
    // Signs do not matter, since both CreateShape and Volume take absolute values.
    void SetSize(const Vector3& s) { size_ = s; MarkDirty(); }

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;
    float Volume(const Vector3& scale) const override;

private:
    Vector3 center_{};
    Vector3 size_{1, 1, 1};
};

// Stays round under uneven scale, following the largest component.
class SphereCollider : public Collider {
    ENGINE_CLONEABLE(SphereCollider)
public:
    Vector3 center() const override { return center_; }
    void SetCenter(const Vector3& c) { center_ = c; MarkDirty(); }
    float radius() const { return radius_; }
    void SetRadius(float r) { radius_ = r; MarkDirty(); }

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;
    float Volume(const Vector3& scale) const override;

private:
    Vector3 center_{};
    float radius_ = 0.5f;
};

class CapsuleCollider : public Collider {
    ENGINE_CLONEABLE(CapsuleCollider)
public:
    Vector3 center() const override { return center_; }
    void SetCenter(const Vector3& c) { center_ = c; MarkDirty(); }
    float radius() const { return radius_; }
    void SetRadius(float r) { radius_ = r; MarkDirty(); }
    // End to end, caps included.
    float height() const { return height_; }
    void SetHeight(float h) { height_ = h; MarkDirty(); }
    int direction() const { return direction_; }
    // An axis outside 0 to 2 is kept and returned as given, but the shape is built along y.
    void SetDirection(int axis) { direction_ = axis; MarkDirty(); }

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;
    float Volume(const Vector3& scale) const override;

private:
    Vector3 center_{};
    float radius_ = 0.5f;
    float height_ = 2;
    int direction_ = 1;
};

// Unlike the capsule, its height is the full length with flat ends, so radius and height are
// independent. The defaults give a disc 1 across and 0.2 thick, facing along z.
class CylinderCollider : public Collider {
    ENGINE_CLONEABLE(CylinderCollider)
public:
    Vector3 center() const override { return center_; }
    void SetCenter(const Vector3& c) { center_ = c; MarkDirty(); }
    float radius() const { return radius_; }
    void SetRadius(float r) { radius_ = r; MarkDirty(); }
    float height() const { return height_; }
    void SetHeight(float h) { height_ = h; MarkDirty(); }
    int direction() const { return direction_; }
    void SetDirection(int axis) { direction_ = axis; MarkDirty(); }

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;
    float Volume(const Vector3& scale) const override;

private:
    Vector3 center_{};
    float radius_ = 0.5f;
    float height_ = 0.2f;
    int direction_ = 2;
};

}  // namespace engine::physics
