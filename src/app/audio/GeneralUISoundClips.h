#pragma once

#include "engine/audio/SoundData.h"

#include <vector>

namespace plyfold {

// The nine general UI sounds (press, release, popup show and hide, alert, strong alert, cancel,
// rewarded, counting), synthesised when the sound manager is made instead of shipped as files:
// short enveloped tones and sweeps, a few kilobytes each, in the order of
// AudioManager::GeneralUISoundsEnum.
class GeneralUISoundClips {
public:
    static std::vector<engine::SoundDataPtr> Create();
};

}  // namespace plyfold
