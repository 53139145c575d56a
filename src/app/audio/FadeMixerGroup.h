#pragma once

#include "engine/audio/AudioMixer.h"
#include "engine/tasks/Routine.h"

#include <memory>
#include <string>

namespace plyfold {

// Fades an exposed mixer volume linearly in volume (not in dB), in real time: the game's time
// scale does not slow it.
class FadeMixerGroup {
public:
    // Sets the parameter to `from` at once, then steps it each frame towards the target volume
    // (clamped to 0.0001..1) until `duration` has passed; a duration of 0 or less leaves it at
    // `from`.
    static engine::Routine StartFade(std::shared_ptr<engine::AudioMixer> audioMixer, std::string exposedParam,
                                     float duration, float from, float targetVolume);
};

}  // namespace plyfold
