#pragma once
// On a UI button of a ride: the click sound ("button_audio") as the button is pressed, unless
// the sounds are off ("SoundStatus" 1). On an object without a button it removes itself.
#include "audio/AudioSource.h"
#include "core/Core.h"

class ButttonAudioResponse : public engine::Component {
public:
    int eventTrigger = 0;  // the press listener on the button

    void Start() override;

private:
    engine::audio::AudioSource* click_ = nullptr;
};
