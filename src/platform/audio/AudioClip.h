#pragma once
// A sound in memory: mono samples at a rate. Clips are registered by name (the generated
// stand-ins for the game's sounds are, see GeneratedSounds.h) and shared by the sources.
// A clip can also be made on first use: its length is known at once, its samples are rendered
// the first time they are read (by the source that plays it, before the mixer sees it), so
// runs that never play it (tests, headless rides) never pay for them.
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine::audio {

class AudioClip {
public:
    AudioClip(std::string name, int sampleRate, std::vector<float> samples);
    // Made on first use: `make` returns the samples (padded or cut to `frames`).
    AudioClip(std::string name, int sampleRate, size_t frames, std::function<std::vector<float>()> make);

    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }
    size_t frames() const { return frames_; }
    const std::vector<float>& samples() const;
    bool made() const { return !make_; }
    float length() const { return sampleRate_ > 0 ? static_cast<float>(frames_) / static_cast<float>(sampleRate_) : 0; }

    static void Register(std::shared_ptr<const AudioClip> clip);
    static std::shared_ptr<const AudioClip> Find(std::string_view name);

private:
    std::string name_;
    int sampleRate_;
    size_t frames_;
    mutable std::vector<float> samples_;
    mutable std::function<std::vector<float>()> make_;
    mutable std::once_flag made_;
};

}  // namespace engine::audio
