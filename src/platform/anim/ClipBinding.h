#pragma once
// A clip bound to the transforms under one animated root: writes the clip's pose at a time,
// optionally blended from a captured earlier pose (cross-fades and state transitions).
#include <memory>
#include <vector>

#include "anim/AnimationClip.h"
#include "core/GameObject.h"
#include "core/Object.h"

namespace engine::anim {

// The values of the properties a clip animates, as they were when captured.
struct PoseSnapshot {
    struct Entry {
        Vector3 vector;
        Quaternion rotation;
        bool valid = false;
    };
    std::vector<Entry> entries;  // one per curve of the binding that captured it
};

class ClipBinding {
public:
    ClipBinding() = default;
    ClipBinding(std::shared_ptr<const AnimationClip> clip, Transform* root);

    const AnimationClip* clip() const { return clip_.get(); }
    const std::shared_ptr<const AnimationClip>& sharedClip() const { return clip_; }
    explicit operator bool() const { return clip_ != nullptr; }

    // Pose at this time of the clip; from a snapshot taken by this binding, by weight 0..1.
    void Apply(float localTime, const PoseSnapshot* from = nullptr, float weight = 1);
    PoseSnapshot Capture();

private:
    void Resolve();

    std::shared_ptr<const AnimationClip> clip_;
    Handle<GameObject> root_;
    std::vector<Handle<GameObject>> targets_;
    bool resolved_ = false;
};

}  // namespace engine::anim
