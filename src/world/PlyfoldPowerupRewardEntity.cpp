#include "world/PlyfoldPowerupRewardEntity.h"

#include "economy/Currency.h"
#include "economy/PowerupRewardManager.h"
#include "engine/anim/AnimationClip.h"
#include "engine/tasks/TaskScheduler.h"
#include "world/PlyfoldVFXManager.h"

namespace plyfold {

void PlyfoldPowerupRewardEntity::OnCreated() {
    PlyfoldEntity::OnCreated();
    std::vector<engine::Animator*> animators;
    gameObject()->GetComponentsInChildren(animators, true);
    if (!animators.empty()) animator = engine::Ref<engine::Animator>(animators.front());
    std::vector<ParticlePlayer*> players;
    gameObject()->GetComponentsInChildren(players, true);
    for (ParticlePlayer* player : players) particlePlayers.emplace_back(player);
}

void PlyfoldPowerupRewardEntity::Teardown() {
    lifeDisposables.Dispose();
    PlyfoldEntity::Teardown();
}

engine::Task<bool> PlyfoldPowerupRewardEntity::PreCollect() { co_return true; }

bool PlyfoldPowerupRewardEntity::Collect(bool adBoosted, float progress) {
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
        std::shared_ptr<engine::AnimationClip> clip = animator->GetClip("complete");
        const float length = clip ? clip->length() : 0.0f;
        animator->Play("complete");
        if (length > 0) co_await engine::Delay(length);
    }
    (void)self;
}

}  // namespace plyfold
