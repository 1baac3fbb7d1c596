/*
 * Sets the layer names and the layer pairs that do not collide; the ride rules register the names
 * themselves, so one call is enough.
 */
#include "bike/BikeLayers.h"

#include "physics/LayerMask.h"
#include "physics/Physics.h"

namespace BikeLayers {

void Register() {
    engine::physics::LayerMask::SetLayerName(Motorcycle, "Motorcycle");
    engine::physics::LayerMask::SetLayerName(Ragdoll, "Ragdoll");
}

void ApplyRideCollisionRules() {
    Register();
    engine::physics::Physics::IgnoreLayerCollision(Motorcycle, Ragdoll, true);
    engine::physics::Physics::IgnoreLayerCollision(Motorcycle, Motorcycle, true);
}

}  // namespace BikeLayers
