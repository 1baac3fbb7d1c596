#pragma once
// An engine-sound pack on the bike model: takes the current engine speed, a rev-limiter switch
// and (through the component's enabled switch) whether it sounds at all, and synthesises the
// tone itself while enabled.
#include <memory>

#include "audio/AudioSystem.h"
#include "audio/EngineSynth.h"
#include "core/Component.h"

namespace engine::audio {

class EngineSound : public Component, public AudioEmitter {
    ENGINE_CLONEABLE(EngineSound)
public:
    EngineSound() = default;
    EngineSound(const EngineSound& o);
    ~EngineSound() override;

    float currentRpm() const { return rpm_; }
    void SetCurrentRpm(float rpm) { rpm_ = rpm; }
    bool rpmLimiter() const { return limiter_; }
    void SetRpmLimiter(bool on) { limiter_ = on; }
    float volume() const { return volume_; }
    void SetVolume(float v) { volume_ = v; }
    bool mute() const { return mute_; }
    void SetMute(bool on) { mute_ = on; }
    const EngineSynthSettings& settings() const { return settings_; }
    void SetSettings(const EngineSynthSettings& s) { settings_ = s; }

    bool sounding() const;

    void OnEnable() override;
    void OnDisable() override;
    void SyncToMixer(Mixer& mixer) override;

private:
    AudioSystem* LiveSystem() const;

    float rpm_ = 900;
    bool limiter_ = false;
    float volume_ = 0.6f;
    bool mute_ = false;
    EngineSynthSettings settings_;
    std::shared_ptr<EngineSynth> synth_;
    Mixer::VoiceId voice_ = 0;
    AudioSystem* system_ = nullptr;
};

}  // namespace engine::audio
