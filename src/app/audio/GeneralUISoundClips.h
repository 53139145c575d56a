#pragma once

#include "app/audio/AudioClipPtr.h"

#include <vector>

namespace plyfold {

// The nine general UI sounds (press, release, popup show and hide, alert, strong alert, cancel,
// rewarded, counting), synthesised when the sound manager is made instead of shipped as files:
// short enveloped tones and sweeps of a few kilobytes, made into content clips, in the order of
// AudioManager::GeneralUISoundsEnum.
class GeneralUISoundClips {
public:
    static std::vector<AudioClipPtr> Create();
};

}  // namespace plyfold
