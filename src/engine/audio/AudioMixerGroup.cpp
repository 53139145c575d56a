/*
 * Computes a mixer group's gain by walking from it up through its parents. The mixer is held
 * weakly because it owns its groups, and a strong reference back would keep both alive forever.
 */
#include "engine/audio/AudioMixerGroup.h"

#include "engine/audio/AudioMixer.h"

#include <cmath>

namespace engine {

AudioMixerGroup::AudioMixerGroup(std::weak_ptr<AudioMixer> mixer, std::string name,
                                 std::shared_ptr<AudioMixerGroup> parent, std::string volumeParameter)
    : mixer_(std::move(mixer)), name_(std::move(name)), parent_(std::move(parent)),
      volumeParameter_(std::move(volumeParameter)) {}

float AudioMixerGroup::Gain() const {
    auto mixer = mixer_.lock();
    if (!mixer) return 1.0f;
    float gain = 1.0f;
    // Multiplying gains adds decibels: -20 dB under a parent at -20 dB gives 0.1 * 0.1 = 0.01,
    // which is -40 dB. Groups without a parameter count as 1.
    for (const AudioMixerGroup* g = this; g; g = g->parent_.get()) {
        float db = 0.0f;
        if (!g->volumeParameter_.empty() && mixer->GetFloat(g->volumeParameter_, db))
            gain *= AudioMixer::DecibelToLinear(db);
    }
    return gain;
}

}  // namespace engine
