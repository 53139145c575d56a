#pragma once

#include "engine/assets/Texture2D.h"
#include "engine/render/RenderAssetJson.h"

namespace engine::json {

// Texture fields of content components are stored by content path, as materials and meshes are.
template <>
struct JsonTraits<std::shared_ptr<Texture2D>> : detail::RenderAssetTraits<Texture2D> {};

}  // namespace engine::json
