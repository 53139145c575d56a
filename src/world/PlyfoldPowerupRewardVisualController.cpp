#include "world/PlyfoldPowerupRewardVisualController.h"

#include "data/GameSaveManager.h"
#include "data/config/GameConfigManager.h"
#include "economy/PowerupRewardManager.h"
#include "economy/Timer.h"

namespace plyfold {

void PlyfoldPowerupRewardVisualController::Initialize() {
    auto* rewards = PowerupRewardManager::Instance();
    for (const auto& record : GameConfigManager::Instance().powerupRewardConfig) {
        const std::string id = record.id;
        if (id == PowerupRewardManager::PowerupRewardKeys::offline) continue;
        if (rewards->IsPowerupRewardReady(id)) AddPickup(id);
        disposables_.Add(rewards->PowerupRewardReadyAsObservable(id).Subscribe(
            [this, id](const std::shared_ptr<Timer>&) { AddPickup(id); }));
    }
    // The current value first: earnings that waited through the last run get their pickup now.
    auto& offline = GameSaveManager::Instance().gameSave->offlineRewardData.offlineTime;
    disposables_.Add(offline.Subscribe([this](int64_t seconds) {
        if (seconds > 0) AddPickup(PowerupRewardManager::PowerupRewardKeys::offline);
    }));
}

void PlyfoldPowerupRewardVisualController::AddPickup(const std::string& rewardId) {
    for (const auto& pickup : InGameItemVisualDatas)
        if (pickup && pickup->rewardId == rewardId) return;
    auto pickup = std::make_shared<PowerupRewardVisualData>();
    pickup->rewardId = rewardId;
    InGameItemVisualDatas.Add(std::move(pickup));
}

void PlyfoldPowerupRewardVisualController::Teardown() {
    disposables_.Dispose();
    Singleton<PlyfoldPowerupRewardVisualController>::Teardown();
}

}  // namespace plyfold
