/*
 * Carries what the states of an animal's behaviour share: access to the owning behaviour, clip
 * playback, a state sound and the resources bound to one stay. Init must run first, with
 * fsmController set, because it finds the owner and drops clip names the model lacks. A stay's
 * waits take their token from cts_ and its subscriptions go into disposables_. Cleanup ends both
 * and leaves the action ready to be entered again, while Teardown ends them for good.
 */
#include "animals/behaviour/PlyfoldStateAction.h"

#include "animals/anim/AnimationClipDataHolder.h"
#include "animals/behaviour/PlyfoldBehaviour.h"
#include "animals/behaviour/PlyfoldFsmController.h"
#include "app/audio/PlaySFX.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/TaskScheduler.h"
#include "foundation/RandomUtil.h"

namespace plyfold {

PlyfoldBehaviour* PlyfoldStateAction::behaviour() const { return owner_.get(); }

// Gives a reference, so the owner must still exist. Code that may run after the animal is gone has
// to test behaviour() first.
PlyfoldBehaviourData& PlyfoldStateAction::behaviourData() const { return behaviour()->behaviourData; }

const PlyfoldBehaviourSettings& PlyfoldStateAction::behaviourSettings() const {
    return *behaviour()->behaviourSettings;
}

engine::rx::CompositeDisposable& PlyfoldStateAction::disposables() {
    // Made on first use; Cleanup drops it, so the next stay gets a new one.
    if (!disposables_) disposables_ = std::make_unique<engine::rx::CompositeDisposable>();
    return *disposables_;
}

std::string PlyfoldStateAction::ObjectName() const {
    PlyfoldBehaviour* b = behaviour();
    return b ? b->gameObject()->name() : std::string();
}

void PlyfoldStateAction::Fire(PlyfoldTrigger trigger) const {
    // Through the owner: a routine may end after its animal is gone.
    if (PlyfoldBehaviour* b = owner_.get()) b->controller->Fire(trigger);
}

void PlyfoldStateAction::Init() {
    owner_ = fsmController ? fsmController->plyfoldBehaviour() : nullptr;
    PlyfoldBehaviour* b = behaviour();
    const AnimationClipDataHolder* table = b ? b->animationClipData.get() : nullptr;
    // Remembered so that only a list that lost its last name is reported; one that was empty from
    // the start is accepted silently.
    const bool hadAnims = !anims.empty();
    std::vector<std::string> kept;
    // Without a clip table no name is kept.
    for (const auto& name : anims)
        if (table && table->Contains(name)) kept.push_back(name);
    anims = std::move(kept);
    if (hadAnims && anims.empty())
        engine::Log::Error("No available animations found in " + name() + " " + ObjectName());

    playSFX_ = GetComponent<PlaySFX>();
    if (PlaySFX* sfx = playSFX_.get(); sfx && !sfx->sfxSetups.empty() && b) {
        // Play limits and cooldowns count by this name, so they apply per animal kind.
        auto& setup = sfx->sfxSetups.front();
        // A first clip named "call" on an animal with configId "goat" gives "call_goat". Only the
        // first setup is renamed, the one OnEnter plays.
        if (!setup.clips.empty() && setup.clips.front()) setup.name = setup.clips.front()->name() + "_" + b->configId;
    }
}

void PlyfoldStateAction::OnEnter() {
    if (PlaySFX* sfx = playSFX_.get(); sfx && !sfx->sfxSetups.empty()) sfx->Play(0);
}

void PlyfoldStateAction::OnExit() {
    if (PlaySFX* sfx = playSFX_.get(); sfx && !sfx->sfxSetups.empty()) sfx->StopLast();
}

void PlyfoldStateAction::Cleanup() {
    if (disposables_) {
        disposables_->Dispose();
        disposables_.reset();
    }
    // Replaced, so the waits of a later stay in this state are not touched by this cancellation.
    auto old = std::move(cts_);
    cts_ = std::make_unique<engine::CancellationTokenSource>();
    // Cancelled last: code that runs because of it and asks for cancellationToken() finds the new
    // source, not the emptied pointer.
    old->Cancel();
}

void PlyfoldStateAction::Teardown() {
    if (disposables_) disposables_->Dispose();
    // The source is not replaced here, so a token taken later is already cancelled.
    cts_->Cancel();
}

void PlyfoldStateAction::PlayAnimaton(const std::string& animName) { PlayAnimatonAsync(animName).Forget(); }

// Completes when the clip has had time to play. The name is taken by value because the coroutine
// may outlive the caller's string.
engine::Task<void> PlyfoldStateAction::PlayAnimatonAsync(std::string animName) {
    engine::Ref<PlyfoldStateAction> self(this);
    const engine::CancellationToken token = cancellationToken();
    PlyfoldBehaviour* b = behaviour();
    const PlyfoldAnimationData* entry =
        b && b->animationClipData ? b->animationClipData->Find(animName) : nullptr;
    if (!entry || !entry->clip) {
        engine::Log::Error("anim " + animName + " not found on " + ObjectName() + " " + name());
        try {
            // The pause keeps a caller that awaits clip after clip from spinning and logging every
            // frame when a clip is missing.
            co_await engine::Delay(1.0, token);
        } catch (const engine::OperationCanceledException&) {
        }
        co_return;
    }
    const float length = entry->clip->length();
    engine::Ref<engine::Animator> animator = b->animator;
    if (animator) {
        // The cross-fade must take hold even when the animal is out of view, so culling is off for
        // the frame awaited below.
        animator->set_cullingMode(engine::AnimatorCullingMode::AlwaysAnimate);
        animator->CrossFade(animName, 0.1f);
    }
    try {
        co_await engine::NextFrame(token);
    } catch (const engine::OperationCanceledException&) {
        co_return;
    }
    if (animator) animator->set_cullingMode(engine::AnimatorCullingMode::CullCompletely);
    // Waits without the token: the task lasts the whole clip length even if the state is left
    // meanwhile. Callers have to check for themselves that their stay goes on.
    co_await engine::Delay(length);
}

std::string PlyfoldStateAction::GetRandomAnim() {
    auto pick = RandomUtil::GetRandomElement(anims);
    // An empty list gives an empty name.
    return pick ? *pick : std::string();
}

}  // namespace plyfold
