#pragma once

#include <gmp.h>

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define PLYFOLD_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PLYFOLD_ASAN 1
#endif
#endif

namespace engine {

// GMP's memory for the game's big integers. The blocks of small integers go back to a cache of
// their thread, one per size, for the next integer of the same size, instead of to the system
// allocator: amounts are made and dropped by the thousand per frame (every sum, product and
// scaled label is a new integer), and at a few limbs the allocator's round trip cost a fifth of
// scaling an amount and writing its label. Larger blocks, and every block once its thread is
// ending, go to the system allocator as before. Under AddressSanitizer a kept block is poisoned,
// so a read of a freed integer is still caught.
class BigIntegerMemory {
public:
    // Blocks up to this size are kept: integers of up to 2048 bits, amounts up to 10^616.
    static constexpr size_t kMaxKeptBytes = 256;

    // Hands GMP these functions, once per process (BigInteger's static initialisation does);
    // later calls do nothing.
    static bool Install();

    // Room for at least `limbs` limbs in `z`, its value kept. An integer that holds no block yet
    // (as every newly made one) takes a kept block of that size in place, without a call: GMP's
    // own call for it (through two more calls) was a tenth of scaling an amount. Blocks taken
    // this way are plain GMP blocks, freed by GMP whether these functions are installed or not.
    static void Reserve(mpz_ptr z, mp_size_t limbs);

    static constexpr size_t kKeptSlots = kMaxKeptBytes / sizeof(mp_limb_t);

private:
    static void ReserveFromAllocator(mpz_ptr z, mp_size_t limbs);
};

namespace detail {
// The blocks kept for this thread: slot i holds one freed block of i limbs, or null. Owned by
// BigIntegerMemory's functions; here only for Reserve's inline path. constinit: other files reach
// it without a check for an initialiser to run.
extern constinit thread_local void* t_keptBlocks[BigIntegerMemory::kKeptSlots + 1];
}  // namespace detail

inline void BigIntegerMemory::Reserve(mpz_ptr z, mp_size_t limbs) {
#ifndef PLYFOLD_ASAN  // kept blocks are poisoned there, and the allocator unpoisons them
    if (z->_mp_alloc == 0 && limbs > 0 && static_cast<size_t>(limbs) <= kKeptSlots) {
        if (void* block = detail::t_keptBlocks[limbs]) {
            detail::t_keptBlocks[limbs] = nullptr;
            z->_mp_d = static_cast<mp_limb_t*>(block);
            z->_mp_alloc = static_cast<int>(limbs);
            return;
        }
    }
#endif
    ReserveFromAllocator(z, limbs);
}

}  // namespace engine
