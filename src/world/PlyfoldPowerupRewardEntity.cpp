/*
 * Runs the pickup of a power-up reward in three steps: PreCollect decides whether it may pay,
 * Collect asks the reward manager to pay, and PostCollect plays the closing effects. The first and
 * last are coroutines that can wait, for the cleaning to finish or for the animation to end.
 * Teardown releases a wait still open in PreCollect.
 */
#include "world/PlyfoldPowerupRewardEntity.h"

#include "economy/Currency.h"
#include "economy/PowerupRewardManager.h"
#include "engine/anim/AnimationClip.h"
#include "engine/tasks/TaskScheduler.h"
#include "modes/PlyfoldCleaningMode.h"
#include "world/PlyfoldVFXManager.h"

namespace plyfold {

void PlyfoldPowerupRewardEntity::OnCreated() {
    PlyfoldEntity::OnCreated();
    std::vector<engine::Animator*> animators;
    gameObject()->GetComponentsInChildren(animators, true);
    // Takes the first animator found; without one, PostCollect skips the animation.
    if (!animators.empty()) animator = engine::Ref<engine::Animator>(animators.front());
    std::vector<ParticlePlayer*> players;
    gameObject()->GetComponentsInChildren(players, true);
    for (ParticlePlayer* player : players) particlePlayers.emplace_back(player);
}

void PlyfoldPowerupRewardEntity::Teardown() {
    // Disposing runs the action PreCollect registered, which ends an open wait with false.
    lifeDisposables.Dispose();
    PlyfoldEntity::Teardown();
}

engine::Task<bool> PlyfoldPowerupRewardEntity::PreCollect() {
    engine::GameObject* dirty = parent.get();
    // Other power-up types, a missing parent or no cleaning mode need no wait and may pay at once.
    if (config.powerupType != PowerupType::PhotoMission || !dirty || !PlyfoldCleaningMode::Exists()) co_return true;
    // The dirt pays once the player has finished cleaning its animal, however far they got.
    PlyfoldCleaningMode* cleaning = PlyfoldCleaningMode::Instance();
    engine::TaskCompletionSource<bool> finished;
    // The handler has to dispose its own subscription, which exists only after Subscribe returns,
    // so both share this holder.
    auto once = std::make_shared<engine::rx::Disposable>();
    *once = cleaning->OnCleanFinished.Subscribe([finished, once](const CleaningResult&) mutable {
        finished.TrySetResult(true);
        once->Dispose();
    });
    // A pickup that goes meanwhile (its animal left the world) ends the wait unpaid.
    lifeDisposables.Add(engine::rx::Disposable([finished, once]() mutable {
        once->Dispose();
        finished.TrySetResult(false);
    }));
    // Started after subscribing, so a finish raised during this call is not missed.
    cleaning->StartCleaning(dirty);
    const engine::Task<bool> done = finished.GetTask();
    co_return co_await done;
}

bool PlyfoldPowerupRewardEntity::Collect(bool adBoosted, float progress) {
    // Success is judged by the first currency alone: an empty list or a leading Free entry gives
    // false.
    std::vector<Currency> paid = PowerupRewardManager::Instance()->CollectPowerupReward(config.id, adBoosted, progress);
    // An empty list (an offline pickup with nothing stored) granted nothing.
    return !paid.empty() && !(paid.front() == Currency::Free());
}

engine::Task<void> PlyfoldPowerupRewardEntity::PostCollect() {
    engine::Ref<PlyfoldPowerupRewardEntity> self(this);
    for (const auto& player : particlePlayers)
        if (player) player->Stop(engine::ParticleStopBehavior::StopEmitting);
    if (PlyfoldVFXManager::Exists()) {
        PlyfoldVFXManager* effects = PlyfoldVFXManager::Instance();
        if (!effects->powerupRewardEffect.empty())
            effects->AddParticleEffect(effects->powerupRewardEffect, transform().position(), -1);
    }
    if (animator && animator->HasState("complete")) {
        // The state can exist without a clip of that name; the length is then 0 and the method
        // plays the state without waiting.
        std::shared_ptr<engine::AnimationClip> clip = animator->GetClip("complete");
        const float length = clip ? clip->length() : 0.0f;
        animator->Play("complete");
        // Holds the caller for the clip's length, so whatever follows PostCollect comes after the
        // animation.
        if (length > 0) co_await engine::Delay(length);
    }
    (void)self;
}

}  // namespace plyfold
