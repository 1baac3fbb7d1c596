// The fixed step of the physics world, and the trigger and collision events after it.
#include "physics/PhysicsWorld.h"

#include <tuple>

#include "core/Log.h"
#include "physics/Joint.h"
#include "physics/WorldInternals.h"

namespace engine::physics {

using namespace bt;
using namespace internal;

// -------------------------------------------------------------------------------------------
// Stepping

void PhysicsWorld::Step(float dt) {
    // The order matters: pending changes and moved transforms must reach Bullet before the
    // simulation, and the results must be back in the transforms before the events, so that
    // callbacks see the poses after the step.
    Flush();
    SyncFromTransforms();
    for (Joint* j : joints_)
        if (j->constraint_) j->BeforeStep(dt);
    for (Rigidbody* b : bodies_) {
        b->stepped_ = false;
        if (!b->inWorld_ || b->isKinematic_) continue;
        btRigidBody* body = b->body_.get();
        // Bullet's transform is the object's pose times localFrame_; the inverse gives back the
        // object's pose. It is the start of the in-between poses shown later.
        b->stepFrom_ = FromBt(body->getWorldTransform()) * b->localFrame_.Inverse();
        // Drag 0.5 with a step of 0.02 keeps 0.99 of the speed. The floor at 0 stops a large drag
        // from turning the velocity round.
        body->setLinearVelocity(body->getLinearVelocity() * std::max(0.0f, 1.0f - b->drag_ * dt));
        body->setAngularVelocity(body->getAngularVelocity() * std::max(0.0f, 1.0f - b->angularDrag_ * dt));
        // Taken before the solver changes the speed, because events for new contacts report the
        // velocity of the approach.
        b->preStepVelocity_ = FromBt(body->getLinearVelocity());
    }
    stepping_ = true;
    // Zero substeps makes Bullet take a single step of exactly dt, with no time carried over to
    // the next call.
    world_->stepSimulation(dt, 0, dt);
    stepping_ = false;
    WriteBack();
    CollectAndSendEvents();
}

void PhysicsWorld::SyncFromTransforms() {
    // A query while the picture's in-between poses are shown sees the stepped ones.
    if (!shownBodies_.empty() || !inStep_.empty()) RestoreSteppedPoses();
    bool rebuilt = false;
    for (Rigidbody* b : bodies_) {
        if (!b->inWorld_) continue;
        Transform* tr = b->transform();
        uint64_t chain = ChainVersion(tr);
        // The chain version also changes when a parent moves, so a body carried by its parent is
        // noticed here.
        if (chain != b->chainVersion_) {
            b->depth_ = Depth(tr);
            // Shapes are built for one scale, so a new scale cannot be handled by moving the body
            // and asks for a rebuild.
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
            // This version is relative to the body's transform, so moving the whole body does not
            // count as moving a part.
            uint64_t rel = ChainVersion(c->transform(), tr);
            if (rel == c->chainVersion_) continue;
            // Without a compound there is no child transform to update, so a moved part also needs
            // a rebuild.
            if (c->transform()->lossyScale() != c->builtScale_ || !b->compound_) {
                b->dirty_ = rebuilt = true;
                continue;
            }
            c->chainVersion_ = rel;
            c->localInBody_ = LocalInBody(c, tr);
            // The false puts off the compound's bounds; they are recalculated once below, after
            // all the children have moved.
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
            // A trigger has its own collision object, so the collider is marked for rebuilding and
            // not the body.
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
        // A new layer needs only new filtering, but rebuilt is set too so that the Flush at the
        // end runs.
        if (LayerOf(c) != c->builtLayer_) {
            c->builtLayer_ = LayerOf(c);
            c->refilter_ = rebuilt = true;
        }
        // Colliders with a body were dealt with above; the ones left stand in the world by
        // themselves.
        if (c->body_ || !c->inWorld_) continue;
        Transform* ct = c->transform();
        uint64_t chain = ChainVersion(ct);
        if (chain == c->chainVersion_) continue;
        if (ct->lossyScale() != c->builtScale_) {
            c->dirty_ = rebuilt = true;
            continue;
        }
        c->chainVersion_ = chain;
        // A pose has no scale, so the centre is scaled by hand: centre (1, 0, 0) under scale (2,
        // 1, 1) lies 2 units along the object's x.
        Pose shapeWorld = WorldPose(ct) * Pose{Vector3::Scale(c->center(), ct->lossyScale()), {}};
        c->object_->setWorldTransform(ToBt(shapeWorld));
        world_->updateSingleAabb(c->object_.get());
    }
    // One Flush after both loops serves everything that was marked in them.
    if (rebuilt) {
        anyDirty_ = true;
        Flush();
    }
}

void PhysicsWorld::Teleport(Rigidbody* b) {
    btTransform pose = ToBt(WorldPose(b->transform()) * b->localFrame_);
    b->body_->setWorldTransform(pose);
    // Bullet works out a kinematic body's velocity from the gap between these two transforms. Here
    // both are set, so the jump is not taken for motion; the kinematic branch of
    // SyncFromTransforms sets only the first for that reason. The body's own velocity is kept.
    b->body_->setInterpolationWorldTransform(pose);
    world_->updateSingleAabb(b->body_.get());
    PlaceAttachedTriggers(b);
}

void PhysicsWorld::PlaceAttachedTriggers(Rigidbody* b) {
    if (b->triggers_.empty()) return;
    // Attached triggers are separate objects that Bullet does not move with the body, so they are
    // placed again from the body's pose whenever it changes.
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
    // In the other order, writing a parent would carry along a child body that had already been
    // placed.
    std::stable_sort(order.begin(), order.end(), [](const Rigidbody* a, const Rigidbody* b) { return a->depth_ < b->depth_; });
    for (Rigidbody* b : order) {
        Pose pose = FromBt(b->body_->getWorldTransform()) * b->localFrame_.Inverse();
        b->transform()->SetPositionAndRotation(pose.position, pose.rotation);
        // ShowInBetweenPoses blends from stepFrom_ to stepTo_, and compares the transform with
        // stepTo_ to notice that other code has moved it.
        b->stepTo_ = pose;
        b->stepped_ = true;
    }
    for (Rigidbody* b : bodies_) {
        if (!b->inWorld_) continue;
        PlaceAttachedTriggers(b);
        // Read in a second loop because writing one transform changes the chains below it. A
        // version taken too early would make the next sync see the physics' own result as a move
        // and teleport the body.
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
    // A body without a compound has one shape, so the child index means nothing there.
    if (!b->compound_) return b->solids_.front();
    // The order of solids_ has to match the compound's children, as the child index is used
    // directly.
    if (childIndex < 0 || childIndex >= static_cast<int>(b->solids_.size())) return nullptr;
    return b->solids_[static_cast<size_t>(childIndex)];
}

void PhysicsWorld::DropPairsOf(const Collider* c) {
    // Pairs removed here no longer count as previous contacts, so they produce no exit event.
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
    // The second entry is null when the body sits on the same object, so no component is called
    // twice.
    for (GameObject* go : {own, bodyObject == own ? nullptr : bodyObject}) {
        if (!go) continue;
        for (Component* c : go->GetComponents<Component>()) {
            // An earlier receiver may have destroyed this component, so the handle is tested
            // before the pointer is used.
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
    // Own velocity minus the other's, with zero for a collider without a body. Moving at 3 along x
    // into a wall gives (3, 0, 0) for the mover and (-3, 0, 0) for the wall.
    col.relativeVelocity = speed(mine) - speed(col.rigidbody);
    return col;
}

}  // namespace

void PhysicsWorld::CollectAndSendEvents() {
    // Compares the pairs touching now with those kept in contacts_ from the last step. Pairs only
    // in the old list become exits, pairs only in the new one enters, and pairs in both send
    // nothing. All events are gathered before the first callback runs.
    std::vector<Touch> now;
    int manifolds = dispatcher_->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        int n = m->getNumContacts();
        if (n == 0) continue;
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        // One trigger is enough to make the whole pair a trigger pair.
        bool trigger = (o0->getCollisionFlags() | o1->getCollisionFlags()) & btCollisionObject::CF_NO_CONTACT_RESPONSE;
        for (int p = 0; p < n; ++p) {
            const btManifoldPoint& pt = m->getContactPoint(p);
            if (trigger && pt.getDistance() >= 0) continue;  // a trigger counts real overlap only
            Collider* c0 = ColliderOf(o0, pt.m_index0);
            Collider* c1 = ColliderOf(o1, pt.m_index1);
            if (!c0 || !c1 || c0 == c1) continue;
            // Bullet may list the two objects either way round; sorting by id gives a pair the
            // same key in every step.
            if (c0->id_ > c1->id_) std::swap(c0, c1);
            now.push_back({c0->id_, c1->id_, trigger, c0, c1});
        }
    }
    auto less = [](const Touch& x, const Touch& y) { return std::tie(x.a, x.b, x.trigger) < std::tie(y.a, y.b, y.trigger); };
    auto same = [](const Touch& x, const Touch& y) { return x.a == y.a && x.b == y.b && x.trigger == y.trigger; };
    // A pair appears once for each contact point, and sorting puts the copies side by side for
    // unique. The merge below needs the same order, which contacts_ has because it was filled from
    // such a merge.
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
    // With 1-2 and 1-3 before, and 1-3 and 2-5 now: 1-2 is smaller than 1-3 and exits, 1-3 matches
    // and stays, and 2-5 enters.
    while (i < prev.size() || k < now.size()) {
        // Once the new list is used up the key is a filler; the size test in the next line turns
        // the remaining old pairs into exits.
        PairKey nk = k < now.size() ? PairKey{now[k].a, now[k].b, now[k].trigger} : PairKey{~0ull, ~0ull, true};
        if (i < prev.size() && (k >= now.size() || prev[i] < nk)) {
            Collider* a = nullptr;
            Collider* b = nullptr;
            // contacts_ keeps ids and no pointers, so the colliders are looked up again; if either
            // is not found, no exit is sent.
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
    // Stored before any callback runs, so a collider dropped during the events is taken out of the
    // new list. prev refers to contacts_ and no longer holds the old pairs after this.
    contacts_ = std::move(next);
    events.insert(events.end(), enters.begin(), enters.end());
    if (events.empty()) return;

    // Contact points of the collisions that begin now.
    std::vector<std::pair<size_t, ContactPoint>> points;
    // The second pass over the manifolds is needed only when a collision begins; exits and
    // triggers carry no contact points.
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
                    // The manifold's order can differ from the event's order by id, so both ways
                    // round are tried.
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
            // The handles are read again for each side, because callbacks of the first side may
            // have destroyed a collider.
            Collider* self = side == 0 ? ev.a.get() : ev.b.get();
            Collider* other = side == 0 ? ev.b.get() : ev.a.get();
            // A collider can be alive and yet out of the world; the rest of the event is then
            // dropped for both sides.
            if (!self || !other || !self->registered_ || !other->registered_) break;
            if (ev.trigger) {
                Handle<Collider> otherHandle(other);
                ForReceivers(self, [&](Component* c) {
                    // The other collider may be destroyed by one receiver before the next is
                    // called.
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
                        // Points are stored as a sees them, so for b the normal is reversed and
                        // the two colliders change places. The change is made on a copy to leave
                        // the stored point as it was.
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

}  // namespace engine::physics
