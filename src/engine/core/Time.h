#pragma once

#include <cstdint>

namespace engine {

// The frame loop's clocks, read as statics like the engine's Time class. Scaled time follows
// the time scale; unscaled time does not; real time also runs while the game is paused and is
// measured on the engine's clock (the manual clock in tests).
struct TimeState {
    double time = 0;               // scaled seconds since start, at the start of this frame
    double deltaTime = 0;          // scaled delta of this frame (capped by maximumDeltaTime)
    double unscaledTime = 0;
    double unscaledDeltaTime = 0;
    double realtimeSinceStartup = 0;
    double timeScale = 1;
    double fixedDeltaTime = 0.02;
    double fixedTime = 0;
    double fixedUnscaledTime = 0;
    double maximumDeltaTime = 1.0 / 3.0;
    int64_t frameCount = 0;
    int targetFrameRate = -1;      // -1: the platform default
    bool inFixedStep = false;
};

class Time {
public:
    static double time();
    static double deltaTime();  // inside a fixed step: fixedDeltaTime
    static double unscaledTime();
    static double unscaledDeltaTime();
    static double realtimeSinceStartup();
    static double timeScale();
    static void set_timeScale(double scale);
    static double fixedDeltaTime();
    static void set_fixedDeltaTime(double seconds);
    static double fixedTime();
    static double maximumDeltaTime();
    static void set_maximumDeltaTime(double seconds);
    static int64_t frameCount();
    static int targetFrameRate();
    static void set_targetFrameRate(int fps);

    // The engine installs its state; without an engine every clock reads 0.
    static void Install(TimeState* state);
    static TimeState* state();
};

}  // namespace engine
