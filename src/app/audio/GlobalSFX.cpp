/*
 * Forwards plays and stops by name or id to the sound component found beside it, and answers -1 or
 * false without one.
 */
#include "app/audio/GlobalSFX.h"

#include "engine/scene/GameObject.h"

namespace plyfold {

void GlobalSFX::SingletonInitialize() {
    Singleton::SingletonInitialize();
    playSFX = GetComponent<::plyfold::PlaySFX>();
}

int GlobalSFX::PlaySFX(const std::string& name) {
    if (!playSFX) return -1;
    playSFX->Play(name, true);
    // Play returns nothing, so the id is read back from the component.
    return playSFX->playId;
}

void GlobalSFX::StopSfx(int id) {
    if (playSFX) playSFX->Stop(id);
}

bool GlobalSFX::Contains(const std::string& name) const { return playSFX && playSFX->SFXNameToIndex(name) >= 0; }

}  // namespace plyfold
