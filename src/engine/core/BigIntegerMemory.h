#pragma once

#include <gmp.h>

#include <cstddef>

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
    // (as every newly made one) takes it straight from the kept blocks: GMP's own call for it
    // (through two more calls) was a tenth of scaling an amount. Blocks taken this way are plain
    // GMP blocks, freed by GMP whether these functions are installed or not.
    static void Reserve(mpz_ptr z, mp_size_t limbs);
};

}  // namespace engine
