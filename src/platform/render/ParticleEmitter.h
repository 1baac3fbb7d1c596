#pragma once
// A small particle effect (sparks under a scraping bar, tyre smoke) whose emission the game
// switches on and off. Particles live in world space, advance in game time (so they freeze in a
// pause) and use their own random numbers, so they never disturb the game's random sequence.
#include <random>
#include <vector>

#include "core/Component.h"
#include "core/Math.h"

namespace engine::render {

class ParticleEmitter : public Component {
    ENGINE_CLONEABLE(ParticleEmitter)
public:
    struct Particle {
        Vector3 position, velocity;
        float age = 0, lifetime = 1;
    };

    bool emitting = true;
    float rate = 40;               // particles a second while emitting
    float lifetime = 0.6f;         // seconds
    float speed = 3;               // world units a second
    float speedJitter = 0.4f;      // +- fraction of speed
    Vector3 direction{0, 1, 0};    // in the object's space
    float spread = 30;             // degrees either side of the direction
    float gravity = 1;             // times -9.81 along world y
    float drag = 0;                // fraction of speed lost a second
    float startSize = 0.12f, endSize = 0.04f;  // world units
    Color startColor{1, 0.85f, 0.3f, 1}, endColor{1, 0.35f, 0.05f, 0};
    int maxParticles = 300;

    // The two looks the rides use.
    void SetSparks();
    void SetSmoke();

    void SetEmission(bool on) { emitting = on; }
    bool emissionEnabled() const { return emitting; }
    // Emits this many at once, whether or not emission is on.
    void Emit(int count);
    void Clear() { particles_.clear(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    // Advances by dt game seconds (Update does this every frame).
    void Simulate(float dt);

    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Spawn();
    std::vector<Particle> particles_;
    float carry_ = 0;  // fraction of a particle owed to the next frame
    std::minstd_rand rng_{12345};
};

}  // namespace engine::render
