#pragma once
// The server clock: fetched from the game server at start-up and when the game regains focus,
// then advanced one second per second of game time. Gating rules read it, never the device clock.
#include "core/Core.h"

class TimeChecker : public engine::Component {
public:
    // The zero date-time means not received yet.
    static inline engine::DateTime timeNow;
    static inline bool isServerReady = false;

    double oneSecondTimespan = 1.0;
    bool servetTimeStart = false;

    void Awake() override;
    void OnApplicationFocus(bool hasFocus) override;
    engine::Routine GetServerTime();
    void TimeUpdate();
    static void ResetClassState();

    ENGINE_METHODS(TimeChecker, ENGINE_METHOD(GetServerTime), ENGINE_METHOD(TimeUpdate))
};
