#include "physics/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>

#include "core/GameObject.h"
#include "core/Log.h"
#include "physics/BulletMath.h"
#include "physics/Collider.h"
#include "physics/Joint.h"
#include "physics/Rigidbody.h"

namespace engine::physics {

using namespace bt;

namespace {

// Bullet's own integration approximates the rotation to first order, which loses most of a
// fast wheel's turn per step. This one clears velocities on locked axes, caps the angular speed
// per body and integrates the rotation exactly.
class DynamicsWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

protected:
    void integrateTransforms(btScalar dt) override {
        for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
            btRigidBody* b = m_nonStaticRigidBodies[i];
            b->setHitFraction(1);
            if (!b->isActive() || b->isStaticOrKinematicObject()) continue;
            btVector3 v = b->getLinearVelocity() * b->getLinearFactor();
            btVector3 w = b->getAngularVelocity() * b->getAngularFactor();
            if (b->getUserIndex() == kBodyTag) {
                float cap = static_cast<const Rigidbody*>(b->getUserPointer())->maxAngularVelocity();
                btScalar speed2 = w.length2();
                if (speed2 > cap * cap) w *= cap / std::sqrt(speed2);
            }
            b->setLinearVelocity(v);
            b->setAngularVelocity(w);
            btTransform t = b->getWorldTransform();
            t.setOrigin(t.getOrigin() + v * dt);
            btScalar speed = w.length();
            if (speed * dt > btScalar(1e-9)) {
                btQuaternion q = btQuaternion(w / speed, speed * dt) * t.getRotation();
                q.normalize();
                t.setRotation(q);
            }
            b->proceedToTransform(t);
        }
    }
};

struct OverlapFilter : btOverlapFilterCallback {
    explicit OverlapFilter(const PhysicsWorld* w) : world(w) {}
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        return world->ObjectsMayPair(static_cast<const btCollisionObject*>(p0->m_clientObject),
                                     static_cast<const btCollisionObject*>(p1->m_clientObject));
    }
    const PhysicsWorld* world;
};

constexpr float kJointErp = 0.8f;

Collider* ShapeCollider(const btCollisionShape* s) { return s ? static_cast<Collider*>(s->getUserPointer()) : nullptr; }

// Contact materials are per collider (several colliders share one Bullet object); averaged.
bool OnContactAdded(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int, const btCollisionObjectWrapper* w1, int,
                    int) {
    Collider* a = ShapeCollider(w0->getCollisionShape());
    Collider* b = ShapeCollider(w1->getCollisionShape());
    if (a && b) {
        cp.m_combinedFriction = (a->friction() + b->friction()) * 0.5f;
        cp.m_combinedRestitution = (a->bounciness() + b->bounciness()) * 0.5f;
    }
    return true;
}

bool SamePose(const Pose& a, const Pose& b) {
    return (a.position - b.position).sqrMagnitude() < 1e-12f && Quaternion::Angle(a.rotation, b.rotation) < 1e-4f;
}

// Rotation whose columns are x, y (made perpendicular to x) and x × y.
Quaternion Basis(Vector3 x, Vector3 y) {
    x = x.normalized();
    if (x.sqrMagnitude() < 0.5f) x = {1, 0, 0};
    y = y - x * Vector3::Dot(x, y);
    if (y.sqrMagnitude() < 1e-8f) {
        Vector3 hint = std::fabs(x.y) < 0.9f ? Vector3{0, 1, 0} : Vector3{0, 0, 1};
        y = hint - x * Vector3::Dot(x, hint);
    }
    y = y.normalized();
    Vector3 z = Vector3::Cross(x, y);
    btMatrix3x3 m(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z);
    btQuaternion q;
    m.getRotation(q);
    return FromBt(q).normalized();
}

void SetShapeOwner(btCollisionShape* s, Collider* c) {
    s->setUserPointer(c);
    if (s->isCompound()) {
        auto* compound = static_cast<btCompoundShape*>(s);
        for (int i = 0; i < compound->getNumChildShapes(); ++i) compound->getChildShape(i)->setUserPointer(c);
    }
}

int LayerOf(const Collider* c) { return std::clamp(c->gameObject()->layer(), 0, 31); }

}  // namespace

// A collider's shape frame relative to its body's object.
Pose PhysicsWorld::LocalInBody(const Collider* c, const Transform* bodyObject) {
    const Transform* ct = c->transform();
    Pose shapeWorld = WorldPose(ct) * Pose{Vector3::Scale(c->center(), ct->lossyScale()), {}};
    return WorldPose(bodyObject).Inverse() * shapeWorld;
}

// -------------------------------------------------------------------------------------------
// World

PhysicsWorld::PhysicsWorld() : life_(std::make_shared<int>(0)) {
    config_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    world_ = std::make_unique<DynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), config_.get());
    filter_ = std::make_unique<OverlapFilter>(this);
    broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(filter_.get());
    emptyShape_ = std::make_unique<btEmptyShape>();
    world_->setGravity(ToBt(gravity_));
    // Static objects sleep and are refreshed by hand when they move; 2 km of ground stays put.
    world_->setForceUpdateAllAabbs(false);
    // Joints of a tumbling bike must not drift apart: correct most of their error each step.
    world_->getSolverInfo().m_erp = kJointErp;
    for (auto& row : layerMatrix_) row = ~0u;
    gCompoundChildShapePairCallback = &PhysicsWorld::ShapesMayCollide;
    gCompoundCompoundChildShapePairCallback = &PhysicsWorld::ShapesMayCollide;
    gContactAddedCallback = &OnContactAdded;
}

