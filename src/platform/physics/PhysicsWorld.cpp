/*
 * Mirrors the registered bodies, colliders and joints into a Bullet world. Adding a component or
 * marking one dirty mostly sets flags, and Flush does the building in a fixed order: attach
 * colliders to bodies, build bodies, build the remaining colliders, pair objects anew, then build
 * joints. Solid colliders become parts of their body's shape, while triggers and colliders without
 * a body get a collision object of their own. A Bullet body sits at its centre-of-mass frame, not
 * at the object's origin, so poses pass through localFrame_ both ways. Each change of that frame
 * raises frameRevision_, by which Flush finds joints built on an old one.
 */
#include "physics/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>

#include "core/Log.h"
#include "physics/Joint.h"
#include "physics/WorldInternals.h"

namespace engine::physics {

using namespace bt;
using namespace internal;

// A collider's shape frame relative to its body's object.
Pose PhysicsWorld::LocalInBody(const Collider* c, const Transform* bodyObject) {
    const Transform* ct = c->transform();
    // The offset takes the signed scale, so a mirrored object flips it: centre (1,0,0) at scale
    // (-2,1,1) lands at (-2,0,0) before the object's rotation and position apply.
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
    // The world keeps plain pointers to these four, so they must outlive it; the destructor resets
    // it explicitly.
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
    // These three callbacks are Bullet globals, shared by every world in the process rather than
    // owned by this one.
    gCompoundChildShapePairCallback = &PhysicsWorld::ShapesMayCollide;
    gCompoundCompoundChildShapePairCallback = &PhysicsWorld::ShapesMayCollide;
    gContactAddedCallback = &OnContactAdded;
}

PhysicsWorld::~PhysicsWorld() {
    life_.reset();
    // Detach every component so that their Bullet objects can go after the world.
    for (Joint* j : joints_) {
        // Constraints leave while the bodies they link are still in place. The loops only unlink
        // components and never erase from the lists, so iterating stays valid.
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
    // Goes while the dispatcher, broadphase and solver it points to still exist.
    world_.reset();
}

void PhysicsWorld::SetGravity(const Vector3& g) {
    gravity_ = g;
    world_->setGravity(ToBt(g));
    // Bullet's setGravity writes the vector into the bodies themselves, so each body's own flags
    // are applied again on top.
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
    // Colliders registered earlier may now belong to this body, so the attachments are worked out
    // again. Nothing enters Bullet before the next Flush.
    structureDirty_ = true;
}

void PhysicsWorld::Remove(Rigidbody* b) {
    if (!b->registered_) return;
    std::erase(bodies_, b);
    std::erase(shownBodies_, b);
    std::erase(inStep_, b);
    b->stepped_ = false;
    b->registered_ = false;
    // A joint is cut if the body is at either end, before the body leaves the world. It stays in
    // joints_, so Flush keeps trying to build it again.
    for (Joint* j : joints_)
        if (j->ownBody_ == b || j->otherBody_ == b) DestroyJoint(j);
    RemoveBodyFromWorld(b);
    DetachColliders(b);
    structureDirty_ = true;
}

void PhysicsWorld::DetachColliders(Rigidbody* b) {
    // Only triggers have an object of their own in the world; solids exist there just as part of
    // the body's shape.
    for (Collider* c : b->triggers_) RemoveColliderObject(c);
    for (auto* list : {&b->solids_, &b->triggers_})
        for (Collider* c : *list) {
            c->body_ = nullptr;
            c->childIndex_ = -1;
            // With body_ already null, ResolveAttachments may see no change for a collider that
            // ends up without a body; this flag is what still gets it built as a static one.
            c->dirty_ = true;
        }
    b->solids_.clear();
    b->triggers_.clear();
    // The body may still point at the compound or at a collider's shape, so it gets the shared
    // empty shape before the compound is freed.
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
    // The id can stand on either side of a pair, so both are tested.
    std::erase_if(ignoredPairs_, [id = c->id_](const auto& p) { return p.first == id || p.second == id; });
}

void PhysicsWorld::Add(Joint* j) {
    if (j->registered_) return;
    j->world_ = this;
    j->worldLife_ = life_;
    j->registered_ = true;
    joints_.push_back(j);
    // A joint never alters which body a collider belongs to, so structureDirty_ is left alone.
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
    // An attached solid is rebuilt through its body, as BuildCollider runs only for triggers and
    // colliders without a body.
    if (c->body_ && !c->attachedAsTrigger_) c->body_->dirty_ = true;
    else c->dirty_ = true;
    anyDirty_ = true;
}

void PhysicsWorld::MarkDirty(Joint* j) {
    // Dropping the constraint is enough, since Flush builds any joint that lacks one. framesSet_
    // is not touched here, so frames already taken are used again.
    DestroyJoint(j);
    anyDirty_ = true;
}

void PhysicsWorld::MarkFilterDirty(Rigidbody* b) {
    b->refilter_ = true;
    // Triggers have their own broadphase pairs; the solids are covered by the body's.
    for (Collider* c : b->triggers_) c->refilter_ = true;
    anyDirty_ = true;
}

void PhysicsWorld::BodyFlagsChanged(Rigidbody* b) {
    // The kinematic flag and mass are handed to Bullet in BuildBody, so a change needs a rebuild.
    b->dirty_ = true;
    anyDirty_ = true;
}

// -------------------------------------------------------------------------------------------
// Building

void PhysicsWorld::Flush() {
    // Objects must not come or go in the middle of a step. The flags stay set, so the next Flush
    // outside the step does the work.
    if (stepping_) return;
    if (structureDirty_ || anyDirty_) {
        // Must come first: it marks the bodies and colliders that the loops below look for.
        if (structureDirty_) ResolveAttachments();
        structureDirty_ = anyDirty_ = false;
        // Bodies go before colliders because BuildBody marks its triggers dirty and BuildCollider
        // reads the body's new frame.
        for (Rigidbody* b : bodies_)
            if (b->dirty_) BuildBody(b);
        for (Collider* c : colliders_)
            if (c->dirty_ && (!c->body_ || c->attachedAsTrigger_)) BuildCollider(c);
        ProcessRefilters();
    }
    // Runs even when nothing is dirty, so a joint waiting for its body is retried on each flush.
    for (Joint* j : joints_) {
        // The constraint holds frames relative to the centre of mass. If it was built at revision
        // 3 and the body is now at 4, it is dropped and built anew just below.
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
            // The search starts at the collider's own object and climbs, so the nearest registered
            // body of this world wins. Without one, or if the collider can't be dynamic, it ends
            // up static.
            for (Transform* t = c->transform(); t && !next; t = t->parent())
                if (auto* rb = t->gameObject()->GetComponent<Rigidbody>(); rb && rb->registered_ && rb->world_ == this) next = rb;
        }
        // attachedAsTrigger_ is how the collider is attached now and isTrigger_ how it should be;
        // a difference forces a new attachment even under the same body.
        if (next == c->body_ && c->attachedAsTrigger_ == c->isTrigger_) continue;
        if (Rigidbody* old = c->body_) {
            if (c->attachedAsTrigger_) {
                std::erase(old->triggers_, c);
                RemoveColliderObject(c);
            } else {
                std::erase(old->solids_, c);
                // The old body's shape still refers to this collider's, so the body stays out
                // until BuildBody makes a shape without it.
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
                // The gaining body is out only until the same Flush rebuilds it with the new part.
                RemoveBodyFromWorld(next);
                next->dirty_ = true;
            }
        }
    }
    structureDirty_ = false;
}

void PhysicsWorld::BuildBody(Rigidbody* b) {
    b->dirty_ = false;
    // Shape, mass and pose all change below, so the body is out of the world meanwhile; InsertBody
    // puts it back at the end.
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
        // Shapes are sized by the absolute scale; a mirroring sign only affects the centre offset
        // in LocalInBody.
        Vector3 scale = Abs(ct->lossyScale());
        c->localInBody_ = LocalInBody(c, tr);
        c->shape_ = c->CreateShape(scale);
        SetShapeOwner(c->shape_.get(), c);
        c->builtScale_ = ct->lossyScale();
        c->builtLayer_ = LayerOf(c);
        c->chainVersion_ = ChainVersion(ct, tr);
        c->dirty_ = false;
        // A negative volume counts as zero, which gives the part no mass but keeps it in the
        // shape.
        float v = std::max(c->Volume(scale), 0.0f);
        volumes.push_back(v);
        totalVolume += v;
        weighted += c->localInBody_.position * v;
    }
    // Volume stands in for mass, as if density were even: volumes 1 at x=0 and 3 at x=4 put the
    // centre at 12/4 = 3. With no volume it falls back to the object's origin.
    Vector3 autoCom = totalVolume > 0 ? weighted / totalVolume : Vector3{};
    b->autoCenterOfMass_ = autoCom;

