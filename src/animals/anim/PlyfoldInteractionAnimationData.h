#pragma once

#include "animals/anim/PlyfoldInteractionAnimationClipType.h"

#include <string>

namespace plyfold {

// The interaction a clip belongs to, read from the clip's name (AnimationClipDataHolder). A clip
// that is no interaction clip keeps the defaults and an empty target name.
struct PlyfoldInteractionAnimationData {
    std::string name;        // the clip's name
    std::string targetName;  // configId of the interactable the clip is played at
    int actionIndex = -1;
    int triggerIndex = -1;
    PlyfoldInteractionAnimationClipType type = PlyfoldInteractionAnimationClipType::Start;
    int clipIndex = -1;

    bool operator==(const PlyfoldInteractionAnimationData&) const = default;
};

}  // namespace plyfold