PhysicsWorld::~PhysicsWorld() {
    life_.reset();
    // Detach every component so that their Bullet objects can go after the world.
    for (Joint* j : joints_) {
        DestroyJoint(j);
        j->registered_ = false;
        j->world_ = nullptr;
    }
    for (Rigidbody* b : bodies_) {
        RemoveBodyFromWorld(b);
        b->registered_ = false;
        b->world_ = nullptr;
    }
    for (Collider* c : colliders_) {
        RemoveColliderObject(c);
        c->registered_ = false;
        c->world_ = nullptr;
        c->body_ = nullptr;
    }
    broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(nullptr);
    world_.reset();
}

void PhysicsWorld::SetGravity(const Vector3& g) {
    gravity_ = g;
    world_->setGravity(ToBt(g));
    for (Rigidbody* b : bodies_) b->ApplyFlags();
}

// -------------------------------------------------------------------------------------------
// Registration

void PhysicsWorld::Add(Rigidbody* b) {
    if (b->registered_) return;
    b->world_ = this;
    b->worldLife_ = life_;
    b->registered_ = true;
    b->dirty_ = true;
    bodies_.push_back(b);
    structureDirty_ = true;
}

void PhysicsWorld::Remove(Rigidbody* b) {
    if (!b->registered_) return;
    std::erase(bodies_, b);
    b->registered_ = false;
    for (Joint* j : joints_)
        if (j->ownBody_ == b || j->otherBody_ == b) DestroyJoint(j);
    RemoveBodyFromWorld(b);
    DetachColliders(b);
    structureDirty_ = true;
}

void PhysicsWorld::DetachColliders(Rigidbody* b) {
    for (Collider* c : b->triggers_) RemoveColliderObject(c);
    for (auto* list : {&b->solids_, &b->triggers_})
        for (Collider* c : *list) {
            c->body_ = nullptr;
            c->childIndex_ = -1;
            c->dirty_ = true;
        }
    b->solids_.clear();
    b->triggers_.clear();
    b->body_->setCollisionShape(emptyShape_.get());
    b->compound_.reset();
}

void PhysicsWorld::Add(Collider* c) {
    if (c->registered_) return;
    c->world_ = this;
    c->worldLife_ = life_;
    c->registered_ = true;
    c->dirty_ = true;
    colliders_.push_back(c);
    structureDirty_ = true;
}

void PhysicsWorld::Remove(Collider* c) {
    if (!c->registered_) return;
    std::erase(colliders_, c);
    c->registered_ = false;
    DropPairsOf(c);
    if (Rigidbody* b = c->body_) {
        if (c->attachedAsTrigger_) {
            std::erase(b->triggers_, c);
            RemoveColliderObject(c);
        } else {
            // The body's shape refers to this collider's: take the body out until it is rebuilt.
            std::erase(b->solids_, c);
            RemoveBodyFromWorld(b);
            b->dirty_ = true;
        }
        c->body_ = nullptr;
        c->childIndex_ = -1;
    } else {
        RemoveColliderObject(c);
    }
    structureDirty_ = true;
}

void PhysicsWorld::Forget(Collider* c) {
    std::erase_if(ignoredPairs_, [id = c->id_](const auto& p) { return p.first == id || p.second == id; });
}

void PhysicsWorld::Add(Joint* j) {
    if (j->registered_) return;
    j->world_ = this;
    j->worldLife_ = life_;
    j->registered_ = true;
    joints_.push_back(j);
    anyDirty_ = true;
}

void PhysicsWorld::Remove(Joint* j) {
    if (!j->registered_) return;
    DestroyJoint(j);
    std::erase(joints_, j);
    j->registered_ = false;
}

void PhysicsWorld::MarkDirty(Rigidbody* b) {
    b->dirty_ = true;
    anyDirty_ = true;
}

void PhysicsWorld::MarkDirty(Collider* c) {
    // A trigger switch changes where the collider belongs.
    if (c->body_ && c->attachedAsTrigger_ != c->isTrigger_) structureDirty_ = true;
    if (c->body_ && !c->attachedAsTrigger_) c->body_->dirty_ = true;
    else c->dirty_ = true;
    anyDirty_ = true;
}

void PhysicsWorld::MarkDirty(Joint* j) {
    DestroyJoint(j);
    anyDirty_ = true;
}

void PhysicsWorld::MarkFilterDirty(Rigidbody* b) {
    b->refilter_ = true;
    for (Collider* c : b->triggers_) c->refilter_ = true;
    anyDirty_ = true;
}

void PhysicsWorld::BodyFlagsChanged(Rigidbody* b) {
    b->dirty_ = true;
    anyDirty_ = true;
}

// -------------------------------------------------------------------------------------------
// Building

void PhysicsWorld::Flush() {
    if (stepping_) return;
    if (structureDirty_ || anyDirty_) {
        if (structureDirty_) ResolveAttachments();
        structureDirty_ = anyDirty_ = false;
        for (Rigidbody* b : bodies_)
            if (b->dirty_) BuildBody(b);
        for (Collider* c : colliders_)
            if (c->dirty_ && (!c->body_ || c->attachedAsTrigger_)) BuildCollider(c);
        ProcessRefilters();
    }
    for (Joint* j : joints_) {
        if (j->constraint_ && ((j->ownBody_ && j->ownBody_->frameRevision_ != j->revisionA_) ||
                               (j->otherBody_ && j->otherBody_->frameRevision_ != j->revisionB_)))
            DestroyJoint(j);
        if (!j->constraint_) BuildJoint(j);
    }
}

