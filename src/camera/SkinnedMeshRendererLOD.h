#pragma once

#include "camera/LODComponent.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace plyfold {

// Hides the skinned mesh renderers of a world model in the minimap zone.
class SkinnedMeshRendererLOD : public LODComponent<engine::SkinnedMeshRenderer> {};

}  // namespace plyfold
