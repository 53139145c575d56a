#include "world/PlyfoldVFXManager.h"

#include "app/ObjectPoolManager.h"
#include "engine/core/Log.h"
#include "engine/timeline/TimelinePlayer.h"
#include "engine/tasks/TaskScheduler.h"
#include "world/ParticlePlayer.h"
#include "world/WorldContent.h"

namespace plyfold {

void PlyfoldVFXManager::Start() {
    PreloadParticle(habitatLevelUpEffect, 3);
    PreloadParticle(habitatEvolveUpEffect, 1);
    PreloadParticle(cleaningCompleteEffect, 1);
    PreloadParticle(powerupRewardEffect, 1);
}

std::shared_ptr<engine::ObjectTemplate> PlyfoldVFXManager::LoadEffectTemplate(const std::string& assetId) {
    if (assetId.empty()) {
        engine::Log::Error("asset id is null");
        return nullptr;
    }
    auto effect = WorldContent::LoadTemplate(assetId);
    if (!effect) engine::Log::Debug("[PlyfoldVFXManager] No effect at " + assetId);
    return effect;
}

void PlyfoldVFXManager::PreloadParticle(const std::string& id, int count) {
    if (id.empty()) return;
    auto effect = LoadEffectTemplate(particleVfxFolder + id);
    if (!effect) return;
    if (auto* pools = ObjectPoolManager::Instance()) pools->WarmPool(effect, count);
}

ParticlePlayer* PlyfoldVFXManager::AddParticleEffect(const std::string& effectId, const glm::vec3& position, float duration) {
    if (effectId.empty()) return nullptr;
    auto effect = LoadEffectTemplate(particleVfxFolder + effectId);
    auto* pools = ObjectPoolManager::Instance();
    if (!effect || !pools) return nullptr;
    engine::GameObject* copy = pools->SpawnObject(effect, position, glm::quat(1, 0, 0, 0));
    if (!copy) return nullptr;
    auto* player = copy->GetComponent<ParticlePlayer>();
    if (!player) player = copy->AddComponent<ParticlePlayer>();

    // The copy goes back at the first stop of this play only: the token forgets the handler, so
    // a later play of the same pooled copy does not release it through this one.
    auto token = std::make_shared<int>(0);
    engine::Ref<engine::GameObject> held(copy);
    *token = player->ParticleSystemStopped.Add([token, held, player] {
        player->ParticleSystemStopped.Remove(*token);
        if (held && ObjectPoolManager::Exists()) ObjectPoolManager::Instance()->ReleaseObject(held.get());
    });
    player->Play();
    if (duration > 0) {
        // The pooled copy may serve another play by the time the timer ends: only this play stops.
        engine::Ref<ParticlePlayer> alive(player);
        [](engine::Ref<ParticlePlayer> p, float seconds, int play) -> engine::Task<void> {
            co_await engine::Delay(seconds);
            if (p && p->playCount == play && !p->stopped) p->Stop(engine::ParticleStopBehavior::StopEmitting);
        }(alive, duration, player->playCount)
            .Forget();
    }
    return player;
}

void PlyfoldVFXManager::AddPlayableffect(const std::string& effectId, const glm::vec3& position, float duration) {
    if (effectId.empty()) return;
    auto effect = LoadEffectTemplate(kPlayableVfxFolder + effectId);
    auto* pools = ObjectPoolManager::Instance();
    if (!effect || !pools) return;
    engine::GameObject* copy = pools->SpawnObject(effect, position, glm::quat(1, 0, 0, 0));
    if (!copy) return;
    auto* player = copy->GetComponent<engine::TimelinePlayer>();
    if (!player) player = copy->AddComponent<engine::TimelinePlayer>();

    // At the first stop of this play the copy waits a while and goes back; the token forgets the
    // handler, so the copy's next play is not released through this one.
    auto token = std::make_shared<engine::Event<>::Token>(0);
    engine::Ref<engine::GameObject> held(copy);
    engine::Ref<engine::TimelinePlayer> timeline(player);
    *token = player->stopped.Add([token, held, timeline] {
        if (timeline) timeline->stopped.Remove(*token);
        [](engine::Ref<engine::GameObject> object) -> engine::Task<void> {
            co_await engine::Delay(kPlayableReleaseDelay);
            if (object && ObjectPoolManager::Exists()) ObjectPoolManager::Instance()->ReleaseObject(object.get());
        }(held)
            .Forget();
    });
    // A copy that plays by itself started when the pool handed it out.
    if (!player->playOnAwake || !player->isPlaying()) player->Play();
    if (duration > 0) {
        [](engine::Ref<engine::TimelinePlayer> p, float seconds, int play) -> engine::Task<void> {
            co_await engine::Delay(seconds);
            if (p && p->playCount() == play) p->Stop();
        }(timeline, duration, player->playCount())
            .Forget();
    }
}

}  // namespace plyfold
