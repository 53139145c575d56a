#pragma once

#include "engine/anim/AnimationChannel.h"
#include "engine/anim/AnimationEvent.h"
#include "engine/assets/Asset.h"

#include <string>
#include <vector>

namespace engine {

// A named motion: channels that move transforms below an animator, its length in seconds,
// whether it loops, and the events it calls at moments of its time (kept in time order, events
// of equal time in the order they were added).
class AnimationClip final : public Asset {
public:
    AnimationClip() = default;
    explicit AnimationClip(std::string name) : Asset(std::move(name)) {}

    std::string AssetTypeName() const override { return "AnimationClip"; }

    float length() const { return length_; }
    void set_length(float seconds) { length_ = seconds > 0 ? seconds : 0; }
    bool isLooping() const { return loop_; }
    void set_loop(bool loop) { loop_ = loop; }

    const std::vector<AnimationChannel>& channels() const { return channels_; }
    // Checks the channel's keys (ascending finite times, one value per key, three for a cubic
    // spline) and throws ArgumentException when they are not sound. The length grows to the
    // channel's last key.
    void AddChannel(AnimationChannel channel);

    const std::vector<AnimationEvent>& events() const { return events_; }
    void AddEvent(AnimationEvent event);

    // The clip's own time for a time since the state began: wrapped for a looping clip, held at
    // the ends otherwise.
    float ClipTime(double stateTime) const;

protected:
    void FreeData() override {
        channels_.clear();
        events_.clear();
    }

private:
    float length_ = 0;
    bool loop_ = false;
    std::vector<AnimationChannel> channels_;
    std::vector<AnimationEvent> events_;
};

}  // namespace engine
