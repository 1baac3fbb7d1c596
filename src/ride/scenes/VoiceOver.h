#pragma once
// The introduction's voice-over stand-in "intro_voice": five seconds of a low voice speaking in
// syllables (a pulse train through vowel resonances, with breathy consonants between), so the
// voice-over is heard where the recording will go. Made once; calling again adds nothing.
void RegisterVoiceOver();