void PhysicsWorld::ResolveAttachments() {
    for (Collider* c : colliders_) {
        Rigidbody* next = nullptr;
        if (c->CanBeDynamic()) {
            for (Transform* t = c->transform(); t && !next; t = t->parent())
                if (auto* rb = t->gameObject()->GetComponent<Rigidbody>(); rb && rb->registered_ && rb->world_ == this) next = rb;
        }
        if (next == c->body_ && c->attachedAsTrigger_ == c->isTrigger_) continue;
        if (Rigidbody* old = c->body_) {
            if (c->attachedAsTrigger_) {
                std::erase(old->triggers_, c);
                RemoveColliderObject(c);
            } else {
                std::erase(old->solids_, c);
                RemoveBodyFromWorld(old);
                old->dirty_ = true;
            }
        } else {
            RemoveColliderObject(c);
        }
        c->body_ = next;
        c->attachedAsTrigger_ = c->isTrigger_;
        c->childIndex_ = -1;
        c->dirty_ = true;
        if (next) {
            if (c->isTrigger_) {
                next->triggers_.push_back(c);
            } else {
                next->solids_.push_back(c);
                RemoveBodyFromWorld(next);
                next->dirty_ = true;
            }
        }
    }
    structureDirty_ = false;
}

void PhysicsWorld::BuildBody(Rigidbody* b) {
    b->dirty_ = false;
    RemoveBodyFromWorld(b);
    Transform* tr = b->transform();
    Pose objectPose = WorldPose(tr);
    b->builtScale_ = tr->lossyScale();

    // Parts: each collider's shape, its frame in object space, its share of the mass.
    float totalVolume = 0;
    Vector3 weighted{};
    std::vector<float> volumes;
    for (Collider* c : b->solids_) {
        Transform* ct = c->transform();
        Vector3 scale = Abs(ct->lossyScale());
        c->localInBody_ = LocalInBody(c, tr);
        c->shape_ = c->CreateShape(scale);
        SetShapeOwner(c->shape_.get(), c);
        c->builtScale_ = ct->lossyScale();
        c->builtLayer_ = LayerOf(c);
        c->chainVersion_ = ChainVersion(ct, tr);
        c->dirty_ = false;
        float v = std::max(c->Volume(scale), 0.0f);
        volumes.push_back(v);
        totalVolume += v;
        weighted += c->localInBody_.position * v;
    }
    Vector3 autoCom = totalVolume > 0 ? weighted / totalVolume : Vector3{};
    b->autoCenterOfMass_ = autoCom;

    // Inertia per unit mass about the centre, from each part's own and its offset.
    btMatrix3x3 inertia(0, 0, 0, 0, 0, 0, 0, 0, 0);
    Vector3 com = b->customCenterOfMass_ ? *b->customCenterOfMass_ : autoCom;
    if (totalVolume > 0) {
        for (size_t i = 0; i < b->solids_.size(); ++i) {
            Collider* c = b->solids_[i];
            float share = volumes[i] / totalVolume;
            if (share <= 0) continue;
            btVector3 local;
            c->shape_->calculateLocalInertia(share, local);
            btMatrix3x3 r(ToBt(c->localInBody_.rotation));
            btMatrix3x3 own = r.scaled(local) * r.transpose();
            btVector3 d = ToBt(c->localInBody_.position - autoCom);
            btMatrix3x3 shift(d.dot(d) - d.x() * d.x(), -d.x() * d.y(), -d.x() * d.z(), -d.y() * d.x(), d.dot(d) - d.y() * d.y(),
                              -d.y() * d.z(), -d.z() * d.x(), -d.z() * d.y(), d.dot(d) - d.z() * d.z());
            for (int row = 0; row < 3; ++row) inertia[row] += own[row] + shift[row] * share;
        }
    }
    Quaternion principal{};
    Vector3 diagonal{1, 1, 1};
    if (totalVolume > 0) {
        btMatrix3x3 rot;
        rot.setIdentity();
        inertia.diagonalize(rot, btScalar(1e-7), 32);
        btQuaternion q;
        rot.getRotation(q);
        principal = FromBt(q).normalized();
        diagonal = {std::max(inertia[0][0], 1e-6f), std::max(inertia[1][1], 1e-6f), std::max(inertia[2][2], 1e-6f)};
    }
    b->unitInertia_ = diagonal;
    b->localFrame_ = Pose{com, principal};
    ++b->frameRevision_;

    // Shape: one collider sitting on the centre of mass is used as it is; otherwise a compound.
    btCollisionShape* shape = emptyShape_.get();
    b->compound_.reset();
    if (b->solids_.size() == 1 && SamePose(b->solids_[0]->localInBody_, b->localFrame_)) {
        shape = b->solids_[0]->shape_.get();
        b->solids_[0]->childIndex_ = -1;
    } else if (!b->solids_.empty()) {
        b->compound_ = std::make_unique<btCompoundShape>(true, static_cast<int>(b->solids_.size()));
        Pose toFrame = b->localFrame_.Inverse();
        for (size_t i = 0; i < b->solids_.size(); ++i) {
            Collider* c = b->solids_[i];
            b->compound_->addChildShape(ToBt(toFrame * c->localInBody_), c->shape_.get());
            c->childIndex_ = static_cast<int>(i);
        }
        shape = b->compound_.get();
    }
    btRigidBody* body = b->body_.get();
    body->setCollisionShape(shape);
    int flags = body->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (b->isKinematic_) {
        body->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        body->setMassProps(0, btVector3(0, 0, 0));
        body->setLinearVelocity(btVector3(0, 0, 0));
        body->setAngularVelocity(btVector3(0, 0, 0));
    } else {
        body->setCollisionFlags(flags);
        body->setMassProps(b->mass_, ToBt(b->unitInertia_ * b->mass_));
    }
    b->ApplyFactors();
    btTransform pose = ToBt(objectPose * b->localFrame_);
    body->setWorldTransform(pose);
    body->setInterpolationWorldTransform(pose);
    body->updateInertiaTensor();
    b->chainVersion_ = ChainVersion(tr);
    b->depth_ = Depth(tr);
    InsertBody(b);
    for (Collider* c : b->triggers_) c->dirty_ = true;  // rebuilt by the flush, relative to the new frame
}

