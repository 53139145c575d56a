#pragma once

#include "animals/PlyfoldEntity.h"
#include "economy/config/PowerupRewardConfig.h"
#include "engine/anim/Animator.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"
#include "world/ParticlePlayer.h"

#include <cstdint>
#include <vector>

namespace plyfold {

// A power-up pickup in the world. Pickup objects come from the object pool and serve one pickup
// after another; `spawnToken` tells the lives apart, so that nothing made for an earlier pickup
// (a watch on its animal, a second tap) can act on the one the object serves now.
class PlyfoldPowerupRewardEntity : public PlyfoldEntity {
public:
    // Fade the model out after collection.
    bool fadeout = true;
    // The power-up the pickup stands for; a copy, set at every spawn.
    PowerupRewardConfig config;
    // The animal that carries a dirt pickup; none otherwise.
    engine::Ref<engine::GameObject> parent;
    // Looked up once, when the object is first activated.
    engine::Ref<engine::Animator> animator;
    std::vector<engine::Ref<ParticlePlayer>> particlePlayers;

    // Raised at every spawn; 0 while the object waits in the pool.
    uint64_t spawnToken = 0;
    // Set while a collection runs, so that a second tap does not collect the pickup again.
    bool collecting = false;
    // What was made for the current pickup and ends with it (the watch on its animal).
    engine::rx::CompositeDisposable lifeDisposables;

    // The step before the reward: done at once, but a dirt pickup runs the cleaning of its animal
    // and answers once the cleaning has finished (false when the pickup went meanwhile).
    engine::Task<bool> PreCollect();
    // Collects the reward; true when something was granted.
    bool Collect(bool adBoosted, float progress);
    // The completion presentation: particles run out, the effect plays and the "complete" clip
    // is waited for.
    engine::Task<void> PostCollect();

    template <class V>
    void Fields(V& v) {
        v.Field("fadeout", fadeout);
    }

protected:
    void OnCreated() override;
    void Teardown() override;
};

}  // namespace plyfold
