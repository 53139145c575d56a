#pragma once

#include "economy/config/PowerupRewardConfig.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/ReactiveCollection.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Task.h"
#include "foundation/Singleton.h"
#include "world/PlyfoldPowerupRewardEntity.h"
#include "world/PowerupRewardVisualData.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace plyfold {

class Timer;

// The power-up pickups in the world: whenever a visual power-up's timer completes, a pickup from
// the object pool is placed on the first map area and a record of it is published; the world HUD
// collects it by the record's index. The offline pickup stands for waiting offline earnings.
//
// Pickup objects serve one pickup after another. Each spawn has its own token, and everything
// that acts on a pickup later (a second tap, the watch on a dirt pickup's animal) checks that the
// object still serves that spawn; releasing a pickup twice releases it once. Main thread only.
class PlyfoldPowerupRewardVisualController : public Singleton<PlyfoldPowerupRewardVisualController> {
public:
    // One record per live pickup, in creation order; its index is what the HUD passes back.
    engine::rx::ReactiveCollection<std::shared_ptr<PowerupRewardVisualData>> InGameItemVisualDatas;
    // Reward id to its live pickup objects (only "offline" is consulted).
    std::map<std::string, std::vector<engine::Ref<engine::GameObject>>> powerupObjectDict;
    // When set, dirt lands only on animals of this kind (a scene made to try the cleaning).
    std::string debugCleaningTarget;

    // A start-up step: subscribes the power-up timers, shows the pickups of slots that became
    // ready in an earlier run and follows the offline earnings.
    void Initialize();

    // Creates the pickup of the record without a ready or visual check; none when it cannot be
    // placed or its template is missing.
    PlyfoldPowerupRewardEntity* CreatePowerupReward(const std::string& powerupRewardId);
    PlyfoldPowerupRewardEntity* CreatePowerupReward(const PowerupRewardConfig& config);

    // Collects the pickup of the record at idx. False, and nothing done, for an index that names
    // no record or a pickup whose collection runs already.
    engine::Task<bool> OnClickPowerup(int idx, std::function<void()> onCollectAction, bool adBoosted);
    engine::Task<bool> CollectCleaningPowerup(std::function<void()> onCollectAction, bool adBoosted);
    engine::Task<bool> CollectPowerupEntity(std::shared_ptr<PowerupRewardVisualData> data,
                                            std::function<void()> onCollectAction, bool adBoosted);
    std::string GetPowerupCurrency(int idx) const;

    // Releases the pickup of that spawn to the pool; nothing when the object serves another spawn
    // or was released already.
    void DestroyPowerupEntity(PlyfoldPowerupRewardEntity* entity, uint64_t spawnToken);
    // A dirt pickup's animal went: the pickup goes without payment and its slot starts again.
    // Ignored when the pickup object serves another spawn by now.
    void HandlePowerupRewardTargetDestroyed(PlyfoldPowerupRewardEntity* entity, uint64_t spawnToken);
    // Hangs the pickup on an animal and watches the animal for being disabled, for this spawn only.
    void AttachToTarget(PlyfoldPowerupRewardEntity* entity, engine::GameObject* target);

    void OnTimerCompleted(const std::shared_ptr<Timer>& timer);

    // Developer menu "Powerup": each completes one power-up timer at once. The lucky cat's is the
    // first record of its type in table order.
    void WoodenBox();
    void GiftBox();
    void TreasureShip();
    void PhotoMission();
    void CameraMission();
    void LuckyCat();

    template <class V>
    void Fields(V& v) {
        v.Field("debugCleaningTarget", debugCleaningTarget);
    }

protected:
    void Teardown() override;

private:
    PlyfoldPowerupRewardEntity* CreateDefaultPowerup(const PowerupRewardConfig& config);
    PlyfoldPowerupRewardEntity* CreateDirtCleaningPowerup(const PowerupRewardConfig& config);
    PlyfoldPowerupRewardEntity* CreatePowerupEntity(const PowerupRewardConfig& config, engine::Transform* parent);
    std::shared_ptr<engine::ObjectTemplate> LoadOrGetTemplate(const PowerupRewardConfig& config);
    static const PowerupRewardConfig* FindConfig(const std::string& id);
    void RemoveRecordOf(PlyfoldPowerupRewardEntity* entity);

    std::map<std::string, std::shared_ptr<engine::ObjectTemplate>> templateLookup;
    std::map<const Timer*, engine::rx::Disposable> timerSubscriptions_;
    engine::rx::CompositeDisposable disposables_;
    uint64_t nextSpawnToken_ = 0;
};

}  // namespace plyfold
