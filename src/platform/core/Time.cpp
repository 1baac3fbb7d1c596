/*
 * Reads the engine's clock and writes only its time scale. During a fixed step deltaTime() and
 * time() switch to the fixed values, so the same game code works in both phases.
 */
#include "core/Time.h"

#include "core/Engine.h"

namespace engine {

namespace {
Engine::Clock& C() { return Engine::Get().clock; }
}  // namespace

float Time::deltaTime() { return C().inFixedStep ? fixedDeltaTime() : C().deltaTime; }
float Time::unscaledDeltaTime() { return C().unscaledDeltaTime; }
float Time::timeScale() { return C().timeScale; }
void Time::SetTimeScale(float scale) { C().timeScale = scale < 0 ? 0 : scale; }
// Floats near 131072 seconds lie 1/64 second apart; timeAsDouble() keeps the finer steps.
float Time::time() { return static_cast<float>(timeAsDouble()); }
double Time::timeAsDouble() { return C().inFixedStep ? C().fixedTime : C().time; }
float Time::unscaledTime() { return static_cast<float>(C().unscaledTime); }
double Time::unscaledTimeAsDouble() { return C().unscaledTime; }
float Time::fixedTime() { return static_cast<float>(C().fixedTime); }
int64_t Time::frameCount() { return C().frameCount; }
bool Time::inFixedTimeStep() { return C().inFixedStep; }

}  // namespace engine
