/*
 * Builds small physics scenes for tests and records what the engine reports back. Each builder
 * creates a named object, adds a collider and hands back a raw pointer that the test goes on to
 * configure; those that make a moving part also place it and add the body after the collider.
 * Tests then advance time through StepPhysics, and a probe component placed on an object turns
 * trigger and collision callbacks into strings, so a test can compare a whole sequence of events
 * in one check.
 */
#pragma once
// A fresh engine per test, stepped one fixed step (0.02 s) per frame, and a few builders.
#include <string>
#include <vector>

#include "physics/Physics.h"
#include "physics/PhysicsSystem.h"
#include "physics/Rigidbody.h"
#include "physics/PrimitiveColliders.h"
#include "physics/GroundCollider.h"
#include "platform/core/EngineFixture.h"

// Builders usable outside a fixture (helpers of tests that reset the engine themselves).
struct PhysicsTestAccess {
    // Points run along x with their height in y; the default is a level line at height 0 from x =
    // -50 to x = 2000.
    static engine::GameObject* Ground(std::vector<engine::Vector2> points = {{-50, 0}, {2000, 0}}, int layer = 0) {
        auto* go = engine::GameObject::Create("Ground");
        go->SetTag("Ground");
        go->SetLayer(layer);
        go->AddComponent<engine::physics::GroundCollider>()->SetPoints(std::move(points));
        return go;
    }
    static engine::physics::Rigidbody* Box(const std::string& name, const engine::Vector3& at, const engine::Vector3& size,
                                           float mass = 1) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(at);
        go->AddComponent<engine::physics::BoxCollider>()->SetSize(size);
        auto* rb = go->AddComponent<engine::physics::Rigidbody>();
        rb->SetMass(mass);
        return rb;
    }
};

class PhysicsTest : public EngineTest {
public:
    using EngineTest::Step;

protected:
    static constexpr double kStep = 0.02;
    // StepPhysics(100) simulates 2 s, since each step is 0.02 s.
    void StepPhysics(int steps = 1) { Step(steps, kStep); }

    // A flat or shaped ground tagged "Ground".
    engine::GameObject* MakeGround(std::vector<engine::Vector2> points = {{-50, 0}, {2000, 0}}, int layer = 0) {
        return PhysicsTestAccess::Ground(std::move(points), layer);
    }

    engine::physics::Rigidbody* MakeBall(const std::string& name, const engine::Vector3& at, float radius = 0.5f,
                                         float mass = 1) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(at);
        go->AddComponent<engine::physics::SphereCollider>()->SetRadius(radius);
        auto* rb = go->AddComponent<engine::physics::Rigidbody>();
        rb->SetMass(mass);
        return rb;
    }

    engine::physics::Rigidbody* MakeBox(const std::string& name, const engine::Vector3& at, const engine::Vector3& size,
                                        float mass = 1) {
        return PhysicsTestAccess::Box(name, at, size, mass);
    }
};

// Records the physics events a component receives.
class EventProbe : public engine::Component {
public:
    // "+" marks an enter and "-" an exit; both kinds of event share one log, so their order of
    // arrival is kept.
    void OnTriggerEnter(engine::physics::Collider* other) override { log.push_back("trigger+" + other->name()); }
    void OnTriggerExit(engine::physics::Collider* other) override { log.push_back("trigger-" + other->name()); }
    void OnCollisionEnter(const engine::physics::Collision& c) override {
        log.push_back("collision+" + c.gameObject->name());
        // Exits do not write here, so after one this still describes the latest contact that
        // began.
        last = c;
    }
    void OnCollisionExit(const engine::physics::Collision& c) override { log.push_back("collision-" + c.gameObject->name()); }
    std::vector<std::string> log;
    engine::physics::Collision last;
};
