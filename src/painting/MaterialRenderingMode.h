/*
 * Blending modes whose numeric values index the row table in
 * MaterialExtensions::SetMaterialRenderingMode.
 */
#pragma once

#include "engine/core/EnumInfo.h"

namespace plyfold {

enum class MaterialRenderingMode { Opaque = 0, Cutout = 1, Fade = 2, Transparent = 3 };

}  // namespace plyfold

ENGINE_DESCRIBE_ENUM(plyfold::MaterialRenderingMode, Opaque, Cutout, Fade, Transparent)