    // Inertia per unit mass about the centre, from each part's own and its offset.
    btMatrix3x3 inertia(0, 0, 0, 0, 0, 0, 0, 0, 0);
    Vector3 com = b->customCenterOfMass_ ? *b->customCenterOfMass_ : autoCom;
    if (totalVolume > 0) {
        for (size_t i = 0; i < b->solids_.size(); ++i) {
            Collider* c = b->solids_[i];
            // Shares add up to 1, so the result is for a body of mass 1: volumes 1 and 3 give 0.25
            // and 0.75.
            float share = volumes[i] / totalVolume;
            if (share <= 0) continue;
            btVector3 local;
            c->shape_->calculateLocalInertia(share, local);
            btMatrix3x3 r(ToBt(c->localInBody_.rotation));
            // Turns the part's diagonal inertia from its own axes into the object's: R * diag *
            // R^T.
            btMatrix3x3 own = r.scaled(local) * r.transpose();
            // Measured from the automatic centre, so a custom centre of mass leaves the inertia as
            // it is.
            btVector3 d = ToBt(c->localInBody_.position - autoCom);
            // Parallel axis theorem, for unit mass: d = (2,0,0) gives diag(0,4,4), and a share of
            // 0.25 then adds 1 about y and about z.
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
        // Bullet takes inertia only as a diagonal, so the body is turned to its principal axes.
        // Afterwards rot holds those axes and inertia the values along them.
        inertia.diagonalize(rot, btScalar(1e-7), 32);
        btQuaternion q;
        rot.getRotation(q);
        principal = FromBt(q).normalized();
        // Bullet reads a zero entry as infinite inertia, which would lock that axis, hence the
        // small floor.
        diagonal = {std::max(inertia[0][0], 1e-6f), std::max(inertia[1][1], 1e-6f), std::max(inertia[2][2], 1e-6f)};
    }
    // Stored per unit mass and multiplied by the mass again below: a custom 6 at mass 2 is kept as
    // 3 and reaches Bullet as 6.
    b->unitInertia_ = b->customInertia_ ? *b->customInertia_ / b->mass_ : diagonal;
    // The Bullet body's frame within the object. Body pose = object pose * localFrame_, and object
    // pose = body pose * its inverse.
    b->localFrame_ = Pose{com, principal};
    ++b->frameRevision_;

    // Shape: one collider sitting on the centre of mass is used as it is; otherwise a compound.
    btCollisionShape* shape = emptyShape_.get();
    b->compound_.reset();
    // The frames must agree in rotation as well as position, since a shape used directly has no
    // offset of its own.
    if (b->solids_.size() == 1 && SamePose(b->solids_[0]->localInBody_, b->localFrame_)) {
        shape = b->solids_[0]->shape_.get();
        b->solids_[0]->childIndex_ = -1;
    } else if (!b->solids_.empty()) {
        b->compound_ = std::make_unique<btCompoundShape>(true, static_cast<int>(b->solids_.size()));
        Pose toFrame = b->localFrame_.Inverse();
        for (size_t i = 0; i < b->solids_.size(); ++i) {
            Collider* c = b->solids_[i];
            // Children go in the order of solids_, so child i is solids_[i]; CenterOfMassChanged
            // relies on this.
            b->compound_->addChildShape(ToBt(toFrame * c->localInBody_), c->shape_.get());
            c->childIndex_ = static_cast<int>(i);
        }
        shape = b->compound_.get();
    }
    btRigidBody* body = b->body_.get();
    body->setCollisionShape(shape);
    // The old kinematic bit is cleared first, so a body that turns dynamic again doesn't keep it.
    int flags = body->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (b->isKinematic_) {
        body->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        // Zero mass makes the body immovable to the solver; leftover velocities are cleared as
        // well.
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
    // Bullet derives a kinematic body's velocity from the gap between the two transforms, so a
    // stale one here would look like a sudden move.
    body->setInterpolationWorldTransform(pose);
    // The world-space inertia depends on the mass and rotation just set, so it comes after both.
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
    // The object is made once and reused by later builds; only its shape, flags and pose are
    // renewed.
    if (!c->object_) {
        c->object_ = std::make_unique<btCollisionObject>();
        c->object_->setUserPointer(c);
        c->object_->setUserIndex(kColliderTag);
    }
    btCollisionObject* o = c->object_.get();
    o->setCollisionShape(c->shape_.get());
    o->setFriction(c->friction_);
    o->setRestitution(c->bounciness_);
    // Bullet calls the global contact-added callback only where one of the two objects has this
    // flag.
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
        // A body in the world is placed by its Bullet pose, brought back from the centre of mass
        // to the object; otherwise the Transform decides.
        Pose objectPose = b->inWorld_ ? FromBt(b->body_->getWorldTransform()) * b->localFrame_.Inverse() : WorldPose(bt);
        o->setWorldTransform(ToBt(objectPose * c->localInBody_));
    } else {
        c->chainVersion_ = ChainVersion(ct);
        o->setCollisionFlags(flags | btCollisionObject::CF_STATIC_OBJECT);
        // A sleeping object's bounds aren't refreshed by the step, as the constructor turned
        // forced updates off.
        o->forceActivationState(ISLAND_SLEEPING);
        o->setWorldTransform(ToBt(shapeWorld));
    }
    // A compound without children has nothing to hit, so its object stays out of the world.
    if (c->shape_->isCompound() && static_cast<btCompoundShape*>(c->shape_.get())->getNumChildShapes() == 0) return;
    InsertColliderObject(c);
}

void PhysicsWorld::InsertBody(Rigidbody* b) {
    if (b->inWorld_) return;
    // With all bits set, group and mask exclude nothing, and the choice of pairs is left to the
    // overlap filter.
    world_->addRigidBody(b->body_.get(), -1, -1);
    // Bodies never fall asleep. Reinsert has to repeat this and ApplyFlags, as adding a body
    // writes the world's gravity into it.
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
        // Keeps a static collider asleep and a carried trigger awake across the round trip.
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
        // A solid passes the request to its body, so this loop must run before the one over
        // bodies. Five solids asking still reinsert the body once.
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
        // The joint is tried again on each flush, so this keeps the warning to one until a build
        // succeeds.
        j->warned_ = true;
        return;
    }
    Rigidbody* other = j->connected_.get();
    // hasConnected_ tells a lost body from none at all; a joint that never had one is fixed to the
    // world.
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
    // A passing state and no mistake in the setup, so there is no warning; a later flush tries
    // again.
    if (!own->inWorld_ || (other && (!other->registered_ || !other->inWorld_))) return;

