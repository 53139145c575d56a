#pragma once

#include "camera/LODComponent.h"
#include "engine/render/MeshRenderer.h"

namespace plyfold {

// Hides the mesh renderers of a world model in the minimap zone.
class MeshRendererLOD : public LODComponent<engine::MeshRenderer> {};

}  // namespace plyfold
