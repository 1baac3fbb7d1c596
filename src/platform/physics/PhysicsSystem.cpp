#include "physics/PhysicsSystem.h"

namespace engine::physics {

PhysicsSystem::PhysicsSystem() : world_(std::make_unique<PhysicsWorld>()) {}
PhysicsSystem::~PhysicsSystem() = default;

PhysicsSystem& PhysicsSystem::Get() {
    auto& eng = Engine::Get();
    if (auto* s = eng.GetSystem<PhysicsSystem>()) return *s;
    return *eng.AddSystem<PhysicsSystem>();
}

PhysicsSystem* PhysicsSystem::Find() { return Engine::Get().GetSystem<PhysicsSystem>(); }

void PhysicsSystem::FixedStep(float dt) { world_->Step(dt); }

}  // namespace engine::physics
