#pragma once

#include "engine/core/EnumInfo.h"

#include <cstdint>

namespace plyfold {

// The kind of a currency record.
enum class CurrencyConfigType : int32_t {
    Normal = 0,
    Card = 1,
    Material = 2,
    Recipe = 3,
    Ticket = 4,
};

}  // namespace plyfold

ENGINE_DESCRIBE_ENUM(plyfold::CurrencyConfigType, Normal, Card, Material, Recipe, Ticket)
