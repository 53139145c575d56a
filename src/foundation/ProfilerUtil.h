#pragma once

#include <string_view>

namespace plyfold {

// Named profiling markers around expensive steps (main-scene initialisation, handler
// invocation). Samples never nest: beginning one ends the one still open. The markers only keep
// that open flag and count the samples begun; no profiler is fed and names are not recorded.
class ProfilerUtil {
public:
    static void ProfilerBeginSample(std::string_view name);
    // Ends the open sample; nothing when none is open.
    static void ProfilerEndSample();

    // Whether a sample is open (false at start).
    static bool BeginCalled() { return beginCalled; }
    // Samples begun since start, for tests.
    static long SamplesBegun() { return samplesBegun; }

private:
    static inline bool beginCalled = false;
    static inline long samplesBegun = 0;
};

}  // namespace plyfold
