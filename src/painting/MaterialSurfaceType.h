/*
 * The two surfaces MaterialExtensions::SetMaterialSurfaceType switches between, opaque or alpha
 * blended.
 */
#pragma once

#include "engine/core/EnumInfo.h"

namespace plyfold {

enum class MaterialSurfaceType { Opaque = 0, Transparent = 1 };

}  // namespace plyfold

ENGINE_DESCRIBE_ENUM(plyfold::MaterialSurfaceType, Opaque, Transparent)