    // Taken only once. Later rebuilds reuse the frames, or the rest pose would shift to wherever
    // the bodies had moved by then.
    if (!j->framesSet_) {
        // The present poses are the joint's rest.
        Transform* ot = own->transform();
        Vector3 anchor = Vector3::Scale(j->anchor_, ot->lossyScale());
        j->frameA_ = Pose{anchor, Basis(j->axis_, j->secondaryAxis())};
        Pose world = WorldPose(ot) * j->frameA_;
        if (other) {
            Transform* ct = other->transform();
            // The same point and axes seen from the other body, which makes the present pose the
            // one without error.
            j->frameB_ = WorldPose(ct).Inverse() * world;
            Vector3 s = ct->lossyScale();
            // Anchors are stored unscaled: a frame position of 3 at scale 1.5 gives 2. A scale
            // near zero leaves the value undivided.
            auto safe = [](float a, float b) { return std::fabs(b) > 1e-9f ? a / b : a; };
            if (j->autoConfigure_)
                j->connectedAnchor_ = {safe(j->frameB_.position.x, s.x), safe(j->frameB_.position.y, s.y),
                                       safe(j->frameB_.position.z, s.z)};
            else
                j->frameB_.position = Vector3::Scale(j->connectedAnchor_, s);
        } else {
            // With no other body, frame B is in world space, matching Bullet's fixed body at the
            // origin.
            j->frameB_ = world;
            if (j->autoConfigure_) j->connectedAnchor_ = world.position;
            else j->frameB_.position = j->connectedAnchor_;
        }
        j->framesSet_ = true;
    }
    // From object space to the body's centre-of-mass frame: an anchor at y=1 with the centre at
    // y=0.5 and no turn becomes y=0.5.
    btTransform frameA = ToBt(own->localFrame_.Inverse() * j->frameA_);
    btTransform frameB = ToBt(other ? other->localFrame_.Inverse() * j->frameB_ : j->frameB_);
    btRigidBody& bodyB = other ? *other->body_ : btTypedConstraint::getFixedBody();
    j->constraint_ = j->CreateConstraint(*own->body_, bodyB, frameA, frameB);
    j->ownBody_ = own;
    j->otherBody_ = other;
    j->revisionA_ = own->frameRevision_;
    j->revisionB_ = other ? other->frameRevision_ : 0;
    j->warned_ = false;
    // This constraint type keeps its own error factor for each of its six axes, so the solver's
    // setting alone isn't enough.
    if (j->constraint_->getConstraintType() == D6_SPRING_2_CONSTRAINT_TYPE)
        for (int axis = 0; axis < 6; ++axis) j->constraint_->setParam(BT_CONSTRAINT_STOP_ERP, kJointErp, axis);
    // The second argument turns off collisions between the linked bodies, hence the negation.
    world_->addConstraint(j->constraint_.get(), !j->enableCollision_);
    j->ApplySettings();
}

