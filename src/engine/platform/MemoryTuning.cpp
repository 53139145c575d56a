#include "engine/platform/MemoryTuning.h"

#include <mutex>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

void KeepLargeBuffersInHeap() {
    static std::once_flag once;
    std::call_once(once, [] {
#if defined(__GLIBC__)
        // Up to 16 MB per block from the heap; the heap's top is returned to the system only when
        // more than 32 MB of it lie free, so a save's buffers are reused by the next one.
        mallopt(M_MMAP_THRESHOLD, 16 * 1024 * 1024);
        mallopt(M_TRIM_THRESHOLD, 32 * 1024 * 1024);
#endif
    });
}

}  // namespace engine
