/*
 * Gives the button's object its own audio source and plays the click from a pointer-down listener.
 */
#include "bike/ButttonAudioResponse.h"

#include "audio/AudioClip.h"
#include "store/Preferences.h"
#include "ui/Button.h"

void ButttonAudioResponse::Start() {
    auto* button = GetComponent<engine::ui::Button>();
    if (!button) {
        engine::GameObject::Destroy(this);
        return;
    }
    click_ = gameObject()->AddComponent<engine::audio::AudioSource>();
    click_->SetPlayOnAwake(false);
    click_->SetClip(engine::audio::AudioClip::Find("button_audio"));
    // The listener holds a weak handle, so a press after the source is destroyed does nothing.
    engine::Handle<engine::audio::AudioSource> click(click_);
    eventTrigger = button->onPointerDown.AddListener([click] {
        // Read at each press, so a changed sound setting applies from the next click.
        if (!click || engine::store::Preferences::Main().GetInt("SoundStatus", 0) == 1) return;
        if (click->isActiveAndEnabled()) click->PlayOneShot(click->clip());
    });
}
