/*
 * Reports the piece the rider has entered to the map generator, with a flag that ignores further
 * entries until a body collider leaves.
 */
#include "ride/CheckBikePassThrough.h"

#include <string>

#include "physics/Collider.h"
#include "ride/MapGenerationMap.h"

namespace {

bool IsBody(const engine::physics::Collider* c) {
    return c && c->gameObject()->name().find("Body") != std::string::npos;
}

}  // namespace

void CheckBikePassThrough::Start() {
    engine::Transform* p = transform()->parent();
    parent = p ? p->gameObject() : nullptr;
}

void CheckBikePassThrough::OnTriggerEnter(engine::physics::Collider* other) {
    if (!IsBody(other) || called) return;
    called = true;
    MapGenerationMap* generator = MapGenerationMap::Instance.get();
    if (!generator) return;
    // Move takes no argument, so the piece must be handed over before the call.
    generator->movingObject = parent;
    generator->Move();
}

void CheckBikePassThrough::OnTriggerExit(engine::physics::Collider* other) {
    if (IsBody(other)) called = false;
}
