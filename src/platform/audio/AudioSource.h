#pragma once
// A sound player on a scene object: one clip played, paused, resumed or stopped, looped or
// once, at a volume and pitch, plus any number of one-shot sounds over it. With playOnAwake
// (the default) it plays its clip whenever it becomes enabled; disabling it stops everything.
#include <memory>
#include <vector>

#include "audio/AudioSystem.h"
#include "core/Component.h"

namespace engine::audio {

class AudioSource : public Component, public AudioEmitter {
    ENGINE_CLONEABLE(AudioSource)
public:
    AudioSource() = default;
    AudioSource(const AudioSource& o);
    ~AudioSource() override;

    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    void SetClip(std::shared_ptr<const AudioClip> clip);
    float volume() const { return volume_; }
    void SetVolume(float v);
    float pitch() const { return pitch_; }
    void SetPitch(float p) { pitch_ = p; }
    bool loop() const { return loop_; }
    void SetLoop(bool on) { loop_ = on; }
    bool mute() const { return mute_; }
    void SetMute(bool on) { mute_ = on; }
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool on) { playOnAwake_ = on; }

    // Plays the clip from the start, or resumes it when paused.
    void Play();
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1);
    void Pause();
    void UnPause();
    void Stop();
    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    // Seconds into the clip.
    float time() const;
    void SetTime(float seconds);

    void OnEnable() override;
    void OnDisable() override;
    void SyncToMixer(Mixer& mixer) override;

private:
    AudioSystem* LiveSystem() const;
    VoiceParams Params() const;

    std::shared_ptr<const AudioClip> clip_;
    float volume_ = 1, pitch_ = 1;
    bool loop_ = false, mute_ = false, playOnAwake_ = true;
    Mixer::VoiceId voice_ = 0;
    bool paused_ = false;
    float startTime_ = 0;
    struct OneShot {
        Mixer::VoiceId id;
        float scale;
    };
    std::vector<OneShot> oneShots_;
    AudioSystem* system_ = nullptr;
};

}  // namespace engine::audio
