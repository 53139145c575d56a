#pragma once

#include "engine/core/EnumInfo.h"

#include <cstdint>

namespace plyfold {

// The category of a kind of paper animal; None means every category in count queries.
enum class PlyfoldAnimalType : int32_t {
    None = 0,
    Normal = 1,
    Special = 2,
    Event = 3,
    Gacha = 4,
};

}  // namespace plyfold

ENGINE_DESCRIBE_ENUM(plyfold::PlyfoldAnimalType, None, Normal, Special, Event, Gacha)
