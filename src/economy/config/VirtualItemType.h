/*
 * Numbers the kinds of reward from 0 to 11 in sequence, not as bit flags like VirtualItemCostType,
 * so one value names one kind.
 */
#pragma once

#include "engine/core/EnumInfo.h"

#include <cstdint>

namespace plyfold {

// What a reward item grants.
enum class VirtualItemType : int32_t {
    Currency = 0,
    Gacha = 1,
    RandomRecipe = 2,
    TimeToken = 3,
    HeartToken = 4,
    Effect = 5,
    Bundle = 6,
    Animal = 7,
    Deco = 8,
    EventMissionPass = 9,
    // Not the zero value: a zeroed type reads as Currency.
    None = 10,
    PaintTool = 11,
};

}  // namespace plyfold

ENGINE_DESCRIBE_ENUM(plyfold::VirtualItemType, Currency, Gacha, RandomRecipe, TimeToken, HeartToken, Effect,
                     Bundle, Animal, Deco, EventMissionPass, None, PaintTool)
