#pragma once

#include <cstdint>
#include <string>

namespace plyfold {

// The text parameter of a clip event ("OnEventTriggered"), a small JSON object; every key is
// optional.
struct AnimationEventData {
    std::string clipName;
    // The marker of the prop to create, or the sound id to play.
    std::string objectName;
    // One of AnimationEventNames::All.
    std::string eventName;
    int32_t index = 0;

    template <class V>
    void Fields(V& v) {
        v.Field("clipName", clipName);
        v.Field("objectName", objectName);
        v.Field("eventName", eventName);
        v.Field("index", index);
    }
};

}  // namespace plyfold
