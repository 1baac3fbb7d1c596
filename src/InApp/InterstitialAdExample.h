#pragma once
// The interstitial advertisement host, a persistent object: while the device reports no network
// connection it records the connectivity error (code 32) every frame and shows the error banner.
// Its class-level counter paces the interstitials: rides counted since the last one (the ride
// manager counts them); showing the interstitials comes with the advertisement screens.
#include "core/Core.h"
#include "menu/Singleton.h"

class InterstitialAdExample : public PersistentSingleton<InterstitialAdExample> {
public:
    static inline int refreshAdCount = 0;
    // The error banner's object.
    engine::Handle<engine::GameObject> errorMessage;

    void Update() override;
    static void ResetClassState() { refreshAdCount = 0; }
};
