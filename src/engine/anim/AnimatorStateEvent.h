#pragma once

#include "engine/anim/AnimatorStateInfo.h"

namespace engine {

class Animator;

// One entry into or exit from a state, as the animator's state streams publish it.
struct AnimatorStateEvent {
    Animator* animator = nullptr;
    AnimatorStateInfo stateInfo;
    int layerIndex = 0;
};

}  // namespace engine
