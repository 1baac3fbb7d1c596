/*
 * Plays one EngineSynth as a mixer voice while enabled. The setters only store values; SyncToMixer
 * passes them on at the end of the frame under the mixer lock, so Render does not meet them half
 * changed. Disabling stops the voice but keeps the emitter registered, and SyncToMixer skips it
 * while voice_ is 0.
 */
#include "audio/EngineSound.h"

namespace engine::audio {

// The synth, voice and system are left out, so a copy cannot stop the original's voice; OnEnable
// gives it its own.
EngineSound::EngineSound(const EngineSound& o)
    : Component(o), rpm_(o.rpm_), limiter_(o.limiter_), volume_(o.volume_), mute_(o.mute_), settings_(o.settings_) {}

EngineSound::~EngineSound() {
    if (AudioSystem* s = LiveSystem()) {
        s->WithMixer([&](Mixer& m) { m.Stop(voice_); });
        s->Remove(this);
    }
}

// system_ is compared before use, as the engine may have dropped that system since OnEnable.
AudioSystem* EngineSound::LiveSystem() const { return system_ && AudioSystem::Find() == system_ ? system_ : nullptr; }

void EngineSound::OnEnable() {
    system_ = &AudioSystem::Get();
    system_->Add(this, this);
    synth_ = std::make_shared<EngineSynth>(settings_);
    synth_->SetRpm(rpm_);
    synth_->SetLimiter(limiter_);
    system_->WithMixer([&](Mixer& m) { voice_ = m.Play(synth_, {mute_ ? 0.0f : volume_, 1, true, false}); });
}

void EngineSound::OnDisable() {
    if (AudioSystem* s = LiveSystem()) s->WithMixer([&](Mixer& m) { m.Stop(voice_); });
    voice_ = 0;
}

bool EngineSound::sounding() const {
    AudioSystem* s = LiveSystem();
    return voice_ && s && const_cast<AudioSystem*>(s)->WithMixer([&](Mixer& m) { return m.Exists(voice_); });
}

void EngineSound::SyncToMixer(Mixer& m) {
    if (!voice_ || !synth_) return;
    synth_->SetSettings(settings_);
    synth_->SetRpm(rpm_);
    synth_->SetLimiter(limiter_);
    m.SetParams(voice_, {mute_ ? 0.0f : volume_, 1, true, false});
}

}  // namespace engine::audio
