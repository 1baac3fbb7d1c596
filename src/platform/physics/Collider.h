#pragma once
// Base of every collider. A collider knows its object, so events and ray hits carry its name,
// tag and layer. It joins the nearest body among its object and the object's parents; without
// one it is static. A trigger takes part in no contact response and reports overlaps instead.
// Sizes are in the object's local units and follow its world scale.
#include <cstdint>
#include <memory>

#include "core/Component.h"
#include "physics/Pose.h"

class btCollisionShape;
class btCollisionObject;

namespace engine::physics {

class PhysicsWorld;
class Rigidbody;

class Collider : public Component {
public:
    Collider();
    Collider(const Collider& o);
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool on);
    // Contact materials; the two sides of a contact are averaged.
    float friction() const { return friction_; }
    void SetFriction(float f);
    float bounciness() const { return bounciness_; }
    void SetBounciness(float b);

    // The body this collider is part of, or null when static.
    Rigidbody* attachedRigidbody() const;

    void OnEnable() override;
    void OnDisable() override;

    uint64_t id() const { return id_; }
    // The body as last built, without building pending changes (for use inside a step).
    Rigidbody* currentBody() const { return body_; }
    btCollisionShape* bulletShape() const { return shape_.get(); }
    btCollisionObject* bulletObject() const { return object_.get(); }

protected:
    // The shape at this world scale, centred on the collider's own frame.
    virtual std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const = 0;
    // Volume at this scale, for the body's mass distribution.
    virtual float Volume(const Vector3& scale) const = 0;
    // Offset of the shape in the object's local space, before scaling.
    virtual Vector3 center() const { return {}; }
    // Whether the shape may be part of a body (the ground never is).
    virtual bool CanBeDynamic() const { return true; }
    // Settings changed: the shape is rebuilt before the next step or query.
    void MarkDirty();

private:
    friend class PhysicsWorld;
    PhysicsWorld* LiveWorld() const;

    bool isTrigger_ = false;
    float friction_ = 0.6f;
    float bounciness_ = 0;

    uint64_t id_;
    std::unique_ptr<btCollisionShape> shape_;
    std::unique_ptr<btCollisionObject> object_;  // static colliders and triggers have their own
    Rigidbody* body_ = nullptr;
    int childIndex_ = -1;
    Pose localInBody_;        // shape frame relative to the body's object (triggers and compound parts)
    Vector3 builtScale_{1, 1, 1};
    int builtLayer_ = 0;
    uint64_t chainVersion_ = 0;  // statics: the whole chain; parts of a body: up to the body's object
    PhysicsWorld* world_ = nullptr;
    std::weak_ptr<int> worldLife_;
    bool registered_ = false;
    bool inWorld_ = false;
    bool dirty_ = true;
    bool refilter_ = false;
    bool attachedAsTrigger_ = false;
};

}  // namespace engine::physics
