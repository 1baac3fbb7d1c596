#pragma once
// On a bike model: at its start it wakes the ride's bike controller and notes the bike's smoke
// objects and the record's wear, speed rating and top-speed mark. Nothing else reads them.
#include "core/Core.h"

class Motorcycle_Controller;

class BikeSpeedChanger : public engine::Component {
public:
    engine::Handle<engine::GameObject> mcObj;
    engine::Handle<Motorcycle_Controller> mc;
    engine::GameObject* engine_smoke = nullptr;
    engine::GameObject* damaged_smoke = nullptr;
    float health = 0, speed = 0, speedCap = 0;

    void Start() override;
};
