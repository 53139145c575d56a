#include "engine/core/BigIntegerMemory.h"

#include <gmp.h>

#include <cstdio>
#include <cstdlib>
#include <limits>

#ifdef PLYFOLD_ASAN
#include <sanitizer/asan_interface.h>
#define PLYFOLD_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define PLYFOLD_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define PLYFOLD_POISON(p, n) ((void)(p), (void)(n))
#define PLYFOLD_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace engine {
namespace {

constexpr size_t kLimb = sizeof(mp_limb_t);
constexpr size_t kSlots = BigIntegerMemory::kKeptSlots;

}  // namespace

// Plain thread-local data (no constructor to run on each access): slot i keeps one block of i
// limbs. The thread's cleanup is registered with its first kept block.
constinit thread_local void* detail::t_keptBlocks[BigIntegerMemory::kKeptSlots + 1];

namespace {

thread_local bool t_registered;
thread_local bool t_ended;

struct ThreadEnd {
    ~ThreadEnd() {
        t_ended = true;
        for (size_t slot = 1; slot <= kSlots; ++slot) {
            if (void* block = detail::t_keptBlocks[slot]) {
                PLYFOLD_UNPOISON(block, slot * kLimb);
                std::free(block);
                detail::t_keptBlocks[slot] = nullptr;
            }
        }
    }
};

void RegisterThreadEnd() {
    static thread_local ThreadEnd end;
    (void)end;
    t_registered = true;
}

// The slot of a block of this size, or 0 when blocks of that size are not kept.
size_t SlotOf(size_t bytes) {
    return bytes % kLimb == 0 && bytes <= BigIntegerMemory::kMaxKeptBytes ? bytes / kLimb : 0;
}

[[noreturn]] void OutOfMemory() {
    std::fputs("GNU MP: Cannot allocate memory\n", stderr);
    std::abort();
}

void* Allocate(size_t bytes) {
    if (const size_t slot = SlotOf(bytes)) {
        if (void* block = detail::t_keptBlocks[slot]) {
            detail::t_keptBlocks[slot] = nullptr;
            PLYFOLD_UNPOISON(block, bytes);
            return block;
        }
    }
    void* block = std::malloc(bytes);
    if (!block) OutOfMemory();
    return block;
}

void* Reallocate(void* block, size_t, size_t bytes) {
    void* moved = std::realloc(block, bytes);
    if (!moved) OutOfMemory();
    return moved;
}

void Release(void* block, size_t bytes) {
    // GMP gives back every block with the size it asked for it, so a kept block always serves a
    // request of exactly its own size, whichever allocator made it.
    if (const size_t slot = SlotOf(bytes); slot && !t_ended && !detail::t_keptBlocks[slot]) {
        if (!t_registered) RegisterThreadEnd();
        PLYFOLD_POISON(block, bytes);
        detail::t_keptBlocks[slot] = block;
        return;
    }
    std::free(block);
}

}  // namespace

void BigIntegerMemory::ReserveFromAllocator(mpz_ptr z, mp_size_t limbs) {
    if (z->_mp_alloc >= limbs) return;
    // Allocate serves both GMP's own functions and these (a kept block exists only once these are
    // installed), so the block needs no record of who made it.
    if (z->_mp_alloc != 0 || limbs > std::numeric_limits<int>::max()) {
        _mpz_realloc(z, limbs);
        return;
    }
    z->_mp_d = static_cast<mp_limb_t*>(Allocate(static_cast<size_t>(limbs) * kLimb));
    z->_mp_alloc = static_cast<int>(limbs);
}

bool BigIntegerMemory::Install() {
    static const bool installed = [] {
        mp_set_memory_functions(Allocate, Reallocate, Release);
        return true;
    }();
    return installed;
}

}  // namespace engine
