#pragma once

#include "engine/assets/AudioClip.h"
#include "engine/render/RenderAssetJson.h"

namespace engine::json {

// Clip fields of sound components are stored by content path ("audio/sfx/fold"), as materials and
// meshes are, so a scene file names the clip a sound setup plays and a live copy shares it.
template <>
struct JsonTraits<std::shared_ptr<AudioClip>> : detail::RenderAssetTraits<AudioClip> {};

}  // namespace engine::json
