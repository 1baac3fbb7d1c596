/*
 * Keeps a list of voices, each playing a clip or a generator, and sums them into clamped stereo.
 * Mix makes sound and moves clip positions; Advance only moves them, for use when no device calls
 * Mix. Both drop voices that have ended, after which their ids are no longer found. The class
 * takes no lock, so callers must keep other threads out.
 */
#include "audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace engine::audio {

Mixer::VoiceId Mixer::Play(std::shared_ptr<const AudioClip> clip, const VoiceParams& params, double startSeconds) {
    // 0 is the id for no voice. An empty clip has no sample to read and no length to wrap by, so
    // it gets none.
    if (!clip || clip->frames() == 0) return 0;
    Voice v{next_++, std::move(clip), nullptr, params};
    // Positions count clip frames, so 1.5 s at 22050 is 33075. The clip is read through v because
    // the parameter has been moved from.
    v.position = std::clamp(startSeconds, 0.0, static_cast<double>(v.clip->length())) * v.clip->sampleRate();
    voices_.push_back(std::move(v));
    return voices_.back().id;
}

Mixer::VoiceId Mixer::Play(std::shared_ptr<Generator> generator, const VoiceParams& params) {
    if (!generator) return 0;
    voices_.push_back(Voice{next_++, nullptr, std::move(generator), params});
    return voices_.back().id;
}

// The pointer holds only until voices_ next changes. Finished voices count as absent.
Mixer::Voice* Mixer::Find(VoiceId id) {
    for (auto& v : voices_)
        if (v.id == id && !v.finished) return &v;
    return nullptr;
}

const Mixer::Voice* Mixer::Find(VoiceId id) const {
    for (auto& v : voices_)
        if (v.id == id && !v.finished) return &v;
    return nullptr;
}

void Mixer::Stop(VoiceId id) {
    if (id == 0) return;
    // Removing the voice also lets go of its share of the clip or generator.
    std::erase_if(voices_, [id](const Voice& v) { return v.id == id; });
}

void Mixer::SetParams(VoiceId id, const VoiceParams& params) {
    if (Voice* v = Find(id)) v->params = params;
}

bool Mixer::Exists(VoiceId id) const { return Find(id) != nullptr; }

double Mixer::Time(VoiceId id) const {
    const Voice* v = Find(id);
    // Generators have no position, so they report 0, as unknown ids do.
    return v && v->clip ? v->position / v->clip->sampleRate() : 0;
}

void Mixer::SetTime(VoiceId id, double seconds) {
    if (Voice* v = Find(id); v && v->clip)
        v->position = std::clamp(seconds, 0.0, static_cast<double>(v->clip->length())) * v->clip->sampleRate();
}

void Mixer::Move(Voice& v, double clipFrames) {
    double n = static_cast<double>(v.clip->frames());
    v.position += clipFrames;
    if (v.position < n) return;
    // The remainder carries over the wrap: in a 100-frame loop, 101.5 becomes 1.5. fmod also copes
    // with a step longer than the whole loop.
    if (v.params.loop) v.position = std::fmod(v.position, n);
    else v.finished = true;
}

void Mixer::Mix(float* stereo, int frames) {
    std::fill(stereo, stereo + static_cast<size_t>(frames) * 2, 0.0f);
    for (Voice& v : voices_) {
        // A paused generator is not rendered, so it resumes from the state it stopped in.
        if (v.finished || v.params.paused) continue;
        float gain = v.params.volume * masterVolume;
        if (v.generator) {
            scratch_.resize(static_cast<size_t>(frames));
            v.generator->Render(scratch_.data(), frames, sampleRate_);
            for (int i = 0; i < frames; ++i) {
                stereo[2 * i] += scratch_[static_cast<size_t>(i)] * gain;
                stereo[2 * i + 1] += scratch_[static_cast<size_t>(i)] * gain;
            }
            continue;
        }
        // A pitch of zero or less holds the clip where it is, silent but still present.
        if (v.params.pitch <= 0) continue;
        const std::vector<float>& data = v.clip->samples();
        const size_t n = data.size();
        // A 22050 Hz clip on a 44100 Hz device moves half a frame per output sample at pitch 1.
        double step = static_cast<double>(v.clip->sampleRate()) / sampleRate_ * v.params.pitch;
        for (int i = 0; i < frames && !v.finished; ++i) {
            size_t at = static_cast<size_t>(v.position);
            float frac = static_cast<float>(v.position - static_cast<double>(at));
            float a = data[at];
            // The last sample of a loop blends into the first, so the wrap has no step; otherwise
            // it fades toward zero.
            float b = at + 1 < n ? data[at + 1] : (v.params.loop ? data[0] : 0.0f);
            // At position 10.25 this is three quarters of sample 10 and one quarter of sample 11.
            float s = (a + (b - a) * frac) * gain;
            stereo[2 * i] += s;
            stereo[2 * i + 1] += s;
            Move(v, step);
        }
    }
    // Clamping waits for the full sum, so loud voices can still cancel each other.
    for (int i = 0; i < frames * 2; ++i) stereo[i] = std::clamp(stereo[i], -1.0f, 1.0f);
    // Ended voices are removed only here, since erasing inside the loop would upset its iteration.
    std::erase_if(voices_, [](const Voice& v) { return v.finished; });
}

void Mixer::Advance(double seconds) {
    for (Voice& v : voices_) {
        // Clips are held back under the same conditions as in Mix, so they keep the same time
        // without a device.
        if (v.finished || v.params.paused || v.generator || v.params.pitch <= 0) continue;
        Move(v, seconds * v.clip->sampleRate() * v.params.pitch);
    }
    std::erase_if(voices_, [](const Voice& v) { return v.finished; });
}

}  // namespace engine::audio
