/*
 * Plays the configured state on a tap and returns a timed wait of the clip's length, or no task
 * when concurrent.
 */
#include "world/DoodadPlayAnim.h"

#include "animals/anim/AnimationClipDataHolder.h"
#include "engine/scene/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/tasks/TaskScheduler.h"

namespace plyfold {

void DoodadPlayAnim::OnCreated() {
    animator = gameObject()->GetComponentInChildren<engine::Animator>(true);
    animationClipDataHolder = animator ? animator->gameObject()->GetComponent<AnimationClipDataHolder>() : nullptr;
}

std::optional<engine::Task<void>> DoodadPlayAnim::OnTapped() {
    if (animator) animator->Play(animName);
    if (concurrent) return std::nullopt;
    const float length = animationClipDataHolder ? animationClipDataHolder->GetAnimClipLength(animName) : 0.0f;
    // The length goes in as a parameter, which the coroutine frame copies; a capture would die
    // with the temporary lambda.
    return [](double seconds) -> engine::Task<void> { co_await engine::Delay(seconds); }(length);
}

}  // namespace plyfold
