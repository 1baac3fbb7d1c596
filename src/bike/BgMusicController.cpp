/*
 * Keeps one player alive across scenes and decides each frame, from the scene name and the game
 * mode, whether to change the track, set the mute or leave things alone. The track index is
 * static, so rides and arriving copies can move it and the player acts on it at a later check. A
 * track's end is noticed by a timer (NextSong) or by polling the source, and PlayIndex restarts
 * the timer for both.
 */
#include "bike/BgMusicController.h"

#include "audio/GeneratedSounds.h"
#include "core/Random.h"
#include "menu/MainmenuManager.h"

void BgMusicController::Awake() {
    engine::GameObject::DontDestroyOnLoad(gameObject());
    const int count = static_cast<int>(audioClip.size());
    audioStaticIndex = count >= 2 ? engine::Random::Range(0, count - 1) : 0;
    if (player_ && player_.get() != this) {
        // A scene arrived (a reload of the same one too): the music is back on if a finished
        // ride's win jingle switched it off.
        if (player_->curruntAudio) player_->curruntAudio->SetEnabled(true);
        engine::GameObject::Destroy(gameObject());
        return;
    }
    player_ = this;
    curruntAudio = GetComponent<engine::audio::AudioSource>();
}

void BgMusicController::PlayIndex() {
    if (!curruntAudio || audioClip.empty()) return;
    // The index is not checked here: both callers bring it into range first.
    const auto& clip = audioClip[static_cast<size_t>(audioStaticIndex)];
    // A timer left over from a track cut short would end the new track too early.
    CancelInvoke("NextSong");
    curruntAudio->SetClip(clip);
    curruntAudio->SetLoop(false);
    curruntAudio->Play();
    started_ = true;
    Invoke("NextSong", clip ? clip->length() : 0);
}

void BgMusicController::OnSceneLoaded() {
    if (!curruntAudio || audioClip.empty()) return;
    const std::string& scene = engine::SceneManager::GetActiveScene().name();
    if (scene != scene_) {
        // The win jingle of a finished ride switches the music off; a new scene has it back.
        scene_ = scene;
        curruntAudio->SetEnabled(true);
    }
    const int count = static_cast<int>(audioClip.size());
    const bool playable = curruntAudio->isActiveAndEnabled();
    // A disabled or paused source does not count as ended, so neither the win jingle nor a pause
    // moves the playlist on.
    const bool ended = started_ && playable && !curruntAudio->isPlaying() && !curruntAudio->isPaused();
    if (ended) {
        started_ = false;
        AdvanceTrack();
    }
    const int mode = MainmenuManager::gameMode;
    const bool rideMap = scene.find("scene") != std::string::npos && mode != 14 && mode != 15 && mode != 17;
    if (!rideMap && !ended && !mainmenuLoaded) {
        curruntAudio->SetMute(scene.find("Story") != std::string::npos || !MainmenuManager::musicOn);
        return;
    }
    mainmenuLoaded = false;
    // AdvanceTrack only counts up: after the last of 3 tracks the index is 3, which goes back to 0
    // here.
    if (audioStaticIndex >= count || audioStaticIndex < 0) audioStaticIndex = 0;
    const auto& wanted = audioClip[static_cast<size_t>(audioStaticIndex)];
    // This runs every frame, so a track already playing must be recognised or it would start over
    // each time.
    const bool same = curruntAudio->isPlaying() && curruntAudio->clip() && wanted && curruntAudio->clip()->name() == wanted->name();
    if (!same && playable) PlayIndex();
}

void BgMusicController::NextSong() {
    CancelInvoke();
    if (audioClip.empty()) return;
    AdvanceTrack();
    if (audioStaticIndex >= static_cast<int>(audioClip.size()) || audioStaticIndex < 0) audioStaticIndex = 0;
    PlayIndex();
}

BgMusicController* BgMusicController::Build() {
    auto* go = engine::GameObject::Create("BGMusic");
    auto* source = go->AddComponent<engine::audio::AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetVolume(0.35f);
    // Added after the source, because Awake fetches the source with GetComponent.
    auto* player = go->AddComponent<BgMusicController>();
    for (const std::string& name : engine::audio::MusicTrackNames())
        if (auto clip = engine::audio::AudioClip::Find(name)) player->audioClip.push_back(clip);
    return player;
}