void PhysicsWorld::BuildCollider(Collider* c) {
    c->dirty_ = false;
    RemoveColliderObject(c);
    Transform* ct = c->transform();
    c->shape_ = c->CreateShape(Abs(ct->lossyScale()));
    SetShapeOwner(c->shape_.get(), c);
    c->builtScale_ = ct->lossyScale();
    c->builtLayer_ = LayerOf(c);
    if (!c->object_) {
        c->object_ = std::make_unique<btCollisionObject>();
        c->object_->setUserPointer(c);
        c->object_->setUserIndex(kColliderTag);
    }
    btCollisionObject* o = c->object_.get();
    o->setCollisionShape(c->shape_.get());
    o->setFriction(c->friction_);
    o->setRestitution(c->bounciness_);
    int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (c->isTrigger_) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    Pose shapeWorld = WorldPose(ct) * Pose{Vector3::Scale(c->center(), ct->lossyScale()), {}};
    if (Rigidbody* b = c->body_) {
        // A trigger carried by a body: moved with it after every step.
        Transform* bt = b->transform();
        c->localInBody_ = WorldPose(bt).Inverse() * shapeWorld;
        c->chainVersion_ = ChainVersion(ct, bt);
        o->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        o->forceActivationState(DISABLE_DEACTIVATION);
        Pose objectPose = b->inWorld_ ? FromBt(b->body_->getWorldTransform()) * b->localFrame_.Inverse() : WorldPose(bt);
        o->setWorldTransform(ToBt(objectPose * c->localInBody_));
    } else {
        c->chainVersion_ = ChainVersion(ct);
        o->setCollisionFlags(flags | btCollisionObject::CF_STATIC_OBJECT);
        o->forceActivationState(ISLAND_SLEEPING);
        o->setWorldTransform(ToBt(shapeWorld));
    }
    if (c->shape_->isCompound() && static_cast<btCompoundShape*>(c->shape_.get())->getNumChildShapes() == 0) return;
    InsertColliderObject(c);
}

void PhysicsWorld::InsertBody(Rigidbody* b) {
    if (b->inWorld_) return;
    world_->addRigidBody(b->body_.get(), -1, -1);
    b->body_->forceActivationState(DISABLE_DEACTIVATION);
    b->ApplyFlags();
    b->inWorld_ = true;
}

void PhysicsWorld::RemoveBodyFromWorld(Rigidbody* b) {
    if (!b->inWorld_) return;
    world_->removeRigidBody(b->body_.get());
    b->inWorld_ = false;
}

void PhysicsWorld::InsertColliderObject(Collider* c) {
    if (c->inWorld_ || !c->object_) return;
    world_->addCollisionObject(c->object_.get(), -1, -1);
    c->inWorld_ = true;
}

void PhysicsWorld::RemoveColliderObject(Collider* c) {
    if (!c->inWorld_) return;
    world_->removeCollisionObject(c->object_.get());
    c->inWorld_ = false;
}

void PhysicsWorld::Reinsert(btCollisionObject* o) {
    // Removing drops every pair and contact of the object; adding finds the pairs anew under
    // the current rules.
    if (auto* body = btRigidBody::upcast(o)) {
        world_->removeRigidBody(body);
        world_->addRigidBody(body, -1, -1);
        body->forceActivationState(DISABLE_DEACTIVATION);
        static_cast<Rigidbody*>(body->getUserPointer())->ApplyFlags();
    } else {
        int state = o->getActivationState();
        world_->removeCollisionObject(o);
        world_->addCollisionObject(o, -1, -1);
        o->forceActivationState(state);
    }
}

void PhysicsWorld::ProcessRefilters() {
    for (Collider* c : colliders_) {
        if (!c->refilter_) continue;
        c->refilter_ = false;
        if (c->body_ && !c->attachedAsTrigger_) c->body_->refilter_ = true;
        else if (c->inWorld_) Reinsert(c->object_.get());
    }
    for (Rigidbody* b : bodies_) {
        if (!b->refilter_) continue;
        b->refilter_ = false;
        if (b->inWorld_) Reinsert(b->body_.get());
        for (Collider* t : b->triggers_)
            if (t->inWorld_) Reinsert(t->object_.get());
    }
}

// -------------------------------------------------------------------------------------------
// Joints

