#pragma once

#include <cstdint>
#include <functional>

namespace engine {

// Milliseconds since the device booted, including time asleep (CLOCK_BOOTTIME, which stands in
// for the phone's boot clock on Linux and Android alike). Replaceable for tests.
class BootClock {
public:
    static int64_t ElapsedRealtimeMs();
    static void SetProvider(std::function<int64_t()> provider);  // nullptr: the system's
};

}  // namespace engine
