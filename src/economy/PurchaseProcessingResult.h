#pragma once

#include "engine/core/EnumInfo.h"

#include <cstdint>

namespace plyfold {

// The game's answer to a paid purchase: Complete once the game has booked what was bought (the
// store may then consume it); Pending keeps it with the store, which hands it over again until
// it is confirmed.
enum class PurchaseProcessingResult : int32_t {
    Complete = 0,
    Pending = 1,
};

}  // namespace plyfold

ENGINE_DESCRIBE_ENUM(plyfold::PurchaseProcessingResult, Complete, Pending)
