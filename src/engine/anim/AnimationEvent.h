#pragma once

#include <string>

namespace engine {

// A call a clip makes at a moment of its time: the method named `functionName` is called on the
// components of the animator's object that receive it (AnimationEventMethods), with the string
// (or float or int) parameter.
struct AnimationEvent {
    float time = 0;
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0;
    int intParameter = 0;

    friend bool operator==(const AnimationEvent&, const AnimationEvent&) = default;
};

}  // namespace engine
