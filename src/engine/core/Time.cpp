#include "engine/core/Time.h"

#include <algorithm>

namespace engine {
namespace {
TimeState g_idle;
TimeState* g_state = nullptr;
TimeState& S() { return g_state ? *g_state : g_idle; }
}  // namespace

void Time::Install(TimeState* state) { g_state = state; }
TimeState* Time::state() { return g_state; }

double Time::time() { return S().inFixedStep ? S().fixedTime : S().time; }
double Time::deltaTime() { return S().inFixedStep ? S().fixedDeltaTime : S().deltaTime; }
double Time::unscaledTime() { return S().unscaledTime; }
double Time::unscaledDeltaTime() { return S().unscaledDeltaTime; }
double Time::realtimeSinceStartup() { return S().realtimeSinceStartup; }
double Time::timeScale() { return S().timeScale; }
void Time::set_timeScale(double scale) { S().timeScale = std::max(0.0, scale); }
double Time::fixedDeltaTime() { return S().fixedDeltaTime; }
void Time::set_fixedDeltaTime(double seconds) { S().fixedDeltaTime = std::max(0.0001, seconds); }
double Time::fixedTime() { return S().fixedTime; }
double Time::maximumDeltaTime() { return S().maximumDeltaTime; }
void Time::set_maximumDeltaTime(double seconds) { S().maximumDeltaTime = std::max(S().fixedDeltaTime, seconds); }
int64_t Time::frameCount() { return S().frameCount; }
int Time::targetFrameRate() { return S().targetFrameRate; }
void Time::set_targetFrameRate(int fps) { S().targetFrameRate = fps; }

}  // namespace engine
