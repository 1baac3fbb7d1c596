#pragma once
// Steps the physics world in the frame loop's fixed step, after every FixedUpdate (see Engine.h
// for the whole frame order). Created on first use, dropped with the engine.
#include <memory>

#include "core/Engine.h"
#include "physics/PhysicsWorld.h"

namespace engine::physics {

class PhysicsSystem : public System {
public:
    PhysicsSystem();
    ~PhysicsSystem() override;

    // The engine's physics system, added to it if it has none yet.
    static PhysicsSystem& Get();
    // Null while the engine has none (during its teardown, for example).
    static PhysicsSystem* Find();

    void FixedStep(float dt) override;
    // The in-between poses of the moving bodies for the cameras and the picture (PhysicsWorld.h),
    // and the stepped ones back once the frame is drawn.
    void BeforeLateUpdate() override;
    void AfterEndFrame() override;
    PhysicsWorld& world() { return *world_; }

private:
    std::unique_ptr<PhysicsWorld> world_;
};

}  // namespace engine::physics
