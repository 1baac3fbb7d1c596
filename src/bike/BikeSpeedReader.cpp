/*
 * Steps a simulated engine speed once per frame from the controller's state. Start finds the
 * controller and sets the rpm to idle; Update gathers the inputs and lets
 * EngineSoundRules::NextRpm derive the new rpm from the previous one, so the value carries over
 * between frames.
 */
#include "bike/BikeSpeedReader.h"

#include "bike/Motorcycle_Controller.h"
#include "bike/SceneLookup.h"
#include "render/ParticleEmitter.h"

bool BikeSpeedReader::BurnoutSmokes(const Motorcycle_Controller* c) {
    return c && c->burnout_smoke && c->burnout_smoke->activeInHierarchy() && c->burnout_smoke_emision &&
           c->burnout_smoke_emision->emissionEnabled();
}

void BikeSpeedReader::Start() {
    if (engine::GameObject* parent = FindSceneObject("MCParent"); parent && parent->transform()->childCount() > 0) {
        mcObj = parent->transform()->GetChild(0)->gameObject();
        mc = mcObj->GetComponent<Motorcycle_Controller>();
    }
    rpm = idle;
}

void BikeSpeedReader::Update() {
    Motorcycle_Controller* c = mc.get();
    // Once the controller is gone, the rpm and flags keep their last values.
    if (!mcObj || !c) return;
    const bool smokes = BurnoutSmokes(c);
    onWheelie = !smokes && !c->clutchActive;
    gasPedalPressing = c->throttleON;
    const float rear = c->rearWheel ? c->rearWheel->velocity().x : 0;
    EngineSoundRules::RpmInput in;
    in.throttle = gasPedalPressing;
    in.clutch = c->clutchActive;
    in.burnoutSmoke = smokes;
    in.crashed = c->_crash;
    in.dt = engine::Time::deltaTime();
    // Off the throttle the field keeps its last share, while the rules receive the input's own
    // default.
    if (in.throttle) tempSpeed = in.tempSpeed = EngineSoundRules::SpeedShare(rear, c->speedCap);
    rpm = EngineSoundRules::NextRpm(rpm, {maxRPM, idle, accelerationSpeed, decelerationSpeed}, in);
}
