#pragma once

#include "engine/core/EnumInfo.h"

#include <cstdint>

namespace plyfold {

// Why the platform store service could not start.
enum class InitializationFailureReason : int32_t {
    PurchasingUnavailable = 0,
    NoProductsAvailable = 1,
    AppNotKnown = 2,
};

}  // namespace plyfold

ENGINE_DESCRIBE_ENUM(plyfold::InitializationFailureReason, PurchasingUnavailable, NoProductsAvailable, AppNotKnown)
