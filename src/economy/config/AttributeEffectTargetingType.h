#pragma once

#include "engine/core/EnumInfo.h"

#include <cstdint>

namespace plyfold {

// Which attribute sets an attribute effect applies to.
enum class AttributeEffectTargetingType : int32_t {
    HabitatAll = 0,
    HabitatSpecific = 1,
    Global = 2,
    Heart = 3,
    Material = 4,
};

}  // namespace plyfold

ENGINE_DESCRIBE_ENUM(plyfold::AttributeEffectTargetingType, HabitatAll, HabitatSpecific, Global, Heart,
                     Material)
