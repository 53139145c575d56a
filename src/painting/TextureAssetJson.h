#pragma once

#include "engine/assets/Texture2D.h"
#include "engine/render/RenderAssetJson.h"
#include "engine/render/Texture.h"

namespace engine::json {

// Texture fields of content components are stored by content path, as materials and meshes are.
template <>
struct JsonTraits<std::shared_ptr<Texture2D>> : detail::RenderAssetTraits<Texture2D> {};
// A brush's picture may be any texture; content names an image by its path, a live copy keeps
// the very texture it had (a render texture included).
template <>
struct JsonTraits<std::shared_ptr<Texture>> : detail::RenderAssetTraits<Texture> {};

}  // namespace engine::json
