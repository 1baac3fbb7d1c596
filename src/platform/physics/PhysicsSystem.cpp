/*
 * Drives a physics world from the engine's frame hooks: stepping, then in-between poses for
 * display, then the stepped poses again.
 */
#include "physics/PhysicsSystem.h"

#include "core/Time.h"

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

void PhysicsSystem::AfterEndFrame() { world_->RestoreSteppedPoses(); }

void PhysicsSystem::BeforeLateUpdate() {
    const auto& clock = Engine::Get().clock;
    // Leftover time as a fraction of one step: 0.005 s with 0.02 s steps gives 0.25.
    world_->ShowInBetweenPoses(static_cast<float>(clock.accumulator / Time::fixedDeltaTime()));
}

}  // namespace engine::physics
