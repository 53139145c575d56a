#include "animals/PlyfoldAnimalManager.h"

#include "data/GameSaveManager.h"
#include "data/config/GameConfigManager.h"
#include "economy/GameFormula.h"
#include "economy/UnlockConditionManager.h"
#include "engine/core/Log.h"
#include "services/SorrelUtils.h"
#include "ui/ViewManager.h"

namespace plyfold {

PlyfoldAnimalManager::Animals& PlyfoldAnimalManager::animals() {
    return GameSaveManager::Instance().gameSave->plyfoldAnimalData.plyfoldAnimals;
}

PlyfoldAnimalManager::Instances& PlyfoldAnimalManager::animalInstances() {
    return GameSaveManager::Instance().gameSave->plyfoldAnimalData.plyfoldAnimalInstanceData;
}

const PlyfoldAnimalData* PlyfoldAnimalManager::Find(const std::string& id) {
    const std::shared_ptr<PlyfoldAnimalData>* found = animals().Find(id);
    return found ? found->get() : nullptr;
}

int32_t PlyfoldAnimalManager::GetAnimalCountById(const std::string& id) const {
    const PlyfoldAnimalData* data = Find(id);
    return data ? data->count.Value() : 0;
}

int32_t PlyfoldAnimalManager::GetAnimalLeveltById(const std::string& id) const {
    const PlyfoldAnimalData* data = Find(id);
    return data ? data->level.Value() : 0;
}

int32_t PlyfoldAnimalManager::GetAnimalCountByType(PlyfoldAnimalType type) const {
    int32_t total = 0;
    for (const auto& entry : animals()) {
        if (!entry.second) continue;
        if (type != PlyfoldAnimalType::None) {
            const PlyfoldAnimalConfig* config = GameConfigManager::Instance().plyfoldAnimalConfig[entry.second->configId];
            if (!config || config->type != type) continue;
        }
        total += entry.second->count.Value();
    }
    return total;
}

int32_t PlyfoldAnimalManager::GetAnimalMaxCount(const std::string& configId) const {
    const PlyfoldAnimalConfig* config = GameConfigManager::Instance().plyfoldAnimalConfig[configId];
    return config ? GameFormula::PlyfoldAnimal::GetPlyfoldAnimalMaxCount(config->type) : 0;
}

std::vector<const PlyfoldAnimalConfig*> PlyfoldAnimalManager::GetUnlockedNormalAnimals() const {
    std::vector<const PlyfoldAnimalConfig*> unlocked;
    GameConfigManager& configs = GameConfigManager::Instance();
    for (const PlyfoldAnimalConfig& config : configs.plyfoldAnimalConfig) {
        if (config.type != PlyfoldAnimalType::Normal) continue;
        if (!config.unlockId.empty() &&
            !UnlockConditionManager::Instance()->CheckUnlockCondition(configs.unlockConditionConfig[config.unlockId],
                                                                     std::string(), true))
            continue;
        unlocked.push_back(&config);
    }
    return unlocked;
}

bool PlyfoldAnimalManager::IsCostAffordable(const PlyfoldAnimalMergeCost& cost) const {
    return cost.animalId.empty() || GetAnimalCountById(cost.animalId) >= cost.count;
}

void PlyfoldAnimalManager::SubtractMergeCost(const PlyfoldAnimalMergeCost& cost) {
    if (cost.animalId.empty()) return;
    const std::shared_ptr<PlyfoldAnimalData>* found = animals().Find(cost.animalId);
    // Affordability is tested first, so a positive price always finds the kind it takes from.
    if (!found || !*found) return;
    (*found)->count.SetValue((*found)->count.Value() - cost.count);
}

bool PlyfoldAnimalManager::GrantAnimal(const std::string& configId) {
    const PlyfoldAnimalConfig* config = GameConfigManager::Instance().plyfoldAnimalConfig[configId];
    if (!config) return false;
    if (GetAnimalCountById(configId) >= GameFormula::PlyfoldAnimal::GetPlyfoldAnimalMaxCount(config->type)) {
        // The maximum is part of the roster's unlock check, whose refusal this is.
        engine::Log::Error("Unlock condition not met " + configId);
        return false;
    }
    std::shared_ptr<PlyfoldAnimalData> data;
    if (const std::shared_ptr<PlyfoldAnimalData>* found = animals().Find(configId); found && *found) {
        data = *found;
        data->count.SetValue(data->count.Value() + 1);
    } else {
        data = std::make_shared<PlyfoldAnimalData>(configId);
        animals().Set(configId, data);
    }
    AnalyticsParameters parameters;
    parameters.Set("id", configId);
    parameters.Set("currentCount", std::to_string(data->count.Value()));
    parameters.Set("uiPath", ViewManager::Instance()->UITapFlow);
    SorrelUtils::LogEvent("plyfold_create", parameters);
    return true;
}

}  // namespace plyfold
