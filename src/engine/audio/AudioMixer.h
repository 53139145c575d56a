#pragma once

#include "engine/audio/AudioMixerGroup.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A mixer: a tree of groups under "Master" and the parameters it exposes, each a group's volume
// in dB (0 dB by default). What the engine's editor would author is built in code by the game.
class AudioMixer : public std::enable_shared_from_this<AudioMixer> {
public:
    static std::shared_ptr<AudioMixer> Create(std::string name);

    const std::string& name() const { return name_; }
    const std::shared_ptr<AudioMixerGroup>& master() const { return groups_.front(); }
    // A group under `parent` (the master group when none); a non-empty `volumeParameter` exposes
    // its volume under that name.
    std::shared_ptr<AudioMixerGroup> AddGroup(std::string name, std::shared_ptr<AudioMixerGroup> parent = nullptr,
                                              std::string volumeParameter = {});
    // The first group of that name; nullptr when there is none.
    std::shared_ptr<AudioMixerGroup> FindGroup(std::string_view name) const;
    const std::vector<std::shared_ptr<AudioMixerGroup>>& groups() const { return groups_; }

    // Exposed parameters: false (and no change) for a name the mixer does not expose.
    bool SetFloat(std::string_view name, float value);
    bool GetFloat(std::string_view name, float& value) const;
    // Back to the parameter's default.
    bool ClearFloat(std::string_view name);

    static float DecibelToLinear(float db);

private:
    struct Parameter {
        float value = 0.0f;
        float defaultValue = 0.0f;
    };
    explicit AudioMixer(std::string name) : name_(std::move(name)) {}

    std::string name_;
    std::vector<std::shared_ptr<AudioMixerGroup>> groups_;
    std::map<std::string, Parameter, std::less<>> parameters_;
};

}  // namespace engine
