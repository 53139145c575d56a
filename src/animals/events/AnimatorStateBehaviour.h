#pragma once

#include "engine/anim/StateMachineBehaviour.h"
#include "engine/scene/Ref.h"

#include <string>

namespace plyfold {

class AnimatorStateBehaviourListener;

// A hook on an animator state: reports entering and leaving it, under its label, to the listener
// beside the animator (looked up once).
class AnimatorStateBehaviour : public engine::StateMachineBehaviour {
public:
    explicit AnimatorStateBehaviour(std::string label = {}) : state(std::move(label)) {}

    std::string state;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

private:
    AnimatorStateBehaviourListener* Listener(engine::Animator& animator);
    engine::Ref<AnimatorStateBehaviourListener> listener_;
    bool looked_ = false;
};

}  // namespace plyfold