void PhysicsWorld::BuildJoint(Joint* j) {
    GameObject* go = j->gameObject();
    Rigidbody* own = go ? go->GetComponent<Rigidbody>() : nullptr;
    if (!own || !own->registered_) {
        if (!j->warned_) log::Warn("joint on '{}' waits for a Rigidbody on its object", go ? go->name() : "?");
        j->warned_ = true;
        return;
    }
    Rigidbody* other = j->connected_.get();
    if (j->hasConnected_ && !other) {
        if (!j->warned_) log::Warn("joint on '{}': its connected body is gone; the joint is off", go->name());
        j->warned_ = true;
        return;
    }
    if (other == own) {
        if (!j->warned_) log::Warn("joint on '{}' is connected to its own body; the joint is off", go->name());
        j->warned_ = true;
        return;
    }
    if (!own->inWorld_ || (other && (!other->registered_ || !other->inWorld_))) return;

    if (!j->framesSet_) {
        // The present poses are the joint's rest.
        Transform* ot = own->transform();
        Vector3 anchor = Vector3::Scale(j->anchor_, ot->lossyScale());
        j->frameA_ = Pose{anchor, Basis(j->axis_, j->secondaryAxis())};
        Pose world = WorldPose(ot) * j->frameA_;
        if (other) {
            Transform* ct = other->transform();
            j->frameB_ = WorldPose(ct).Inverse() * world;
            Vector3 s = ct->lossyScale();
            auto safe = [](float a, float b) { return std::fabs(b) > 1e-9f ? a / b : a; };
            if (j->autoConfigure_)
                j->connectedAnchor_ = {safe(j->frameB_.position.x, s.x), safe(j->frameB_.position.y, s.y),
                                       safe(j->frameB_.position.z, s.z)};
            else
                j->frameB_.position = Vector3::Scale(j->connectedAnchor_, s);
        } else {
            j->frameB_ = world;
            if (j->autoConfigure_) j->connectedAnchor_ = world.position;
            else j->frameB_.position = j->connectedAnchor_;
        }
        j->framesSet_ = true;
    }
    btTransform frameA = ToBt(own->localFrame_.Inverse() * j->frameA_);
    btTransform frameB = ToBt(other ? other->localFrame_.Inverse() * j->frameB_ : j->frameB_);
    btRigidBody& bodyB = other ? *other->body_ : btTypedConstraint::getFixedBody();
    j->constraint_ = j->CreateConstraint(*own->body_, bodyB, frameA, frameB);
    j->ownBody_ = own;
    j->otherBody_ = other;
    j->revisionA_ = own->frameRevision_;
    j->revisionB_ = other ? other->frameRevision_ : 0;
    j->warned_ = false;
    if (j->constraint_->getConstraintType() == D6_SPRING_2_CONSTRAINT_TYPE)
        for (int axis = 0; axis < 6; ++axis) j->constraint_->setParam(BT_CONSTRAINT_STOP_ERP, kJointErp, axis);
    world_->addConstraint(j->constraint_.get(), !j->enableCollision_);
    j->ApplySettings();
}

void PhysicsWorld::DestroyJoint(Joint* j) {
    if (!j->constraint_) return;
    world_->removeConstraint(j->constraint_.get());
    j->constraint_.reset();
    j->ownBody_ = nullptr;
    j->otherBody_ = nullptr;
}

// -------------------------------------------------------------------------------------------
// Centre of mass

void PhysicsWorld::CenterOfMassChanged(Rigidbody* b, const Vector3& oldWorldCom) {
    if (stepping_ || !b->inWorld_ || b->dirty_) {
        MarkDirty(b);
        return;
    }
    btRigidBody* body = b->body_.get();
    Pose objectPose = FromBt(body->getWorldTransform()) * b->localFrame_.Inverse();
    Pose frame{b->customCenterOfMass_ ? *b->customCenterOfMass_ : b->autoCenterOfMass_, b->localFrame_.rotation};
    if (b->compound_) {
        // Move the parts within the body instead of rebuilding it, so contacts carry on.
        Pose toFrame = frame.Inverse();
        for (size_t i = 0; i < b->solids_.size(); ++i)
            b->compound_->updateChildTransform(static_cast<int>(i), ToBt(toFrame * b->solids_[i]->localInBody_), false);
        b->compound_->recalculateLocalAabb();
        b->localFrame_ = frame;
        ++b->frameRevision_;
        body->setCenterOfMassTransform(ToBt(objectPose * frame));
        world_->updateSingleAabb(body);
    } else {
        b->transform()->SetPositionAndRotation(objectPose.position, objectPose.rotation);
        BuildBody(b);
    }
    // The new centre moves with the old one's velocity plus the turn about it.
    btVector3 shift = body->getCenterOfMassPosition() - ToBt(oldWorldCom);
    body->setLinearVelocity(body->getLinearVelocity() + body->getAngularVelocity().cross(shift));
}

// -------------------------------------------------------------------------------------------
// Filtering

void PhysicsWorld::IgnoreCollision(const Collider* a, const Collider* b, bool ignore) {
    if (!a || !b || a == b) return;
    auto key = std::minmax(a->id_, b->id_);
    bool changed = ignore ? ignoredPairs_.insert(key).second : ignoredPairs_.erase(key) > 0;
    if (!changed) return;
    const_cast<Collider*>(a)->refilter_ = true;
    anyDirty_ = true;
}

bool PhysicsWorld::GetIgnoreCollision(const Collider* a, const Collider* b) const {
    return a && b && ignoredPairs_.count(std::minmax(a->id_, b->id_)) > 0;
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a > 31 || b < 0 || b > 31) {
        log::Error("IgnoreLayerCollision: layers {} and {} must be 0..31", a, b);
        return;
    }
    uint32_t before = layerMatrix_[a];
    if (ignore) {
        layerMatrix_[a] &= ~(1u << b);
        layerMatrix_[b] &= ~(1u << a);
    } else {
        layerMatrix_[a] |= 1u << b;
        layerMatrix_[b] |= 1u << a;
    }
    if (layerMatrix_[a] == before) return;
    for (Collider* c : colliders_) {
        int l = LayerOf(c);
        if (l == a || l == b) c->refilter_ = true;
    }
    anyDirty_ = true;
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
    if (a < 0 || a > 31 || b < 0 || b > 31) return false;
    return ((layerMatrix_[a] >> b) & 1u) == 0;
}

bool PhysicsWorld::MayCollide(const Collider* a, const Collider* b) const {
    int la = LayerOf(a), lb = LayerOf(b);
    if (((layerMatrix_[la] >> lb) & 1u) == 0) return false;
    return ignoredPairs_.empty() || ignoredPairs_.count(std::minmax(a->id_, b->id_)) == 0;
}

Rigidbody* PhysicsWorld::BodyOf(const btCollisionObject* o) const {
    if (o->getUserIndex() == kBodyTag) return static_cast<Rigidbody*>(o->getUserPointer());
    if (o->getUserIndex() == kColliderTag) return static_cast<Collider*>(o->getUserPointer())->body_;
    return nullptr;
}

