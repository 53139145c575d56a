#pragma once

#include "engine/core/EnumInfo.h"

#include <cstdint>

namespace plyfold {

// Which way a cloud synchronisation goes. AUTO compares the two copies and offers a conflict when
// they diverged.
enum class CloudSyncDirection : int32_t { AUTO = 0, FORCE_PUSH = 1, FORCE_PULL = 2 };

}  // namespace plyfold

ENGINE_DESCRIBE_ENUM(plyfold::CloudSyncDirection, AUTO, FORCE_PUSH, FORCE_PULL)
