#pragma once
// Static ground from a polyline in the object's local x-y plane, extruded along z. Each
// segment is a slab of the given thickness below its surface (to the right of the direction of
// travel), so fast wheels meet solid ground rather than a thin sheet. Long segments are cut into
// pieces so the contact tests stay precise far from the origin.
#include <vector>

#include "physics/Collider.h"

namespace engine::physics {

class GroundCollider : public Collider {
    ENGINE_CLONEABLE(GroundCollider)
public:
    const std::vector<Vector2>& points() const { return points_; }
    void SetPoints(std::vector<Vector2> points) { points_ = std::move(points); MarkDirty(); }
    float thickness() const { return thickness_; }
    void SetThickness(float t) { thickness_ = t; MarkDirty(); }
    // Full extent along z, centred on the object.
    float width() const { return width_; }
    void SetWidth(float w) { width_ = w; MarkDirty(); }

    static constexpr float kMaxPieceLength = 8.0f;

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;
    float Volume(const Vector3&) const override { return 0; }
    bool CanBeDynamic() const override { return false; }

private:
    std::vector<Vector2> points_;
    float thickness_ = 1.0f;
    float width_ = 10.0f;
};

}  // namespace engine::physics
