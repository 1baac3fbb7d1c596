#pragma once
// Game and real time as the frame loop keeps them. Inside a fixed step, deltaTime() is the
// fixed step and time() the fixed-step clock.
#include <cstdint>

namespace engine {

class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static constexpr float fixedDeltaTime() { return 0.02f; }
    static float timeScale();
    // 0 stops game time, the fixed steps, game-time waits and calls by name; real time runs on.
    static void SetTimeScale(float scale);
    static float time();
    static double timeAsDouble();
    static float unscaledTime();
    static double unscaledTimeAsDouble();
    static float fixedTime();
    static float realtimeSinceStartup() { return unscaledTime(); }
    static int64_t frameCount();
    static bool inFixedTimeStep();
};

}  // namespace engine
