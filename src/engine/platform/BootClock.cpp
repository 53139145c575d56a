/*
 * Reads boot-time milliseconds from the installed provider, or from the system clock when none is
 * set.
 */
#include "engine/platform/BootClock.h"

#include <ctime>
#include <mutex>

namespace engine {
namespace {
std::mutex g_mutex;
std::function<int64_t()> g_boot;
}  // namespace

int64_t BootClock::ElapsedRealtimeMs() {
    {
        std::lock_guard lock(g_mutex);
        // The provider runs under the lock, so it must not call back into BootClock.
        if (g_boot) return g_boot();
    }
    timespec ts{};
    clock_gettime(CLOCK_BOOTTIME, &ts);
    // 12 s and 345678901 ns give 12345; the rest below a millisecond is dropped.
    return static_cast<int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

void BootClock::SetProvider(std::function<int64_t()> provider) {
    std::lock_guard lock(g_mutex);
    g_boot = std::move(provider);
}

}  // namespace engine
