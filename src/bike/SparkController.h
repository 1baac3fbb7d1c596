#pragma once
// On the bike's scrape colliders (the 12's bar, the belly "bike_col"): sparks while they slide on
// the ground, and a count of how long they scraped. Every 0.4 s of scraping adds one (two on
// "bike_col"); the physics step turns a count above 8 into a crash and brakes the rear wheel
// while a scrape lasts.
#include "core/Core.h"

namespace engine::physics {
class Collider;
class Rigidbody;
}  // namespace engine::physics

class SparkController : public engine::Component {
public:
    static inline bool retunForce = false;  // a scrape is in progress
    static inline int twelvcounter = 0;     // scrape count
    static void ResetClassState() {
        retunForce = false;
        twelvcounter = 0;
    }

    bool onTwelsBar = false;
    engine::GameObject* sparkObj = nullptr;  // the sparks
    float twelsBarTimer = 0;
    float thresholdTime = 0.4f;
    engine::physics::Rigidbody* rb = nullptr;  // the bike's frame

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::physics::Collider* other) override;
    void OnTriggerExit(engine::physics::Collider* other) override;
};
