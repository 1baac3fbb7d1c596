#pragma once
// The simulated engine of the synthesised engine sound ("OldSound" 0), on the bike model's
// engine-sound object: every frame it moves its rpm after the ridden controller's throttle,
// clutch, burnout and crash (EngineSoundRules) and tells the packs whether the rev limiter
// holds (onWheelie false: in a burnout or on the clutch).
#include "bike/EngineSoundRules.h"
#include "core/Core.h"

class Motorcycle_Controller;

class BikeSpeedReader : public engine::Component {
    ENGINE_METHODS(BikeSpeedReader, ENGINE_METHOD(OnPointerDownRaceButton), ENGINE_METHOD(OnPointerUpRaceButton))
public:
    bool gasPedalPressing = false;
    float maxRPM = 7000;
    float idle = 900;
    float rpm = 0;
    float accelerationSpeed = 1000;
    float decelerationSpeed = 1200;
    engine::Handle<engine::GameObject> mcObj;
    engine::Handle<Motorcycle_Controller> mc;
    float tempSpeed = 0;
    bool onWheelie = true;

    void Start() override;
    void Update() override;
    // The next frame copies the controller's throttle over these.
    void OnPointerDownRaceButton() { gasPedalPressing = true; }
    void OnPointerUpRaceButton() { gasPedalPressing = false; }

    // The controller's burnout smoke is on (and its object is there).
    static bool BurnoutSmokes(const Motorcycle_Controller* c);
};
