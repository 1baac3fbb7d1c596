#pragma once
// Stand-ins for the game's sounds, made by code and registered under the names the scenes use:
// button_audio, start_button_audio, ComboChangeAudio, CrashAudio, WinningAudio,
// CheckpointAudio, burnout_smoke_audio, engineStartSound, IdleRPM, highRPM, rivalAudio1,
// rivalAudio2, and the background tracks of assets/music/tracks.json (BGMusic_0, BGMusic_1...;
// two short loops under those names when the file cannot be read). The engine sounds and the
// tracks are made when first played. Calling it again adds nothing.
#include <memory>
#include <string>
#include <vector>

#include "audio/AudioClip.h"
#include "audio/EngineSynth.h"

namespace engine::audio {

void RegisterGeneratedSounds();

// The names of the background tracks, in the order of the tracks file.
std::vector<std::string> MusicTrackNames();

// Engine recordings of one synthesiser preset, made on first use and registered by name: a
// loop at a steady rpm (its end runs into its start), and a start: the starter, the catch and
// a blip that settles to idle. The same name gives the clip registered first.
std::shared_ptr<const AudioClip> EngineLoopClip(const std::string& name, const EngineSynthSettings& s, float rpm, float seconds);
std::shared_ptr<const AudioClip> EngineStartClip(const std::string& name, const EngineSynthSettings& s, float idleRpm);

}  // namespace engine::audio
