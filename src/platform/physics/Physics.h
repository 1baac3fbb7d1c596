#pragma once
// Scene-wide physics queries and rules: gravity, rays, and which colliders may touch.
#include "physics/Collision.h"

namespace engine::physics {

class Physics {
public:
    static Vector3 gravity();
    static void SetGravity(const Vector3& g);

    // First hit along the ray within maxDistance; the ray passes through the filter's ignored
    // colliders and through colliders it starts inside.
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance = kInfinity,
                        const RayFilter& filter = {});
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = kInfinity,
                        const RayFilter& filter = {});

    // Pair rules, changeable at any time; they hold until one of the colliders is destroyed.
    static void IgnoreCollision(const Collider* a, const Collider* b, bool ignore = true);
    static bool GetIgnoreCollision(const Collider* a, const Collider* b);
    // The 32-layer collision matrix; every pair of layers collides at first.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
};

}  // namespace engine::physics
