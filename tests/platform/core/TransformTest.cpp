// World values kept by the transforms: after any mix of writes and re-parentings they must equal
// the values computed afresh from the local ones, bit for bit (the physics reads them).
#include <random>
#include <vector>

#include "platform/core/EngineFixture.h"

using namespace engine;

namespace {

// The reference for a transform's position, rotation and lossyScale, made without reading any
// world value that the transforms keep.
struct Fresh {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
};

// The world pose computed from scratch by walking the parents.
Fresh Recompute(const Transform* t) {
    // Without a parent the local values are the world values, which ends the recursion.
    if (!t->parent()) return {t->localPosition(), t->localRotation(), t->localScale()};
    Fresh p = Recompute(t->parent());
    // The local offset is scaled, then turned, then moved. The results are compared exactly, so
    // regrouping this arithmetic could change the last bits and fail the test though the pose is
    // right.
    return {p.position + p.rotation * Vector3::Scale(p.scale, t->localPosition()),
            (p.rotation * t->localRotation()).normalized(), Vector3::Scale(p.scale, t->localScale())};
}

class TransformTest : public EngineTest {};

TEST_F(TransformTest, KeptWorldValuesFollowEveryWriteAndReparenting) {
    // The fixed seed makes a run repeatable, so the op number in a failure message leads back to
    // the same write.
    std::mt19937 rng(7);
    auto uni = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
    // Needs n of at least 1, since n - 1 would wrap round at 0. The loop below tests for an empty
    // list before it picks.
    auto pick = [&](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(rng); };
    std::vector<Transform*> all;
    for (int i = 0; i < 14; ++i) {
        // Objects 0, 4, 8 and 12 start as roots and the others hang under any earlier one, which
        // gives trees of mixed depth.
        Transform* parent = all.empty() || i % 4 == 0 ? nullptr : all[pick(all.size())];
        all.push_back(GameObject::Create("t" + std::to_string(i), parent)->transform());
    }
    for (int op = 0; op < 3000; ++op) {
        Transform* t = all[pick(all.size())];
        Vector3 v{uni(-5, 5), uni(-5, 5), uni(-1, 1)};
        switch (op % 9) {
            case 0: t->SetLocalPosition(v); break;
            case 1: t->SetLocalEulerAngles({uni(0, 360), uni(0, 360), uni(0, 360)}); break;
            // Op 2 is even and gets a negative y scale, op 11 is odd and gets a positive one, so
            // mirrored parents occur too. No scale is ever 0.
            case 2: t->SetLocalScale({uni(0.5f, 2), uni(-2, -0.5f) * (op % 2 ? -1.f : 1.f), 1}); break;
            case 3: t->SetPosition(v); break;
            case 4: t->SetRotation(Quaternion::Euler(0, 0, uni(0, 360))); break;
            case 5: t->SetPositionAndRotation(v, Quaternion::Euler(uni(0, 90), 0, uni(0, 360))); break;
            case 6: {
                Transform* p = all[pick(all.size())];
                // A parent that is t itself or lies below t would close a loop, so t is detached
                // instead. The flag is true at op 6 and false at op 15, so both ways of
                // re-parenting are covered.
                t->SetParent(p == t || p->IsChildOf(t) ? nullptr : p, op % 2 == 0);
                break;
            }
            case 7: t->Rotate({0, 0, uni(-30, 30)}); break;
            default: t->Translate(v * 0.1f); break;
        }
        // Reads of only some objects between writes, so that stale and kept values mix.
        for (int r = 0; r < 3; ++r) {
            // The object read is often not the one just written, so a write has to show in the
            // descendants as well.
            Transform* q = all[pick(all.size())];
            Fresh f = Recompute(q);
            ASSERT_EQ(q->position(), f.position) << "op " << op << " on " << t->name() << ", read " << q->name();
            ASSERT_EQ(q->rotation(), f.rotation) << "op " << op;
            ASSERT_EQ(q->lossyScale(), f.scale) << "op " << op;
            Vector3 local{1.5f, -0.5f, 0.25f};
            ASSERT_EQ(q->TransformPoint(local), f.position + f.rotation * Vector3::Scale(f.scale, local)) << "op " << op;
        }
    }
}

TEST_F(TransformTest, ChildCreatedUnderAMovedParentSeesTheParentsNewPose) {
    auto* root = GameObject::Create("root")->transform();
    auto* mid = GameObject::Create("mid", root)->transform();
    (void)mid->position();  // kept
    // The read above made mid keep a world position, which this move makes out of date. The leaf
    // is then created under mid before anything reads mid again.
    root->SetPosition({3, 0, 0});
    auto* leaf = GameObject::Create("leaf", mid)->transform();
    leaf->SetLocalPosition({0, 1, 0});
    EXPECT_EQ(leaf->position(), (Vector3{3, 1, 0}));
    root->SetLocalScale({2, 2, 2});
    // The root's scale doubles the leaf's offset but not the root's own position: (3, 0, 0) + 2 *
    // (0, 1, 0) = (3, 2, 0).
    EXPECT_EQ(leaf->position(), (Vector3{3, 2, 0}));
}

}  // namespace
