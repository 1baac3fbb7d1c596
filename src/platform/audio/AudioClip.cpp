/*
 * Holds samples given up front or rendered on the first read, and keeps a process-wide map of
 * clips by name behind a mutex. Several threads may call samples() at once: one renders while the
 * others wait.
 */
#include "audio/AudioClip.h"

#include <map>
#include <mutex>

#include "core/Log.h"

namespace engine::audio {

namespace {
struct Registry {
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips;
};
Registry& registry() {
    static Registry r;
    return r;
}
}  // namespace

// The size is read before the vector is moved from, because frames_ is declared ahead of samples_.
AudioClip::AudioClip(std::string name, int sampleRate, std::vector<float> samples)
    : name_(std::move(name)), sampleRate_(sampleRate > 0 ? sampleRate : 44100), frames_(samples.size()), samples_(std::move(samples)) {
    if (sampleRate <= 0) log::Warn("clip '{}': sample rate {} is not positive; using 44100", name_, sampleRate);
}

AudioClip::AudioClip(std::string name, int sampleRate, size_t frames, std::function<std::vector<float>()> make)
    : AudioClip(std::move(name), sampleRate, std::vector<float>{}) {
    frames_ = frames;
    make_ = std::move(make);
}

const std::vector<float>& AudioClip::samples() const {
    std::call_once(made_, [this] {
        if (!make_) return;
        samples_ = make_();
        // frames() and length() have already reported this count, so the result is fitted to it:
        // for 100 frames, 90 samples gain 10 zeros and 120 lose 20.
        samples_.resize(frames_, 0.0f);
        make_ = nullptr;
    });
    return samples_;
}

void AudioClip::Register(std::shared_ptr<const AudioClip> clip) {
    if (!clip) return;
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    // A clip registered under a taken name replaces the old one, which lives on for those still
    // holding it.
    r.clips[clip->name()] = std::move(clip);
}

std::shared_ptr<const AudioClip> AudioClip::Find(std::string_view name) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    auto it = r.clips.find(name);
    return it == r.clips.end() ? nullptr : it->second;
}

}  // namespace engine::audio
