#pragma once
// The interstitial advertisements' pacing counter: rides counted since the last interstitial.
// The ride manager counts the rides; the pacing itself comes with the advertisement host.
#include "core/Core.h"

class InterstitialAdExample : public engine::Component {
public:
    static inline int refreshAdCount = 0;
    static void ResetClassState() { refreshAdCount = 0; }
};
