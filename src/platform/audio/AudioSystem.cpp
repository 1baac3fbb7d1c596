/*
 * Opens the SDL output, lets its callback pull frames from the mixer, and once a frame hands the
 * locked mixer to the registered emitters. The callback runs on SDL's thread, so game code reaches
 * the mixer through WithMixer, which takes the device lock. With no device the locks do nothing
 * and EndFrame moves the voices on by real time instead.
 */
#include "audio/AudioSystem.h"

#include <SDL.h>

#include "audio/GeneratedSounds.h"
#include "core/Log.h"
#include "core/Time.h"

namespace engine::audio {

namespace {
bool g_toldNoDevice = false;

void NoDevice(const char* why) {
    if (g_toldNoDevice) return;
    g_toldNoDevice = true;
    log::Info("audio: no sound device ({}); sounds play silently", why);
}
}  // namespace

AudioSystem::AudioSystem() {
    RegisterGeneratedSounds();
    if (Application::isHeadless) {
        NoDevice("headless");
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        NoDevice(SDL_GetError());
        return;
    }
    sdlAudio_ = true;
    SDL_AudioSpec want{};
    want.freq = 44100;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &AudioSystem::Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // Only the frequency may differ from the request, so Callback can count on interleaved stereo
    // floats. The mixer learns the real rate before unpausing starts the callbacks.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device_ == 0) {
        NoDevice(SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        sdlAudio_ = false;
        return;
    }
    mixer_.SetSampleRate(have.freq);
    SDL_PauseAudioDevice(device_, 0);
}

AudioSystem::~AudioSystem() {
    // Closing the device first ends the callbacks before mixer_ is destroyed.
    if (device_) SDL_CloseAudioDevice(device_);
    if (sdlAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioSystem& AudioSystem::Get() {
    auto& eng = Engine::Get();
    if (auto* s = eng.GetSystem<AudioSystem>()) return *s;
    return *eng.AddSystem<AudioSystem>();
}

AudioSystem* AudioSystem::Find() { return Engine::Get().GetSystem<AudioSystem>(); }

void AudioSystem::Callback(void* self, uint8_t* stream, int bytes) {
    // SDL holds the device lock while it calls us.
    auto* s = static_cast<AudioSystem*>(self);
    // A stereo frame is two 4-byte floats, so 8192 bytes make 1024 frames.
    s->mixer_.Mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
}

void AudioSystem::Lock() {
    if (device_) SDL_LockAudioDevice(device_);
}

void AudioSystem::Unlock() {
    if (device_) SDL_UnlockAudioDevice(device_);
}

void AudioSystem::Add(Component* owner, AudioEmitter* emitter) {
    for (auto& e : emitters_)
        if (e.emitter == emitter) return;
    emitters_.push_back({owner, emitter});
}

void AudioSystem::Remove(AudioEmitter* emitter) {
    std::erase_if(emitters_, [emitter](const Entry& e) { return e.emitter == emitter; });
}

void AudioSystem::EndFrame() {
    // Entries whose owner is gone must leave first, since the emitter is a raw pointer that is
    // called below.
    std::erase_if(emitters_, [](const Entry& e) { return !e.owner; });
    WithMixer([&](Mixer& m) {
        for (auto& e : emitters_) e.emitter->SyncToMixer(m);
        if (!device_) m.Advance(Time::unscaledDeltaTime());
    });
}

}  // namespace engine::audio
