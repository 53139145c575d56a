/*
 * Fills a clip with checked channels and time-ordered events, and maps a state's running time to a
 * time within the clip. AddChannel makes its checks before its first change, so a throw leaves the
 * clip as it was.
 */
#include "engine/anim/AnimationClip.h"

#include "engine/core/Exception.h"

#include <algorithm>
#include <cmath>

namespace engine {

void AnimationClip::AddChannel(AnimationChannel channel) {
    const auto& t = channel.times;
    if (t.empty()) throw ArgumentException("Clip " + name() + ": a channel needs at least one key");
    for (size_t i = 0; i < t.size(); ++i) {
        if (!std::isfinite(t[i]) || t[i] < 0)
            throw ArgumentException("Clip " + name() + ": key times must be finite and not negative");
        // Equal neighbours pass, so two keys may share a time.
        if (i > 0 && t[i] < t[i - 1]) throw ArgumentException("Clip " + name() + ": key times must not go backwards");
    }
    size_t perKey = channel.interpolation == Interpolation::CubicSpline ? 3 : 1;
    if (channel.values.size() != t.size() * perKey)
        throw ArgumentException("Clip " + name() + ": " + std::to_string(channel.values.size()) + " values for " +
                                std::to_string(t.size()) + " keys");
    for (const auto& v : channel.values)
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z) || !std::isfinite(v.w))
            throw ArgumentException("Clip " + name() + ": key values must be finite");
    length_ = std::max(length_, t.back());
    channels_.push_back(std::move(channel));
}

void AnimationClip::AddEvent(AnimationEvent event) {
    if (!std::isfinite(event.time)) throw ArgumentException("Clip " + name() + ": an event needs a finite time");
    // Finds the place after events of equal time: with events at 0.2 and 0.5, another at 0.5 goes
    // in at index 2.
    auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                               [](float time, const AnimationEvent& e) { return time < e.time; });
    events_.insert(at, std::move(event));
}

float AnimationClip::ClipTime(double stateTime) const {
    // Written as a negation so that NaN gives 0 too.
    if (length_ <= 0 || !(stateTime > 0)) return 0;
    if (!loop_) return stateTime >= length_ ? length_ : static_cast<float>(stateTime);
    // With a length of 2, a time of 5 gives 1 and a time of 4 gives 0, the start and not the end.
    double wrapped = std::fmod(stateTime, static_cast<double>(length_));
    return static_cast<float>(wrapped);
}

}  // namespace engine
