/*
 * Picks the clip for one play; with no clip or just one it returns without drawing a random
 * number.
 */
#include "app/audio/PlaySFXSetup.h"

#include "engine/core/EngineRandom.h"

namespace plyfold {

AudioClipPtr PlaySFXSetup::RandomClip() const {
    if (clips.empty()) return nullptr;
    if (clips.size() == 1) return clips.front();
    return clips[static_cast<size_t>(engine::EngineRandom::Range(0, static_cast<int>(clips.size())))];
}

}  // namespace plyfold
