/*
 * Holds the one shared empty price, built on first use.
 */
#include "economy/Currency.h"

namespace plyfold {

const Currency& Currency::Free() {
    static const Currency free;
    return free;
}

}  // namespace plyfold
