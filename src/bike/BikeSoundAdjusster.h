#pragma once
// The synthesised engine ("OldSound" 0), on the bike model's engine-sound object: of the engine
// packs below it exactly two are enabled, the one at currentSoundpakcIDandCam (fed with the
// simulated rpm) and the next; the rev limiter of every pack holds while the engine is on the
// clutch or in a burnout. "SoundStatus" 1 (sound off) or the old sound switch it off.
#include <vector>

#include "audio/EngineSound.h"
#include "core/Core.h"

class BikeSpeedReader;

class BikeSoundAdjusster : public engine::Component {
public:
    BikeSpeedReader* bikeSpeedReader = nullptr;
    std::vector<engine::audio::EngineSound*> allChildren;  // the packs, in hierarchy order
    int currentSoundpackID = 6;
    int currentSoundpakcIDandCam = 6;

    void Start() override;
    void Update() override;
    // Enables the packs a and a + 1 and disables the others.
    void ChangeCarSound(int a);

private:
    engine::audio::EngineSound* Pack(int i) const;
};