void PhysicsWorld::DestroyJoint(Joint* j) {
    if (!j->constraint_) return;
    // Must leave the world before it is freed, as the world holds a plain pointer to it.
    world_->removeConstraint(j->constraint_.get());
    j->constraint_.reset();
    j->ownBody_ = nullptr;
    j->otherBody_ = nullptr;
}

// -------------------------------------------------------------------------------------------
// Centre of mass

void PhysicsWorld::CenterOfMassChanged(Rigidbody* b, const Vector3& oldWorldCom) {
    // Where the body can't be changed in place, it is left to a full rebuild in a later Flush, and
    // the velocity isn't adjusted.
    if (stepping_ || !b->inWorld_ || b->dirty_) {
        MarkDirty(b);
        return;
    }
    btRigidBody* body = b->body_.get();
    // Worked out with the old frame, so that the object stays put while its centre moves.
    Pose objectPose = FromBt(body->getWorldTransform()) * b->localFrame_.Inverse();
    // The rotation is kept, so the principal axes and the inertia remain valid.
    Pose frame{b->customCenterOfMass_ ? *b->customCenterOfMass_ : b->autoCenterOfMass_, b->localFrame_.rotation};
    if (b->compound_) {
        // Move the parts within the body instead of rebuilding it, so contacts carry on.
        Pose toFrame = frame.Inverse();
        for (size_t i = 0; i < b->solids_.size(); ++i)
            b->compound_->updateChildTransform(static_cast<int>(i), ToBt(toFrame * b->solids_[i]->localInBody_), false);
        // The updates above skip the bounds, which are computed once here for all the children.
        b->compound_->recalculateLocalAabb();
        b->localFrame_ = frame;
        // Has Flush rebuild the joints, whose frames are relative to the old centre.
        ++b->frameRevision_;
        body->setCenterOfMassTransform(ToBt(objectPose * frame));
        world_->updateSingleAabb(body);
    } else {
        // BuildBody starts from the Transform, so the Bullet pose is written there first.
        b->transform()->SetPositionAndRotation(objectPose.position, objectPose.rotation);
        BuildBody(b);
    }
    // The new centre moves with the old one's velocity plus the turn about it.
    btVector3 shift = body->getCenterOfMassPosition() - ToBt(oldWorldCom);
    // Spinning at 2 rad/s about z, a centre moved by (1,0,0) gains (0,2,0), so the body's motion
    // as a whole is unchanged.
    body->setLinearVelocity(body->getLinearVelocity() + body->getAngularVelocity().cross(shift));
}

}  // namespace engine::physics
