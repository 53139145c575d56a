#pragma once

#include "animals/events/AnimationEventData.h"

#include <cstdint>
#include <functional>
#include <string>

namespace plyfold {

// A filter registered with the event handler: its action gets the events whose clip, object and
// event names equal the non-empty filters and whose index equals a non-negative one.
struct AnimationEventAction {
    std::function<void(const AnimationEventData&)> action;
    std::string clipName;
    std::string objectName;
    std::string eventName;
    int32_t index = -1;

    bool Matches(const AnimationEventData& data) const {
        return (clipName.empty() || clipName == data.clipName) &&
               (objectName.empty() || objectName == data.objectName) &&
               (eventName.empty() || eventName == data.eventName) && (index == -1 || index == data.index);
    }
};

}  // namespace plyfold
