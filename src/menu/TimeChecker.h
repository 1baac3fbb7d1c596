#pragma once
// The server clock: fetched from the game server at start-up and when the game regains focus,
// then advanced one second per second of game time. Gating rules read it, never the device clock.
// One clock per process: a copy that arrives with a later scene leaves without a fetch of its own
// and without touching the flag.
#include "core/Core.h"
#include "menu/Singleton.h"

class TimeChecker : public PersistentSingleton<TimeChecker> {
public:
    // The zero date-time means not received yet.
    static inline engine::DateTime timeNow;
    static inline bool isServerReady = false;

    double oneSecondTimespan = 1.0;
    bool servetTimeStart = false;

    void InstanceAwake() override;
    void OnApplicationFocus(bool hasFocus) override;
    engine::Routine GetServerTime();
    void TimeUpdate();
    static void ResetClassState();

    ENGINE_METHODS(TimeChecker, ENGINE_METHOD(GetServerTime), ENGINE_METHOD(TimeUpdate))
};
