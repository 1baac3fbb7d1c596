#pragma once
// A sound in memory: mono samples at a rate. Clips are registered by name (the generated
// stand-ins for the game's sounds are, see GeneratedSounds.h) and shared by the sources.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::audio {

class AudioClip {
public:
    AudioClip(std::string name, int sampleRate, std::vector<float> samples);

    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }
    size_t frames() const { return samples_.size(); }
    const std::vector<float>& samples() const { return samples_; }
    float length() const { return sampleRate_ > 0 ? static_cast<float>(samples_.size()) / static_cast<float>(sampleRate_) : 0; }

    static void Register(std::shared_ptr<const AudioClip> clip);
    static std::shared_ptr<const AudioClip> Find(std::string_view name);

private:
    std::string name_;
    int sampleRate_;
    std::vector<float> samples_;
};

}  // namespace engine::audio
