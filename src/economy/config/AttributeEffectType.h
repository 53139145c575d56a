#pragma once

#include "engine/core/EnumInfo.h"

#include <cstdint>

namespace plyfold {

// A single effect or a composite of other effects.
enum class AttributeEffectType : int32_t {
    Single = 0,
    Composite = 1,
};

}  // namespace plyfold

ENGINE_DESCRIBE_ENUM(plyfold::AttributeEffectType, Single, Composite)
