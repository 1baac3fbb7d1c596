#pragma once
// Safe mode of the early story rides: the menu start-up sets it from the preference "SafeMode";
// the ride scenery reads it.
#include "core/Core.h"

class DisableSafeMode : public engine::Component {
public:
    static inline bool safeMode = false;
    static void ResetClassState() { safeMode = false; }
};
