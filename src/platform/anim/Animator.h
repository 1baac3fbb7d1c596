#pragma once
// The animation state machine component. Each frame (in Update, scaled by the game's time and
// by speed()) every layer first takes a transition whose conditions hold, then advances its
// state's clip, fires the clip's events passed on the way (each once per pass, by calling the
// method of that name on the object's components) and writes the pose. While a transition
// blends, the pose moves from the one at its start to the new state's.
//
// The rider's current trick lives only in the integer parameter "TrickNo".
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "anim/AnimatorController.h"
#include "anim/ClipBinding.h"
#include "core/Component.h"

namespace engine::anim {

struct AnimatorStateInfo {
    std::string name;
    float normalizedTime = 0;  // keeps growing past 1 on looping states: the whole part counts passes
    float length = 0;          // of the state's clip, seconds
    float speed = 1;
    bool loop = false;
    bool IsName(std::string_view n) const { return name == n; }
};

class Animator : public Component {
    ENGINE_CLONEABLE(Animator)
public:
    Animator() = default;
    Animator(const Animator& o) : Component(o), controller_(o.controller_), params_(o.params_), speed_(o.speed_) {}

    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return controller_.get(); }

    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;

    // Starts a state at once at a normalised time (1 shows a clip's last pose). Layer -1 takes
    // the first layer that has the state. Events are not fired for the jump.
    void Play(std::string_view state, int layer = -1, float normalizedTime = 0);
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    // Every clip of the controller (for their lengths).
    std::vector<const AnimationClip*> animationClips() const;
    int layerCount() const;

    float speed() const { return speed_; }
    void SetSpeed(float s) { speed_ = s; }

    // Advances by dt seconds of animation time (what Update does with the frame's time).
    void Advance(float dt);

    void OnEnable() override;
    void Update() override;

private:
    struct LayerState {
        int state = -1;
        float time = 0;  // seconds into the state, unwrapped
        bool fireStart = false;
        ClipBinding binding;
        PoseSnapshot blendFrom;
        float blendDuration = 0, blendElapsed = 0;
    };

    void Enter(size_t layer, int state, float normalizedTime, float blend);
    bool Holds(const AnimatorTransition& t, const LayerState& ls) const;
    void ApplyPose(size_t layer);
    void FireEvents(LayerState& ls, float from, float to);
    float StateLength(size_t layer, int state) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::map<std::string, int, std::less<>> params_;
    std::vector<LayerState> layers_;
    float speed_ = 1;
    std::vector<std::string> warned_;
};

}  // namespace engine::anim
