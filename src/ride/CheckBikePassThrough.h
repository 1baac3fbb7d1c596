#pragma once
// The trigger of a free-roam tunnel piece: the rider's body entering it makes the generator move
// the track on, once per pass (armed again when the body has left).
#include "core/Core.h"

namespace engine::physics {
class Collider;
}

class CheckBikePassThrough : public engine::Component {
public:
    engine::GameObject* parent = nullptr;  // the tunnel piece
    bool called = false;

    void Start() override;
    void OnTriggerEnter(engine::physics::Collider* other) override;
    void OnTriggerExit(engine::physics::Collider* other) override;
};

// A wall trigger of the free-roam map that does nothing.
class MoveWall : public engine::Component {
public:
    engine::GameObject* parent = nullptr;
    void Start() override {
        engine::Transform* p = transform()->parent();
        parent = p ? p->gameObject() : nullptr;
    }
};
