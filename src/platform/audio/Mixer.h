#pragma once
// Our mixer: voices of clips (resampled by pitch, looped or once) and of generators (sounds
// made as they play, like the engine synthesiser), summed into stereo float frames. It has no
// lock of its own: the audio system locks it against the device's thread.
#include <cstdint>
#include <memory>
#include <vector>

#include "audio/AudioClip.h"

namespace engine::audio {

// A sound made while it plays.
class Generator {
public:
    virtual ~Generator() = default;
    // Writes `frames` mono samples at this rate.
    virtual void Render(float* out, int frames, int sampleRate) = 0;
};

struct VoiceParams {
    float volume = 1;
    float pitch = 1;  // playback rate; 0 or below holds the voice silent
    bool loop = false;
    bool paused = false;
};

class Mixer {
public:
    using VoiceId = uint64_t;

    explicit Mixer(int sampleRate = 44100) : sampleRate_(sampleRate) {}
    int sampleRate() const { return sampleRate_; }
    void SetSampleRate(int rate) { sampleRate_ = rate > 0 ? rate : sampleRate_; }

    VoiceId Play(std::shared_ptr<const AudioClip> clip, const VoiceParams& params, double startSeconds = 0);
    VoiceId Play(std::shared_ptr<Generator> generator, const VoiceParams& params);
    void Stop(VoiceId id);
    void SetParams(VoiceId id, const VoiceParams& params);
    // False once the voice was stopped or played to its end.
    bool Exists(VoiceId id) const;
    double Time(VoiceId id) const;  // seconds into the clip
    void SetTime(VoiceId id, double seconds);
    size_t voiceCount() const { return voices_.size(); }

    // Renders and advances every voice by `frames` stereo frames.
    void Mix(float* stereo, int frames);
    // Advances without rendering (no device): clips move on, generators wait.
    void Advance(double seconds);

    float masterVolume = 1;

private:
    struct Voice {
        VoiceId id;
        std::shared_ptr<const AudioClip> clip;
        std::shared_ptr<Generator> generator;
        VoiceParams params;
        double position = 0;  // in the clip's frames
        bool finished = false;
    };
    Voice* Find(VoiceId id);
    const Voice* Find(VoiceId id) const;
    void Move(Voice& v, double clipFrames);

    int sampleRate_;
    std::vector<Voice> voices_;
    std::vector<float> scratch_;
    VoiceId next_ = 1;
};

}  // namespace engine::audio
