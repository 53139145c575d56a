/*
 * Numbers the power-up slot kinds and describes them by name to the engine's enum support.
 */
#pragma once

#include "engine/core/EnumInfo.h"

#include <cstdint>

namespace plyfold {

// The kinds of power-up reward slots.
enum class PowerupType : int32_t {
    Box = 0,
    TreasureShip = 1,
    PhotoMission = 2,
    Offline = 3,
    Crane = 4,
    LuckyCat = 5,
    CameraMission = 6,
};

}  // namespace plyfold

// Repeats the enumerators by hand, so a new kind has to be added here too.
ENGINE_DESCRIBE_ENUM(plyfold::PowerupType, Box, TreasureShip, PhotoMission, Offline, Crane, LuckyCat,
                     CameraMission)
