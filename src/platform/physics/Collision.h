#pragma once
// Records the physics layer hands to game code: force modes, motion locks, contacts, collisions,
// ray hits and the options of a ray.
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "core/Math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace engine::physics {

class Collider;
class Rigidbody;

enum class ForceMode {
    Force,    // continuous: applied over the next step (newtons, newton metres)
    Impulse,  // instant change of momentum
};

// Motion locks of a body, in world axes. The ride keeps bodies in the x-y plane with
// FreezePositionZ | FreezeRotationX | FreezeRotationY and clears them at a crash.
enum class RigidbodyConstraints : uint32_t {
    None = 0,
    FreezePositionX = 1u << 1,
    FreezePositionY = 1u << 2,
    FreezePositionZ = 1u << 3,
    FreezeRotationX = 1u << 4,
    FreezeRotationY = 1u << 5,
    FreezeRotationZ = 1u << 6,
    FreezePosition = (1u << 1) | (1u << 2) | (1u << 3),
    FreezeRotation = (1u << 4) | (1u << 5) | (1u << 6),
    FreezeAll = (1u << 1) | (1u << 2) | (1u << 3) | (1u << 4) | (1u << 5) | (1u << 6),
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<uint32_t>(a) & static_cast<uint32_t>(b));
}
constexpr RigidbodyConstraints operator~(RigidbodyConstraints a) {
    return static_cast<RigidbodyConstraints>(~static_cast<uint32_t>(a) & static_cast<uint32_t>(RigidbodyConstraints::FreezeAll));
}
constexpr bool HasAll(RigidbodyConstraints set, RigidbodyConstraints bits) { return (set & bits) == bits; }

struct ContactPoint {
    Vector3 point;
    Vector3 normal;  // points from the other collider toward this one
    float separation = 0;  // negative while the shapes overlap
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

// What a component's OnCollisionEnter/OnCollisionExit receives: the other side of the contact.
struct Collision {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // the other collider's body, null when it is static
    GameObject* gameObject = nullptr;
    Transform* transform = nullptr;
    Vector3 relativeVelocity;  // this side's velocity minus the other's, at the time of the event
    std::vector<ContactPoint> contacts;  // empty for an exit
};

struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0;
    Collider* collider = nullptr;
    Rigidbody* rigidbody() const;
    Transform* transform() const;
};

constexpr int kAllLayers = ~0;
constexpr float kInfinity = std::numeric_limits<float>::infinity();

struct RayFilter {
    int layerMask = kAllLayers;
    // Colliders the ray passes through, e.g. the bike's own parts.
    std::span<Collider* const> ignore;
    bool hitTriggers = true;
};

}  // namespace engine::physics