bool PhysicsWorld::ObjectsMayPair(const btCollisionObject* o0, const btCollisionObject* o1) const {
    Rigidbody* b0 = BodyOf(o0);
    Rigidbody* b1 = BodyOf(o1);
    if (!b0 && !b1) return false;  // two static colliders
    if (b0 == b1) return false;    // a body's own trigger
    if ((b0 && !b0->detectCollisions_) || (b1 && !b1->detectCollisions_)) return false;
    bool trigger0 = o0->getUserIndex() == kColliderTag && static_cast<Collider*>(o0->getUserPointer())->isTrigger_;
    bool trigger1 = o1->getUserIndex() == kColliderTag && static_cast<Collider*>(o1->getUserPointer())->isTrigger_;
    // Nothing to solve between two bodies that nothing pushes.
    if (!trigger0 && !trigger1 && (!b0 || b0->isKinematic_) && (!b1 || b1->isKinematic_)) return false;
    auto each = [](const btCollisionObject* o, auto&& f) {
        if (o->getUserIndex() == kColliderTag) return f(static_cast<const Collider*>(o->getUserPointer()));
        for (const Collider* c : static_cast<Rigidbody*>(o->getUserPointer())->solids_)
            if (f(c)) return true;
        return false;
    };
    return each(o0, [&](const Collider* c0) { return each(o1, [&](const Collider* c1) { return MayCollide(c0, c1); }); });
}

Vector3 PhysicsWorld::PreStepVelocityOf(const Rigidbody* b) { return b->preStepVelocity_; }

bool PhysicsWorld::ShapesMayCollide(const btCollisionShape* a, const btCollisionShape* b) {
    Collider* c0 = ShapeCollider(a);
    Collider* c1 = ShapeCollider(b);
    if (!c0 || !c1 || !c0->world_) return true;
    return c0->world_->MayCollide(c0, c1);
}

// -------------------------------------------------------------------------------------------
// Stepping

void PhysicsWorld::Step(float dt) {
    Flush();
    SyncFromTransforms(dt);
    for (Joint* j : joints_)
        if (j->constraint_) j->BeforeStep(dt);
    for (Rigidbody* b : bodies_) {
        if (!b->inWorld_ || b->isKinematic_) continue;
        btRigidBody* body = b->body_.get();
        body->setLinearVelocity(body->getLinearVelocity() * std::max(0.0f, 1.0f - b->drag_ * dt));
        body->setAngularVelocity(body->getAngularVelocity() * std::max(0.0f, 1.0f - b->angularDrag_ * dt));
        b->preStepVelocity_ = FromBt(body->getLinearVelocity());
    }
    stepping_ = true;
    world_->stepSimulation(dt, 0, dt);
    stepping_ = false;
    WriteBack();
    CollectAndSendEvents();
}

void PhysicsWorld::SyncFromTransforms(float dt) {
    bool rebuilt = false;
    for (Rigidbody* b : bodies_) {
        if (!b->inWorld_) continue;
        Transform* tr = b->transform();
        uint64_t chain = ChainVersion(tr);
        if (chain != b->chainVersion_) {
            b->depth_ = Depth(tr);
            if (tr->lossyScale() != b->builtScale_) {
                b->dirty_ = rebuilt = true;
            } else if (b->isKinematic_) {
                // Bullet derives the kinematic velocity from this move over the step.
                b->body_->setWorldTransform(ToBt(WorldPose(tr) * b->localFrame_));
                b->chainVersion_ = chain;
                PlaceAttachedTriggers(b);
            } else {
                Teleport(b);
                b->chainVersion_ = chain;
            }
        }
        // Parts moved within the body (an animated child, say): moved in place, the mass as it was.
        bool partsMoved = false;
        for (Collider* c : b->solids_) {
            uint64_t rel = ChainVersion(c->transform(), tr);
            if (rel == c->chainVersion_) continue;
            if (c->transform()->lossyScale() != c->builtScale_ || !b->compound_) {
                b->dirty_ = rebuilt = true;
                continue;
            }
            c->chainVersion_ = rel;
            c->localInBody_ = LocalInBody(c, tr);
            b->compound_->updateChildTransform(c->childIndex_, ToBt(b->localFrame_.Inverse() * c->localInBody_), false);
            partsMoved = true;
        }
        if (partsMoved) {
            b->compound_->recalculateLocalAabb();
            world_->updateSingleAabb(b->body_.get());
        }
        bool triggersMoved = false;
        for (Collider* c : b->triggers_) {
            uint64_t rel = ChainVersion(c->transform(), tr);
            if (rel == c->chainVersion_) continue;
            if (c->transform()->lossyScale() != c->builtScale_) {
                c->dirty_ = rebuilt = true;
                continue;
            }
            c->chainVersion_ = rel;
            c->localInBody_ = LocalInBody(c, tr);
            triggersMoved = true;
        }
        if (triggersMoved) PlaceAttachedTriggers(b);
    }
    for (Collider* c : colliders_) {
        if (LayerOf(c) != c->builtLayer_) {
            c->builtLayer_ = LayerOf(c);
            c->refilter_ = rebuilt = true;
        }
        if (c->body_ || !c->inWorld_) continue;
        Transform* ct = c->transform();
        uint64_t chain = ChainVersion(ct);
        if (chain == c->chainVersion_) continue;
        if (ct->lossyScale() != c->builtScale_) {
            c->dirty_ = rebuilt = true;
            continue;
        }
        c->chainVersion_ = chain;
        Pose shapeWorld = WorldPose(ct) * Pose{Vector3::Scale(c->center(), ct->lossyScale()), {}};
        c->object_->setWorldTransform(ToBt(shapeWorld));
        world_->updateSingleAabb(c->object_.get());
    }
    if (rebuilt) {
        anyDirty_ = true;
        Flush();
    }
    (void)dt;
}

