#pragma once
// A checkpoint marker: the first time the rider's body passes it, it takes the activated colour,
// plays its sound and remembers the ride's score. The ride's own restart reloads the scene at the
// last checkpoint (BodyTrigger); Reset is the older way, a new bike at the last marker.
#include <string>

#include "core/Core.h"

namespace engine::audio {
class AudioSource;
}
namespace engine::physics {
class Collider;
}
namespace engine::render {
class ShapeRenderer;
}

class Checkpoint : public engine::Component {
public:
    // Class-level: held as handles, since the markers go with their scene.
    static inline engine::Handle<engine::GameObject> lastPoint;
    static inline engine::Handle<engine::GameObject> moto;
    static inline int scoreAtLastPoint = 0;
    static void ResetClassState() {
        lastPoint.reset();
        moto.reset();
        scoreAtLastPoint = 0;
    }
    // A copy of the bike template at the last marker, and the score as it was there.
    static void Reset();

    engine::GameObject* bike = nullptr;  // the bike template (scene)
    std::string tagToCheck = "Player";
    engine::Color activatedColor{0, 1, 0, 1};
    engine::render::ShapeRenderer* objectToChangeColor = nullptr;
    engine::audio::AudioSource* audioSource = nullptr;

    void Start() override;
    void OnTriggerEnter(engine::physics::Collider* other) override;
};
