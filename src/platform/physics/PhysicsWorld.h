#pragma once
// The simulation behind the physics components: one Bullet dynamics world shared by every
// loaded scene, persistent objects included (the free-roam track lives in the persistent scene
// and must meet the bike of the ride scene).
//
// Each fixed step, after every FixedUpdate:
//   1. pending changes are built (new or changed bodies, colliders and joints, filters);
//   2. transforms written by game code move their bodies (teleports keep velocity), kinematic
//      bodies follow their transforms, static colliders follow theirs;
//   3. joint springs are refreshed and our damping law is applied;
//   4. one Bullet step of dt (velocities on locked axes are cleared and the angular speed is
//      capped before the exact integration of the rotation);
//   5. bodies write their poses to their transforms, parents before children;
//   6. trigger and collision enter/exit events are sent, in a stable order.
// Removals take effect at once; additions are batched until the next step or query.
// Nothing reads a clock and every list keeps registration order, so a run repeats bit for bit.
#include <cstdint>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "core/Math.h"
#include "physics/Collision.h"

class btDefaultCollisionConfiguration;
class btCollisionDispatcher;
class btBroadphaseInterface;
class btSequentialImpulseConstraintSolver;
class btDiscreteDynamicsWorld;
class btCollisionObject;
class btCollisionShape;
struct btOverlapFilterCallback;

namespace engine {
class Transform;
}

namespace engine::physics {

struct Pose;
class Collider;
class Joint;
class Rigidbody;

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void Step(float dt);
    // Builds pending changes and picks up moved transforms; queries call it first.
    void Flush();

    bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, const RayFilter& filter,
                 RaycastHit* hit);

    Vector3 gravity() const { return gravity_; }
    void SetGravity(const Vector3& g);

    void IgnoreCollision(const Collider* a, const Collider* b, bool ignore);
    bool GetIgnoreCollision(const Collider* a, const Collider* b) const;
    void IgnoreLayerCollision(int a, int b, bool ignore);
    bool GetIgnoreLayerCollision(int a, int b) const;
    // Layer matrix and pair rules together, for two colliders.
    bool MayCollide(const Collider* a, const Collider* b) const;
    // Broadphase rule for two Bullet objects, and the per-collider rule inside compound shapes.
    bool ObjectsMayPair(const btCollisionObject* a, const btCollisionObject* b) const;
    static bool ShapesMayCollide(const btCollisionShape* a, const btCollisionShape* b);
    static Vector3 PreStepVelocityOf(const Rigidbody* b);

    // Component registration (OnEnable/OnDisable) and change notices.
    void Add(Rigidbody* b);
    void Remove(Rigidbody* b);
    void Add(Collider* c);
    void Remove(Collider* c);
    void Add(Joint* j);
    void Remove(Joint* j);
    void Forget(Collider* c);  // destroyed: drop its pair rules
    void MarkDirty(Rigidbody* b);
    void MarkDirty(Collider* c);
    void MarkDirty(Joint* j);
    void MarkFilterDirty(Rigidbody* b);
    void BodyFlagsChanged(Rigidbody* b);  // kinematic switch: re-insert
    void CenterOfMassChanged(Rigidbody* b, const Vector3& oldWorldCom);

    // In-between poses for the picture. Bodies move only at the fixed steps, which do not fall
    // on the frames (50 steps against 60 frames a second), so a body drawn where its last step
    // left it stutters. ShowInBetweenPoses puts the transform of every moving body `alpha` of the
    // way from where it was before the last step to where that step left it, for the cameras and
    // the drawing after the frame's updates; RestoreSteppedPoses, once the frame is drawn, puts
    // back what the steps left, so the game's updates and the physics only ever see that.
    // A body moved by code since its last step is shown where it was put.
    void ShowInBetweenPoses(float alpha);
    void RestoreSteppedPoses();
    bool interpolation = true;

    const std::shared_ptr<int>& life() const { return life_; }
    btDiscreteDynamicsWorld* bullet() const { return world_.get(); }
    bool stepping() const { return stepping_; }
    size_t bodyCount() const { return bodies_.size(); }

private:
    struct PairKey {
        uint64_t a, b;
        bool trigger;
        auto operator<=>(const PairKey&) const = default;
    };

    void ResolveAttachments();
    void BuildBody(Rigidbody* b);
    void BuildCollider(Collider* c);
    void BuildJoint(Joint* j);
    void DestroyJoint(Joint* j);
    void InsertBody(Rigidbody* b);
    void RemoveBodyFromWorld(Rigidbody* b);
    void InsertColliderObject(Collider* c);
    void RemoveColliderObject(Collider* c);
    void Reinsert(btCollisionObject* o);
    void ProcessRefilters();
    void DetachColliders(Rigidbody* b);
    void SyncFromTransforms();
    void Teleport(Rigidbody* b);
    void WriteBack();
    void PlaceAttachedTriggers(Rigidbody* b);
    void RecordVersions();
    void CollectAndSendEvents();
    Collider* ColliderOf(const btCollisionObject* o, int childIndex) const;
    Rigidbody* BodyOf(const btCollisionObject* o) const;
    void DropPairsOf(const Collider* c);
    static Pose LocalInBody(const Collider* c, const Transform* bodyObject);

    std::shared_ptr<int> life_;
    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btOverlapFilterCallback> filter_;
    std::unique_ptr<btCollisionShape> emptyShape_;  // shape of a body without colliders
    std::unique_ptr<btDiscreteDynamicsWorld> world_;

    Vector3 gravity_{0, -9.81f, 0};
    uint32_t layerMatrix_[32];
    std::set<std::pair<uint64_t, uint64_t>> ignoredPairs_;

    std::vector<Rigidbody*> shownBodies_;  // showing an in-between pose, parents first
    std::vector<Rigidbody*> inStep_;       // in step with their transforms before the poses were shown
    std::vector<Rigidbody*> bodies_;    // registration order
    std::vector<Collider*> colliders_;  // registration order
    std::vector<Joint*> joints_;        // registration order
    bool structureDirty_ = false;
    bool anyDirty_ = false;
    std::vector<PairKey> contacts_;  // pairs touching after the last step, sorted
    bool stepping_ = false;
    bool sending_ = false;
};

}  // namespace engine::physics
