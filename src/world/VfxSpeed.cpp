/*
 * Writes playRate to the object's own particle system each frame; without one it does nothing.
 */
#include "world/VfxSpeed.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"

namespace plyfold {

void VfxSpeed::Update() {
    if (auto* system = gameObject()->GetComponent<engine::ParticleSystem>()) system->main().simulationSpeed = playRate;
}

}  // namespace plyfold
