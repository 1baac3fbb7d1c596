/*
 * Samples a clip's curves and writes the values to the transforms below one root object. The child
 * paths are looked up on the first Apply or Capture and the results kept, so a child added or
 * renamed later is not picked up. Curves, targets and snapshot entries share one index, which lets
 * a captured pose be blended curve by curve.
 */
#include "anim/ClipBinding.h"

#include "core/Log.h"

namespace engine::anim {

ClipBinding::ClipBinding(std::shared_ptr<const AnimationClip> clip, Transform* root)
    : clip_(std::move(clip)), root_(root ? root->gameObject() : nullptr) {}

void ClipBinding::Resolve() {
    resolved_ = true;
    targets_.clear();
    GameObject* root = root_.get();
    if (!clip_ || !root) return;
    for (const Curve& c : clip_->curves) {
        Transform* t = c.path.empty() ? root->transform() : root->transform()->Find(c.path);
        if (!t) log::Warn("clip '{}' on '{}': no child '{}'; that curve is skipped", clip_->name, root->name(), c.path);
        // A missing child still takes an empty slot, so targets_[i] keeps belonging to curves[i].
        targets_.emplace_back(t ? t->gameObject() : nullptr);
    }
}

void ClipBinding::Apply(float localTime, const PoseSnapshot* from, float weight) {
    if (!clip_) return;
    if (!resolved_) Resolve();
    // A snapshot with a different number of entries cannot be matched to the curves, so the pose
    // is then written unblended. At weight 1 nothing of the old pose would remain anyway.
    bool blend = from && weight < 1 && from->entries.size() == clip_->curves.size();
    for (size_t i = 0; i < clip_->curves.size(); ++i) {
        GameObject* go = targets_[i].get();
        if (!go) continue;
        const Curve& c = clip_->curves[i];
        if (c.keyCount() == 0) continue;
        Transform* t = go->transform();
        const PoseSnapshot::Entry* e = blend && from->entries[i].valid ? &from->entries[i] : nullptr;
        switch (c.property) {
            case ClipProperty::LocalPosition: {
                Vector3 v = c.SampleVector(localTime);
                // With 2 captured, 6 sampled and a weight of 0.25, a component becomes 2 + (6 - 2)
                // * 0.25 = 3.
                t->SetLocalPosition(e ? e->vector + (v - e->vector) * weight : v);
                break;
            }
            case ClipProperty::LocalScale: {
                Vector3 v = c.SampleVector(localTime);
                t->SetLocalScale(e ? e->vector + (v - e->vector) * weight : v);
                break;
            }
            case ClipProperty::LocalRotation: {
                Quaternion q = c.SampleRotation(localTime);
                t->SetLocalRotation(e ? Quaternion::Slerp(e->rotation, q, weight) : q);
                break;
            }
        }
    }
}

PoseSnapshot ClipBinding::Capture() {
    PoseSnapshot s;
    if (!clip_) return s;
    if (!resolved_) Resolve();
    s.entries.resize(clip_->curves.size());
    for (size_t i = 0; i < clip_->curves.size(); ++i) {
        GameObject* go = targets_[i].get();
        if (!go) continue;
        Transform* t = go->transform();
        auto& e = s.entries[i];
        e.valid = true;
        switch (clip_->curves[i].property) {
            case ClipProperty::LocalPosition: e.vector = t->localPosition(); break;
            case ClipProperty::LocalScale: e.vector = t->localScale(); break;
            case ClipProperty::LocalRotation: e.rotation = t->localRotation(); break;
        }
    }
    return s;
}

}  // namespace engine::anim
