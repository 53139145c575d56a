#pragma once

#include "engine/audio/AudioMixerGroup.h"

#include <memory>

namespace engine {

// What an audio source is set to apart from its clip: the part of a source that a template
// carries and a copy of the template takes over.
struct AudioSourceSettings {
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool mute = false;
    // 0: 2D (no distance rolloff, centred); 1: fully 3D.
    float spatialBlend = 0.0f;
    // Logarithmic rolloff: full volume up to minDistance, then minDistance / distance, which
    // stops falling at maxDistance.
    float minDistance = 1.0f;
    float maxDistance = 500.0f;
    int priority = 128;
    std::shared_ptr<AudioMixerGroup> outputAudioMixerGroup;
};

}  // namespace engine
