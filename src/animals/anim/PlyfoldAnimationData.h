#pragma once

#include "animals/anim/PlyfoldInteractionAnimationData.h"

#include <memory>

namespace engine {
class AnimationClip;
}

namespace plyfold {

// One entry of a model's clip table: the clip and the interaction parsed from its name.
struct PlyfoldAnimationData {
    std::shared_ptr<engine::AnimationClip> clip;
    PlyfoldInteractionAnimationData interactionData;
};

}  // namespace plyfold
