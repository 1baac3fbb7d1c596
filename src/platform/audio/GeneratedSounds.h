#pragma once
// Stand-ins for the game's sounds, made by code at start and registered under the names the
// scenes use: button_audio, start_button_audio, ComboChangeAudio, CrashAudio, WinningAudio,
// CheckpointAudio, burnout_smoke_audio, engineStartSound, IdleRPM, highRPM, rivalAudio1,
// rivalAudio2 and the music loops BGMusic_0 and BGMusic_1. Calling it again adds nothing.
namespace engine::audio {

void RegisterGeneratedSounds();

}  // namespace engine::audio
