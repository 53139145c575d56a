#pragma once

#include "camera/LODComponent.h"
#include "engine/particles/ParticleSystem.h"

namespace plyfold {

// Hides the particle systems of a world model in the minimap zone.
class ParticleLOD : public LODComponent<engine::ParticleSystem> {};

}  // namespace plyfold
