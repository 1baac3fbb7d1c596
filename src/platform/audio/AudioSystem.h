#pragma once
// The sound output: our mixer feeding an SDL2 audio device through its callback. Headless runs
// and machines where no device opens get a null device (said once in the log): sounds then play
// silently in real time, so their times and ends still behave. Sound follows real time, not
// the game's time scale. At the end of every frame the sources push their settings here.
#include <cstdint>
#include <memory>
#include <vector>

#include "audio/Mixer.h"
#include "core/Engine.h"

namespace engine::audio {

// A component with a voice in the mixer.
class AudioEmitter {
public:
    virtual ~AudioEmitter() = default;
    // Called with the mixer locked, once per frame.
    virtual void SyncToMixer(Mixer& mixer) = 0;
};

class AudioSystem : public System {
public:
    AudioSystem();
    ~AudioSystem() override;

    // The engine's audio system, added to it if it has none yet.
    static AudioSystem& Get();
    static AudioSystem* Find();

    bool hasDevice() const { return device_ != 0; }

    // Runs f with the mixer locked against the device thread.
    template <class F>
    auto WithMixer(F&& f) {
        Lock();
        struct Unlock {
            AudioSystem* s;
            ~Unlock() { s->Unlock(); }
        } guard{this};
        return f(mixer_);
    }

    void Add(Component* owner, AudioEmitter* emitter);
    void Remove(AudioEmitter* emitter);
    void EndFrame() override;

private:
    static void Callback(void* self, uint8_t* stream, int bytes);
    void Lock();
    void Unlock();

    Mixer mixer_;
    uint32_t device_ = 0;
    bool sdlAudio_ = false;
    struct Entry {
        Handle<Component> owner;
        AudioEmitter* emitter;
    };
    std::vector<Entry> emitters_;
};

}  // namespace engine::audio
