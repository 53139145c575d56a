/*
 * Builds a mixer's groups and stores its exposed volume parameters by name. Groups hold only the
 * parameter's name and look the value up when their gain is asked for, so a change here takes
 * effect without touching them.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>

namespace engine {

std::shared_ptr<AudioMixer> AudioMixer::Create(std::string name) {
    // The mixer needs its shared owner before the master group is made, since the group keeps a
    // weak reference to it. The constructor is private, which rules out make_shared.
    std::shared_ptr<AudioMixer> mixer(new AudioMixer(std::move(name)));
    // Master must be the first group, because master() returns the front of the list. It exposes
    // no volume parameter.
    mixer->groups_.push_back(std::make_shared<AudioMixerGroup>(mixer, "Master", nullptr, std::string()));
    return mixer;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(std::string name, std::shared_ptr<AudioMixerGroup> parent,
                                                      std::string volumeParameter) {
    if (!parent) parent = master();
    // try_emplace leaves an existing parameter alone, so groups sharing a name share one value.
    if (!volumeParameter.empty()) parameters_.try_emplace(volumeParameter);
    auto group = std::make_shared<AudioMixerGroup>(weak_from_this(), std::move(name), std::move(parent),
                                                   std::move(volumeParameter));
    groups_.push_back(group);
    return group;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(std::string_view name) const {
    for (auto& g : groups_)
        if (g->name() == name) return g;
    return nullptr;
}

bool AudioMixer::SetFloat(std::string_view name, float value) {
    auto it = parameters_.find(name);
    if (it == parameters_.end()) return false;
    it->second.value = value;
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& value) const {
    auto it = parameters_.find(name);
    if (it == parameters_.end()) return false;
    value = it->second.value;
    return true;
}

bool AudioMixer::ClearFloat(std::string_view name) {
    auto it = parameters_.find(name);
    if (it == parameters_.end()) return false;
    it->second.value = it->second.defaultValue;
    return true;
}

// An amplitude ratio: 0 dB gives 1, -20 dB gives 0.1 and 20 dB gives 10.
float AudioMixer::DecibelToLinear(float db) { return std::pow(10.0f, db / 20.0f); }

}  // namespace engine