void PhysicsWorld::Teleport(Rigidbody* b) {
    btTransform pose = ToBt(WorldPose(b->transform()) * b->localFrame_);
    b->body_->setWorldTransform(pose);
    b->body_->setInterpolationWorldTransform(pose);
    world_->updateSingleAabb(b->body_.get());
    PlaceAttachedTriggers(b);
}

void PhysicsWorld::PlaceAttachedTriggers(Rigidbody* b) {
    if (b->triggers_.empty()) return;
    Pose objectPose = FromBt(b->body_->getWorldTransform()) * b->localFrame_.Inverse();
    for (Collider* c : b->triggers_)
        if (c->object_) c->object_->setWorldTransform(ToBt(objectPose * c->localInBody_));
}

void PhysicsWorld::WriteBack() {
    // Parents before children, so that a child body's world pose is written last.
    std::vector<Rigidbody*> order;
    order.reserve(bodies_.size());
    for (Rigidbody* b : bodies_)
        if (b->inWorld_ && !b->isKinematic_) order.push_back(b);
    std::stable_sort(order.begin(), order.end(), [](const Rigidbody* a, const Rigidbody* b) { return a->depth_ < b->depth_; });
    for (Rigidbody* b : order) {
        Pose pose = FromBt(b->body_->getWorldTransform()) * b->localFrame_.Inverse();
        b->transform()->SetPositionAndRotation(pose.position, pose.rotation);
    }
    for (Rigidbody* b : bodies_) {
        if (!b->inWorld_) continue;
        PlaceAttachedTriggers(b);
        b->chainVersion_ = ChainVersion(b->transform());
    }
}

// -------------------------------------------------------------------------------------------
// Events

Collider* PhysicsWorld::ColliderOf(const btCollisionObject* o, int childIndex) const {
    if (o->getUserIndex() == kColliderTag) return static_cast<Collider*>(o->getUserPointer());
    if (o->getUserIndex() != kBodyTag) return nullptr;
    auto* b = static_cast<Rigidbody*>(o->getUserPointer());
    if (b->solids_.empty()) return nullptr;
    if (!b->compound_) return b->solids_.front();
    if (childIndex < 0 || childIndex >= static_cast<int>(b->solids_.size())) return nullptr;
    return b->solids_[static_cast<size_t>(childIndex)];
}

void PhysicsWorld::DropPairsOf(const Collider* c) {
    std::erase_if(contacts_, [id = c->id_](const PairKey& k) { return k.a == id || k.b == id; });
}

namespace {

struct Touch {
    uint64_t a, b;
    bool trigger;
    Collider* ca;
    Collider* cb;
};

// Everything on the collider's object and, when the body sits elsewhere, on the body's object.
template <class F>
void ForReceivers(Collider* self, F&& f) {
    GameObject* own = self->gameObject();
    Rigidbody* body = self->currentBody();
    GameObject* bodyObject = body ? body->gameObject() : nullptr;
    for (GameObject* go : {own, bodyObject == own ? nullptr : bodyObject}) {
        if (!go) continue;
        for (Component* c : go->GetComponents<Component>()) {
            Handle<Component> h(c);
            if (h && c->isActiveAndEnabled()) f(c);
        }
    }
}

Collision MakeCollision(Collider* self, Collider* other, bool enter) {
    Collision col;
    col.collider = other;
    col.rigidbody = other->currentBody();
    col.gameObject = other->gameObject();
    col.transform = other->transform();
    Rigidbody* mine = self->currentBody();
    // A contact that begins is reported with the speeds of before the step that resolved it.
    auto speed = [enter](Rigidbody* b) { return b ? (enter ? PhysicsWorld::PreStepVelocityOf(b) : b->velocity()) : Vector3{}; };
    col.relativeVelocity = speed(mine) - speed(col.rigidbody);
    return col;
}

}  // namespace

