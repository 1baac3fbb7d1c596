/*
 * Simulates short-lived particles on the CPU. Each step ages and moves the existing particles,
 * drops the expired ones and then spawns new ones, so a fresh particle first moves in the
 * following step. The emitter's transform is read only at spawn, which leaves particles behind
 * when the object moves on.
 */
#include "render/ParticleEmitter.h"

#include <cmath>

#include "core/Time.h"
#include "core/Transform.h"
#include "render/Registry.h"

namespace engine::render {

// Sets the look only: emission, direction, the particle cap and particles already in flight stay
// as they are.
void ParticleEmitter::SetSparks() {
    rate = 60;
    lifetime = 0.35f;
    speed = 4;
    speedJitter = 0.5f;
    spread = 35;
    gravity = 1;
    drag = 0.5f;
    startSize = 0.07f;
    endSize = 0.02f;
    startColor = {1, 0.92f, 0.45f, 1};
    endColor = {1, 0.4f, 0.05f, 0.2f};
}

void ParticleEmitter::SetSmoke() {
    rate = 25;
    lifetime = 1.4f;
    speed = 1.2f;
    speedJitter = 0.4f;
    spread = 40;
    gravity = -0.05f;  // warm smoke drifts up
    drag = 1.2f;
    startSize = 0.35f;
    endSize = 1.4f;
    startColor = {0.85f, 0.85f, 0.85f, 0.7f};
    endColor = {0.6f, 0.6f, 0.6f, 0};
}

void ParticleEmitter::Spawn() {
    // At the cap a spawn is dropped, not postponed: Simulate has already taken it off carry_.
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    std::uniform_real_distribution<float> u(-1.0f, 1.0f);
    const Transform* t = transform();
    Vector3 dir = t->TransformDirection(direction.normalized());
    // Turn the direction about the view axis (z) within the spread, with a little depth.
    float a = u(rng_) * spread * kDeg2Rad;
    Vector3 d{dir.x * std::cos(a) - dir.y * std::sin(a), dir.x * std::sin(a) + dir.y * std::cos(a),
              dir.z + u(rng_) * 0.15f};
    float s = speed * (1 + speedJitter * u(rng_));
    // Normalizing after the depth jitter keeps the speed at exactly s. The lifetime varies from
    // 0.8 to 1.2 times the setting.
    particles_.push_back(Particle{t->position(), d.normalized() * s, 0, lifetime * (1 + 0.2f * u(rng_))});
}

void ParticleEmitter::Emit(int count) {
    for (int i = 0; i < count; ++i) Spawn();
}

void ParticleEmitter::Simulate(float dt) {
    if (dt <= 0) return;
    for (auto& p : particles_) {
        p.age += dt;
        p.velocity.y -= 9.81f * gravity * dt;
        // Without the floor at 0, a long step would reverse the motion: drag 1.2 with dt 1 gives a
        // factor of -0.2.
        p.velocity *= std::max(0.0f, 1 - drag * dt);
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (emitting && rate > 0) {
        // The fraction carries over so the rate holds at any frame length: rate 60 with dt 0.125
        // owes 7.5, emits 7 and keeps 0.5, and the next step emits 8.
        carry_ += rate * dt;
        int n = static_cast<int>(carry_);
        carry_ -= static_cast<float>(n);
        Emit(n);
    } else {
        carry_ = 0;
    }
}

void ParticleEmitter::Update() { Simulate(Time::deltaTime()); }

void ParticleEmitter::OnEnable() { Registry<ParticleEmitter>::Add(this); }
void ParticleEmitter::OnDisable() { Registry<ParticleEmitter>::Remove(this); }

}  // namespace engine::render
