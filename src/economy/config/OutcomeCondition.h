#pragma once

#include "engine/core/EnumInfo.h"

#include <cstdint>

namespace plyfold {

// Whether a pull may draw the same outcome twice within one gacha opening.
enum class OutcomeCondition : int32_t {
    None = 0,
    Distinct = 1,
};

}  // namespace plyfold

ENGINE_DESCRIBE_ENUM(plyfold::OutcomeCondition, None, Distinct)