void PhysicsWorld::CollectAndSendEvents() {
    std::vector<Touch> now;
    int manifolds = dispatcher_->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        int n = m->getNumContacts();
        if (n == 0) continue;
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        bool trigger = (o0->getCollisionFlags() | o1->getCollisionFlags()) & btCollisionObject::CF_NO_CONTACT_RESPONSE;
        for (int p = 0; p < n; ++p) {
            const btManifoldPoint& pt = m->getContactPoint(p);
            if (trigger && pt.getDistance() >= 0) continue;  // a trigger counts real overlap only
            Collider* c0 = ColliderOf(o0, pt.m_index0);
            Collider* c1 = ColliderOf(o1, pt.m_index1);
            if (!c0 || !c1 || c0 == c1) continue;
            if (c0->id_ > c1->id_) std::swap(c0, c1);
            now.push_back({c0->id_, c1->id_, trigger, c0, c1});
        }
    }
    auto less = [](const Touch& x, const Touch& y) { return std::tie(x.a, x.b, x.trigger) < std::tie(y.a, y.b, y.trigger); };
    auto same = [](const Touch& x, const Touch& y) { return x.a == y.a && x.b == y.b && x.trigger == y.trigger; };
    std::sort(now.begin(), now.end(), less);
    now.erase(std::unique(now.begin(), now.end(), same), now.end());

    // The previous pairs, with their colliders (still registered: removal drops their pairs).
    struct Event {
        Handle<Collider> a, b;
        bool trigger, enter;
    };
    std::vector<Event> events;
    std::vector<PairKey> next;
    next.reserve(now.size());
    size_t i = 0, k = 0;
    std::vector<PairKey>& prev = contacts_;
    // Exits first: a collider that moves from one volume into another leaves before it arrives.
    std::vector<Event> enters;
    while (i < prev.size() || k < now.size()) {
        PairKey nk = k < now.size() ? PairKey{now[k].a, now[k].b, now[k].trigger} : PairKey{~0ull, ~0ull, true};
        if (i < prev.size() && (k >= now.size() || prev[i] < nk)) {
            Collider* a = nullptr;
            Collider* b = nullptr;
            for (Collider* c : colliders_) {
                if (c->id_ == prev[i].a) a = c;
                if (c->id_ == prev[i].b) b = c;
            }
            if (a && b) events.push_back({a, b, prev[i].trigger, false});
            ++i;
        } else if (i < prev.size() && prev[i] == nk) {
            next.push_back(nk);
            ++i;
            ++k;
        } else {
            enters.push_back({now[k].ca, now[k].cb, now[k].trigger, true});
            next.push_back(nk);
            ++k;
        }
    }
    contacts_ = std::move(next);
    events.insert(events.end(), enters.begin(), enters.end());
    if (events.empty()) return;

    // Contact points of the collisions that begin now.
    std::vector<std::pair<size_t, ContactPoint>> points;
    bool anyCollisionEnter = std::any_of(events.begin(), events.end(), [](const Event& e) { return e.enter && !e.trigger; });
    if (anyCollisionEnter) {
        for (int m = 0; m < manifolds; ++m) {
            btPersistentManifold* man = dispatcher_->getManifoldByIndexInternal(m);
            for (int p = 0; p < man->getNumContacts(); ++p) {
                const btManifoldPoint& pt = man->getContactPoint(p);
                Collider* c0 = ColliderOf(man->getBody0(), pt.m_index0);
                Collider* c1 = ColliderOf(man->getBody1(), pt.m_index1);
                for (size_t e = 0; e < events.size(); ++e) {
                    if (!events[e].enter || events[e].trigger) continue;
                    Collider* ea = events[e].a.get();
                    Collider* eb = events[e].b.get();
                    if ((c0 == ea && c1 == eb) || (c0 == eb && c1 == ea)) {
                        // Bullet's normal points from body 1 toward body 0; store it as seen by a.
                        Vector3 normal = FromBt(pt.m_normalWorldOnB);
                        if (c0 != ea) normal = -normal;
                        points.push_back({e, ContactPoint{FromBt(pt.getPositionWorldOnB()), normal, pt.getDistance(), ea, eb}});
                    }
                }
            }
        }
    }

    sending_ = true;
    for (size_t e = 0; e < events.size(); ++e) {
        const Event& ev = events[e];
        for (int side = 0; side < 2; ++side) {
            Collider* self = side == 0 ? ev.a.get() : ev.b.get();
            Collider* other = side == 0 ? ev.b.get() : ev.a.get();
            if (!self || !other || !self->registered_ || !other->registered_) break;
            if (ev.trigger) {
                Handle<Collider> otherHandle(other);
                ForReceivers(self, [&](Component* c) {
                    if (!otherHandle) return;
                    if (ev.enter) c->OnTriggerEnter(other);
                    else c->OnTriggerExit(other);
                });
            } else {
                Collision col = MakeCollision(self, other, ev.enter);
                for (auto& [index, point] : points) {
                    if (index != e) continue;
                    ContactPoint cp = point;
                    if (side == 1) {
                        cp.normal = -cp.normal;
                        std::swap(cp.thisCollider, cp.otherCollider);
                    }
                    col.contacts.push_back(cp);
                }
                Handle<Collider> otherHandle(other);
                ForReceivers(self, [&](Component* c) {
                    if (!otherHandle) return;
                    if (ev.enter) c->OnCollisionEnter(col);
                    else c->OnCollisionExit(col);
                });
            }
        }
    }
    sending_ = false;
}

// -------------------------------------------------------------------------------------------
// Rays

namespace {

struct RayCallback : btCollisionWorld::ClosestRayResultCallback {
    RayCallback(const btVector3& from, const btVector3& to, const RayFilter& f, std::function<Collider*(const btCollisionObject*, int)> find)
        : ClosestRayResultCallback(from, to), filter(f), colliderOf(std::move(find)) {}

    bool Accept(const Collider* c) const {
        if (!c) return false;
        if (c->isTrigger() && !filter.hitTriggers) return false;
        if (((filter.layerMask >> LayerOf(c)) & 1) == 0) return false;
        return std::find(filter.ignore.begin(), filter.ignore.end(), c) == filter.ignore.end();
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (o->getUserIndex() == kColliderTag) return Accept(static_cast<const Collider*>(o->getUserPointer()));
        if (o->getUserIndex() != kBodyTag) return false;
        for (const Collider* c : static_cast<Rigidbody*>(o->getUserPointer())->solidColliders())
            if (Accept(c)) return true;
        return false;
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = colliderOf(r.m_collisionObject, child);
        if (!Accept(c)) return m_closestHitFraction;
        hitCollider = c;
        return ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
    }

    const RayFilter& filter;
    std::function<Collider*(const btCollisionObject*, int)> colliderOf;
    Collider* hitCollider = nullptr;
};

}  // namespace

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, const RayFilter& filter,
                           RaycastHit* hit) {
    Flush();
    float length = direction.magnitude();
    if (!(length > 1e-8f) || !std::isfinite(length) || !(maxDistance > 0)) return false;
    constexpr float kLongestRay = 1e5f;
    float distance = std::min(maxDistance, kLongestRay);
    Vector3 dir = direction / length;
    btVector3 from = ToBt(origin), to = ToBt(origin + dir * distance);
    RayCallback cb(from, to, filter, [this](const btCollisionObject* o, int child) { return ColliderOf(o, child); });
    world_->rayTest(from, to, cb);
    if (!cb.hasHit() || !cb.hitCollider) return false;
    if (hit) {
        hit->point = FromBt(cb.m_hitPointWorld);
        hit->normal = FromBt(cb.m_hitNormalWorld).normalized();
        hit->distance = cb.m_closestHitFraction * distance;
        hit->collider = cb.hitCollider;
    }
    return true;
}

}  // namespace engine::physics
