/*
 * Forwards an animator state's enter and exit callbacks to the streams of the listener beside the
 * animator, adding this hook's label so that subscribers can tell states apart. Without a listener
 * the report is dropped.
 */
#include "animals/events/AnimatorStateBehaviour.h"

#include "animals/events/AnimatorStateBehaviourListener.h"
#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"

namespace plyfold {

AnimatorStateBehaviourListener* AnimatorStateBehaviour::Listener(engine::Animator& animator) {
    // A listener that was found is reused. While there is none, or once it is gone, the next
    // report searches again, so a listener added later is still picked up.
    if (!looked_ || !listener_.get()) {
        looked_ = true;
        listener_ = animator.GetComponent<AnimatorStateBehaviourListener>();
    }
    return listener_.get();
}

void AnimatorStateBehaviour::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                                          int layerIndex) {
    if (AnimatorStateBehaviourListener* listener = Listener(animator))
        listener->OnStateEnter.OnNext({state, &animator, stateInfo, layerIndex});
}

void AnimatorStateBehaviour::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                                         int layerIndex) {
    if (AnimatorStateBehaviourListener* listener = Listener(animator))
        listener->OnStateExit.OnNext({state, &animator, stateInfo, layerIndex});
}

}  // namespace plyfold
