#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace plyfold {

// The string parameter of a create-props animation event ("OnEventTriggered"): which clip fires
// it, the marker object whose prop is created, the event's name and an index.
struct CreatePropsEventData {
    // The event name of the events that create props.
    static constexpr const char* CreateProps = "animation_start";
    // The method clip events call on the host model's receivers.
    static constexpr const char* EventFunction = "OnEventTriggered";

    std::string clipName;
    std::string objectName;
    std::string eventName;
    int32_t index = 0;

    template <class V>
    void Fields(V& v) {
        v.Field("clipName", clipName);
        v.Field("objectName", objectName);
        v.Field("eventName", eventName);
        v.Field("index", index);
    }

    // The record in the parameter text, parsed once per text; none for text that is no such
    // record (content is untrusted: a bad parameter creates nothing).
    static std::shared_ptr<const CreatePropsEventData> Parse(const std::string& text);
};

}  // namespace plyfold
