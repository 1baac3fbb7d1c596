/*
 * Forwards static calls to the world owned by PhysicsSystem and keeps no state of its own. A
 * RaycastHit stores just the collider, from which the body and transform are looked up when asked
 * for.
 */
#include "physics/Physics.h"

#include "physics/Collider.h"
#include "physics/PhysicsSystem.h"
#include "physics/Rigidbody.h"

namespace engine::physics {

// A default hit has no collider, so both lookups test for null.
Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
Transform* RaycastHit::transform() const { return collider ? collider->transform() : nullptr; }

Vector3 Physics::gravity() { return PhysicsSystem::Get().world().gravity(); }
void Physics::SetGravity(const Vector3& g) { PhysicsSystem::Get().world().SetGravity(g); }

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      const RayFilter& filter) {
    // The world fills hit only when it returns true; after a miss the caller's struct is
    // unchanged.
    return PhysicsSystem::Get().world().Raycast(origin, direction, maxDistance, filter, &hit);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, const RayFilter& filter) {
    // The null hit asks for a yes or no answer, with the same filtering.
    return PhysicsSystem::Get().world().Raycast(origin, direction, maxDistance, filter, nullptr);
}

void Physics::IgnoreCollision(const Collider* a, const Collider* b, bool ignore) {
    PhysicsSystem::Get().world().IgnoreCollision(a, b, ignore);
}
bool Physics::GetIgnoreCollision(const Collider* a, const Collider* b) {
    return PhysicsSystem::Get().world().GetIgnoreCollision(a, b);
}
void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    PhysicsSystem::Get().world().IgnoreLayerCollision(layerA, layerB, ignore);
}
bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
    return PhysicsSystem::Get().world().GetIgnoreLayerCollision(layerA, layerB);
}

}  // namespace engine::physics
