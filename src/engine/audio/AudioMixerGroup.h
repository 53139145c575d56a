#pragma once

#include <memory>
#include <string>

namespace engine {

class AudioMixer;

// A bus of a mixer: sources routed to it are attenuated by its exposed volume and by those of
// its parents up to the master group. Made by AudioMixer::AddGroup.
class AudioMixerGroup {
public:
    AudioMixerGroup(std::weak_ptr<AudioMixer> mixer, std::string name, std::shared_ptr<AudioMixerGroup> parent,
                    std::string volumeParameter);

    const std::string& name() const { return name_; }
    const std::shared_ptr<AudioMixerGroup>& parent() const { return parent_; }
    // The exposed parameter that sets this group's volume in dB; empty when none is exposed.
    const std::string& volumeParameter() const { return volumeParameter_; }
    std::shared_ptr<AudioMixer> audioMixer() const { return mixer_.lock(); }

    // The linear gain of this group and its parents; 1 once its mixer is gone.
    float Gain() const;

private:
    std::weak_ptr<AudioMixer> mixer_;
    std::string name_;
    std::shared_ptr<AudioMixerGroup> parent_;
    std::string volumeParameter_;
};

}  // namespace engine
