#pragma once
// The music player: one object ("BGMusic") for the whole run, brought by the main menu and every
// ride map; a copy that arrives with a later scene draws a new track index and goes, so the
// player changes track. It plays the playlist in turn, one track after the other, and in a ride
// map switches to the track the index names (a ride launch and the finish move it on). Outside
// the rides it is muted in the story scenes and while the music is off.
//
// The index moves on in one place (AdvanceTrack), once per track that ends, however the end is
// noticed; 0 or 1 tracks are a playlist too.
#include <memory>
#include <string>
#include <vector>

#include "audio/AudioClip.h"
#include "audio/AudioSource.h"
#include "core/Core.h"

class BgMusicController : public engine::Component {
    ENGINE_METHODS(BgMusicController, ENGINE_METHOD(NextSong))
public:
    static inline bool mainmenuLoaded = false;  // the menu's start-up forces one track check
    static inline int audioStaticIndex = 0;     // the track to play
    static void ResetClassState() {
        mainmenuLoaded = false;
        audioStaticIndex = 0;
    }
    // The next track: a ride launch, the finish and the end of a track call this.
    static void AdvanceTrack() { ++audioStaticIndex; }
    static int AudioNumber() { return audioStaticIndex; }

    std::vector<std::shared_ptr<const engine::audio::AudioClip>> audioClip;  // the playlist
    engine::audio::AudioSource* curruntAudio = nullptr;

    void Awake() override;
    void Update() override { OnSceneLoaded(); }
    void OnSceneLoaded();
    void NextSong();

    // "BGMusic" with its source and the game's tracks, for a scene builder.
    static BgMusicController* Build();

private:
    void PlayIndex();
    static inline engine::Handle<BgMusicController> player_;
    bool started_ = false;  // the source plays (or played to its end) a track of ours
    std::string scene_;     // the active scene when last looked at
};
