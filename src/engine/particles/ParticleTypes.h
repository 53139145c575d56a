#pragma once

namespace engine {

// Registers the particle layer's content types: the asset type "ParticleSystemDefinition" (the
// ".particles" files) and the components scene files may hold ("engine.ParticleSystem",
// "engine.ParticleSystemRenderer"). Once per process; later calls do nothing.
class ParticleTypes {
public:
    static void Register();
};

}  // namespace engine
