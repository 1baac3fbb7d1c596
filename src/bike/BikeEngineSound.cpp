/*
 * Start takes one of two paths by game mode: a watched run loops one rival recording and later
 * swaps to the other, while a ridden bike plays a start-up sound and then has Update mix two loops
 * each frame. With "OldSound" at 0 the component switches itself off before it sets up any source.
 * The sound setting works by disabling the sources, which is why playback goes through
 * PlayIfEnabled.
 */
#include "bike/BikeEngineSound.h"

#include "bike/EngineSoundRules.h"
#include "bike/LoderClass.h"
#include "bike/Motorcycle_Controller.h"
#include "bike/SceneLookup.h"
#include "menu/MainmenuManager.h"
#include "store/Preferences.h"

bool BikeEngineSound::WatchMode(int m) { return m == 14 || m == 17 || m == 24 || m == 34; }

void BikeEngineSound::PlayIfEnabled(engine::audio::AudioSource* s) {
    if (s && s->isActiveAndEnabled()) s->Play();
}

void BikeEngineSound::Start() {
    auto& prefs = engine::store::Preferences::Main();
    if (!prefs.HasKey("OldSound")) prefs.SetInt("OldSound", 0);
    if (prefs.GetInt("OldSound") == 0) {
        SetEnabled(false);
        return;
    }
    idleAudio = GetComponent<engine::audio::AudioSource>();
    if (!idleAudio) idleAudio = gameObject()->AddComponent<engine::audio::AudioSource>();
    if (engine::GameObject* parent = FindSceneObject("MCParent"); parent && parent->transform()->childCount() > 0) {
        mcObj = parent->transform()->GetChild(0)->gameObject();
        mc = mcObj->GetComponent<Motorcycle_Controller>();
    }
    highRpmAudio = gameObject()->AddComponent<engine::audio::AudioSource>();
    highRpmAudio->SetPlayOnAwake(false);
    highRpmAudio->SetLoop(true);
    highRpmAudio->SetClip(highRPM);
    highRpmAudio->SetPitch(0);
    // Silent until Update applies the first mix; in a watched run no mix is applied.
    highRpmAudio->SetVolume(0);
    speedCap = LoderClass::bikeObj ? static_cast<float>(LoderClass::bikeObj->speedCap) : 0;

    if (WatchMode(MainmenuManager::gameMode)) {
        idleAudio->SetClip(rivalAudio1);
        idleAudio->SetLoop(true);
        PlayIfEnabled(idleAudio);
        Invoke("SwitchRivalAudio", 15);
    } else {
        // The rear wheel of this bike, not of another model standing in the scene.
        engine::Transform* wheel = nullptr;
        // Climbs from this object through its ancestors and stops at the first "RearWheel" found.
        // If there is none, rearRB stays null and Update leaves pitch and volume alone.
        for (engine::Transform* t = transform(); t && !wheel; t = t->parent()) wheel = t->Find("RearWheel");
        rearRB = wheel ? wheel->gameObject()->GetComponent<engine::physics::Rigidbody>() : nullptr;
        if (idleAudio->isActiveAndEnabled()) idleAudio->PlayOneShot(engineStartSound);
        StartCoroutine(EngineStart());
    }
    // EngineStart resumes a second later, finds the sources disabled and starts nothing.
    if (prefs.GetInt("SoundStatus", 0) == 1) {
        idleAudio->SetEnabled(false);
        highRpmAudio->SetEnabled(false);
    }
}

engine::Routine BikeEngineSound::EngineStart() {
    co_await engine::WaitForSeconds{1.0f};
    idleAudio->SetClip(IdleRPM);
    idleAudio->SetLoop(true);
    PlayIfEnabled(idleAudio);
    PlayIfEnabled(highRpmAudio);
}

void BikeEngineSound::SwitchRivalAudio() {
    if (!idleAudio) return;
    // The loop flag set in Start stays on, so this recording repeats too.
    idleAudio->SetClip(rivalAudio2);
    PlayIfEnabled(idleAudio);
}

void BikeEngineSound::Update() {
    if (!idleAudio || !highRpmAudio) return;
    if (engine::Time::timeScale() == 0) {
        // The flag makes pausing and resuming happen once per change, not every frame.
        if (!gamePaused) {
            idleAudio->Pause();
            highRpmAudio->Pause();
            gamePaused = true;
        }
        return;
    }
    if (gamePaused) {
        PlayIfEnabled(idleAudio);
        PlayIfEnabled(highRpmAudio);
        gamePaused = false;
    }
    if (WatchMode(MainmenuManager::gameMode) || !rearRB) return;
    const Motorcycle_Controller* c = mc.get();
    const bool clutch = c && c->clutchActive, throttle = c && c->throttleON;
    // The previous pitch goes in and the new one is kept for the next frame. Without a controller,
    // clutch and throttle both count as off.
    const auto mix = EngineSoundRules::NextTwoSource(pitch, clutch, throttle, rearRB->velocity().x, speedCap);
    pitch = mix.pitch;
    idleAudio->SetPitch(mix.idlePitch);
    idleAudio->SetVolume(mix.idleVolume);
    highRpmAudio->SetPitch(mix.highPitch);
    highRpmAudio->SetVolume(mix.highVolume);
}
