#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// What an animator reports of one of its playing states. Hashes are Animator::StringToHash of
// the state's name, of "Base Layer." followed by the name, and of the label.
struct AnimatorStateInfo {
    std::string name;
    std::string label;
    int shortNameHash = 0;
    int fullPathHash = 0;
    int tagHash = 0;
    // Time since the state began over the clip's length: 0.5 halfway through the first play,
    // 2.25 a quarter into the third loop; a clip that does not loop goes on past 1.
    float normalizedTime = 0;
    float length = 0;      // the clip's length in seconds
    float speed = 1;       // the state's speed
    float speedMultiplier = 1;  // the animator's speed
    bool loop = false;

    bool IsName(std::string_view stateName) const { return name == stateName; }
    bool IsTag(std::string_view tag) const { return label == tag; }
};

}  // namespace engine
