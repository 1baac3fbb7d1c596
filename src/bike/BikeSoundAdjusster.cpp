/*
 * Selects which engine packs sound and passes them the simulated rpm. Start collects the packs
 * once; Update then reapplies the selection every frame through ChangeCarSound before it hands the
 * reader's rpm to the selected pack.
 */
#include "bike/BikeSoundAdjusster.h"

#include "bike/BikeSpeedReader.h"
#include "store/Preferences.h"

// An index outside the list gives null, so callers test the result: with five packs and the
// default index 6, no pack receives the rpm.
engine::audio::EngineSound* BikeSoundAdjusster::Pack(int i) const {
    return i >= 0 && i < static_cast<int>(allChildren.size()) ? allChildren[static_cast<size_t>(i)] : nullptr;
}

void BikeSoundAdjusster::Start() {
    auto& prefs = engine::store::Preferences::Main();
    if (!prefs.HasKey("OldSound")) prefs.SetInt("OldSound", 0);
    if (prefs.GetInt("OldSound") == 1) {
        gameObject()->SetActive(false);
        return;
    }
    bikeSpeedReader = GetComponent<BikeSpeedReader>();
    allChildren.clear();
    // A pack on this object itself is left out, so index 0 is the first pack below it.
    for (engine::audio::EngineSound* pack : gameObject()->GetComponentsInChildren<engine::audio::EngineSound>(true))
        if (pack->gameObject() != gameObject()) allChildren.push_back(pack);
    currentSoundpakcIDandCam = currentSoundpackID;
    const int sound = prefs.GetInt("SoundStatus", 0);
    if (sound == 0) gameObject()->SetActive(true);
    else if (sound == 1) gameObject()->SetActive(false);
}

void BikeSoundAdjusster::Update() {
    transform()->SetLocalPosition({0, 0, 0});
    if (engine::Time::timeScale() == 0) {
        // While time is frozen the selected pack is held at 0 rpm, and the enabled states and
        // limiter stay as they were.
        if (auto* p = Pack(currentSoundpakcIDandCam)) p->SetCurrentRpm(0);
        return;
    }
    ChangeCarSound(currentSoundpakcIDandCam);
    if (auto* p = Pack(currentSoundpakcIDandCam); p && bikeSpeedReader) p->SetCurrentRpm(bikeSpeedReader->rpm);
    const bool limited = bikeSpeedReader && !bikeSpeedReader->onWheelie;
    for (auto* pack : allChildren) pack->SetRpmLimiter(limited);
}

void BikeSoundAdjusster::ChangeCarSound(int a) {
    currentSoundpackID = currentSoundpakcIDandCam = a;
    // With a = 6, entries 6 and 7 are enabled; if 6 is the last entry, it plays alone.
    for (int i = 0; i < static_cast<int>(allChildren.size()); ++i) allChildren[static_cast<size_t>(i)]->SetEnabled(i == a || i == a + 1);
}
