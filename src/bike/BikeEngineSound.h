#pragma once
// The old engine sound ("OldSound" 1), on the bike model's old-sound object: two looping
// recordings, idle and high revs, crossfaded and pitched by the rear wheel's speed (or revved on
// the clutch), after a start-up of the engine. While a recorded run is watched it plays the
// rival's engine recordings instead.
#include <memory>

#include "audio/AudioClip.h"
#include "audio/AudioSource.h"
#include "core/Core.h"
#include "physics/Rigidbody.h"

class Motorcycle_Controller;

class BikeEngineSound : public engine::Component {
    ENGINE_METHODS(BikeEngineSound, ENGINE_METHOD(SwitchRivalAudio), ENGINE_METHOD(EngineStart))
public:
    using Clip = std::shared_ptr<const engine::audio::AudioClip>;

    float speedCap = 0;
    engine::physics::Rigidbody* rearRB = nullptr;
    engine::audio::AudioSource* highRpmAudio = nullptr;
    engine::audio::AudioSource* idleAudio = nullptr;
    Clip engineStartSound, IdleRPM, highRPM, rivalAudio1, rivalAudio2;  // scene data
    bool gamePaused = false;
    float pitch = 0.1f;
    engine::Handle<engine::GameObject> mcObj;
    engine::Handle<Motorcycle_Controller> mc;

    void Start() override;
    void Update() override;
    engine::Routine EngineStart();
    void SwitchRivalAudio();

    static bool WatchMode(int gameMode);

private:
    void PlayIfEnabled(engine::audio::AudioSource* s);
};
