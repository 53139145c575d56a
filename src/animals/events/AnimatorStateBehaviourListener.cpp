/*
 * Keeps the animator found at creation and announces its own disabling; the two state streams are
 * fed from outside, by the state hooks.
 */
#include "animals/events/AnimatorStateBehaviourListener.h"

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"

namespace plyfold {

void AnimatorStateBehaviourListener::OnCreated() { animator_ = GetComponent<engine::Animator>(); }

void AnimatorStateBehaviourListener::OnDisabled() { OnAnimatorDisabled.OnNext(engine::rx::Unit{}); }

}  // namespace plyfold
