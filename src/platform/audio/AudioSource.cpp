/*
 * Drives voices in the audio system's mixer for one scene object: one for the clip, whose id is
 * voice_ with 0 meaning none, and one for each one-shot. Volume, pitch, loop and mute setters
 * change just the fields here; SyncToMixer carries them to the sounding voices and forgets voices
 * that have ended. The system is picked up in OnEnable, and mixer access goes through LiveSystem
 * so that a system already gone is not used.
 */
#include "audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "core/Log.h"

namespace engine::audio {

// Copies the settings but not the voices, pause state or system, so a clone does not control the
// original's sounds.
AudioSource::AudioSource(const AudioSource& o)
    : Component(o),
      clip_(o.clip_),
      volume_(o.volume_),
      pitch_(o.pitch_),
      loop_(o.loop_),
      mute_(o.mute_),
      playOnAwake_(o.playOnAwake_) {}

AudioSource::~AudioSource() {
    if (AudioSystem* s = LiveSystem()) {
        s->WithMixer([&](Mixer& m) {
            m.Stop(voice_);
            for (auto& o : oneShots_) m.Stop(o.id);
        });
        s->Remove(this);
    }
}

AudioSystem* AudioSource::LiveSystem() const {
    // The engine drops its systems before its objects: only use one that is still there.
    return system_ && AudioSystem::Find() == system_ ? system_ : nullptr;
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    if (clip_ == clip) return;
    // This also cuts off running one-shots, as Stop ends them together with the clip.
    if (voice_) Stop();
    clip_ = std::move(clip);
}

// std::clamp would let NaN through, so a value that is not finite becomes silence.
void AudioSource::SetVolume(float v) { volume_ = std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }

// Muting sets the volume to 0 and leaves the voice in the mixer, so the sound is not restarted on
// unmuting.
VoiceParams AudioSource::Params() const { return {mute_ ? 0.0f : volume_, pitch_, loop_, paused_}; }

void AudioSource::OnEnable() {
    system_ = &AudioSystem::Get();
    system_->Add(this, this);
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        log::Warn("audio source on '{}' is disabled and cannot play", name());
        return;
    }
    if (!clip_) return;
    AudioSystem* s = LiveSystem();
    if (!s) return;
    // A clip made on first use is made here, not on the device's thread.
    if (s->hasDevice()) clip_->samples();
    s->WithMixer([&](Mixer& m) {
        // A paused voice that still exists carries on from its position. The flag is cleared first
        // because Params reads it.
        if (paused_ && m.Exists(voice_)) {
            paused_ = false;
            m.SetParams(voice_, Params());
            return;
        }
        m.Stop(voice_);
        paused_ = false;
        voice_ = m.Play(clip_, Params(), startTime_);
        // A position set before playing serves one start; the next Play begins at 0 again.
        startTime_ = 0;
    });
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!clip || !isActiveAndEnabled()) return;
    AudioSystem* s = LiveSystem();
    if (!s) return;
    if (s->hasDevice()) clip->samples();
    s->WithMixer([&](Mixer& m) {
        // One-shots neither loop nor take the paused flag, so Pause leaves them sounding. A volume
        // of 0.5 with a scale of 0.8 plays at 0.4.
        VoiceParams p{(mute_ ? 0.0f : volume_) * volumeScale, pitch_, false, false};
        if (Mixer::VoiceId id = m.Play(std::move(clip), p)) oneShots_.push_back({id, volumeScale});
    });
}

void AudioSource::Pause() {
    if (!voice_) return;
    paused_ = true;
    if (AudioSystem* s = LiveSystem()) s->WithMixer([&](Mixer& m) { m.SetParams(voice_, Params()); });
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    if (AudioSystem* s = LiveSystem()) s->WithMixer([&](Mixer& m) { m.SetParams(voice_, Params()); });
}

void AudioSource::Stop() {
    if (AudioSystem* s = LiveSystem()) {
        s->WithMixer([&](Mixer& m) {
            m.Stop(voice_);
            for (auto& o : oneShots_) m.Stop(o.id);
        });
    }
    // Reset even without a live system, since the ids mean nothing once its mixer is gone.
    voice_ = 0;
    paused_ = false;
    startTime_ = 0;
    oneShots_.clear();
}

bool AudioSource::isPlaying() const {
    if (!voice_ || paused_) return false;
    AudioSystem* s = LiveSystem();
    return s && const_cast<AudioSystem*>(s)->WithMixer([&](Mixer& m) { return m.Exists(voice_); });
}

float AudioSource::time() const {
    AudioSystem* s = LiveSystem();
    if (voice_ && s) {
        return const_cast<AudioSystem*>(s)->WithMixer([&](Mixer& m) {
            return m.Exists(voice_) ? static_cast<float>(m.Time(voice_)) : 0.0f;
        });
    }
    // With no voice this is the position the next Play will start from.
    return startTime_;
}

void AudioSource::SetTime(float seconds) {
    float len = clip_ ? clip_->length() : 0;
    // Without a clip the length is 0 and any position becomes 0, so set the clip before the time.
    float t = std::isfinite(seconds) ? std::clamp(seconds, 0.0f, len) : 0.0f;
    AudioSystem* s = LiveSystem();
    if (voice_ && s) s->WithMixer([&](Mixer& m) { m.SetTime(voice_, t); });
    else startTime_ = t;
}

void AudioSource::SyncToMixer(Mixer& m) {
    if (voice_) {
        if (m.Exists(voice_)) m.SetParams(voice_, Params());
        else {
            // The voice ended by itself. Dropping its id makes SetTime apply to the next start
            // again.
            voice_ = 0;
            paused_ = false;
        }
    }
    std::erase_if(oneShots_, [&](const OneShot& o) { return !m.Exists(o.id); });
    // The stored scale is applied to the current volume, so a volume or mute change also reaches
    // one-shots already sounding.
    for (auto& o : oneShots_) m.SetParams(o.id, {(mute_ ? 0.0f : volume_) * o.scale, pitch_, false, false});
}

}  // namespace engine::audio
