#include "animals/PlyfoldAnimalManager.h"

#include "data/GameSaveManager.h"
#include "data/config/GameConfigManager.h"
#include "economy/CurrencyManager.h"
#include "economy/GameFormula.h"
#include "economy/UnlockConditionManager.h"
#include "engine/core/Log.h"
#include "engine/rx/Factories.h"
#include "foundation/ConditionalObservable.h"
#include "services/SorrelUtils.h"
#include "ui/ViewManager.h"

namespace plyfold {

namespace {
using Entry = std::shared_ptr<PlyfoldAnimalData>;
using AddEvent = engine::rx::DictionaryAddEvent<std::string, Entry>;
using ReplaceEvent = engine::rx::DictionaryReplaceEvent<std::string, Entry>;
}  // namespace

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

bool PlyfoldAnimalManager::IsOfType(const std::string& animalId, PlyfoldAnimalType type) {
    if (type == PlyfoldAnimalType::None) return true;
    const PlyfoldAnimalConfig* config = GameConfigManager::Instance().plyfoldAnimalConfig[animalId];
    return config && config->type == type;
}

engine::rx::Observable<int32_t> PlyfoldAnimalManager::AnimalCountByIdAsObservable(const std::string& animalId) const {
    const Animals& roster = animals();
    // An addition or a replacement of the record re-subscribes to the count of the record now there.
    auto recordChanged = engine::rx::Merge(
        roster.ObserveAdd().Where([animalId](const AddEvent& e) { return e.key == animalId; }).Select([](const AddEvent&) {
            return int32_t{0};
        }),
        roster.ObserveReplace()
            .Where([animalId](const ReplaceEvent& e) { return e.key == animalId; })
            .Select([](const ReplaceEvent&) { return int32_t{0}; }));
    const Animals* dict = &roster;
    return ConditionalObservable<int32_t>::Create(
               recordChanged,
               [dict, animalId]() -> engine::rx::Observable<int32_t> {
                   const Entry* found = dict->Find(animalId);
                   if (!found || !*found) return {};
                   return (*found)->count.AsObservable();
               },
               true)
        .Select([dict, animalId](int32_t) {
            const Entry* found = dict->Find(animalId);
            return found && *found ? (*found)->count.Value() : 0;
        });
}

engine::rx::Observable<int32_t> PlyfoldAnimalManager::AnimalCountByTypeAsObservable(PlyfoldAnimalType type) const {
    const Animals* dict = &animals();
    return ConditionalObservable<int32_t>::CreateMergedDictionaryElementPropertyObservable<std::string, Entry>(
               *dict, [type](const AddEvent& e) { return IsOfType(e.key, type); },
               [](const std::pair<std::string, Entry>& entry) -> engine::rx::Observable<int32_t> {
                   if (!entry.second) return {};
                   return entry.second->count.AsObservable();
               })
        .Select([dict, type](int32_t) {
            int32_t total = 0;
            for (const auto& entry : *dict)
                if (entry.second && IsOfType(entry.first, type)) total += entry.second->count.Value();
            return total;
        });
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

bool PlyfoldAnimalManager::CheckCost(const std::string& animalId, VirtualItemCost& cost) const {
    const PlyfoldAnimalConfig* config = GameConfigManager::Instance().plyfoldAnimalConfig[animalId];
    cost = VirtualItemCost();
    if (!config || config->type != PlyfoldAnimalType::Normal) return true;
    cost.virtualItemCostType = VirtualItemCostType::Currency;
    cost.currencyCost = GameFormula::PlyfoldAnimal::CalculateNormalPlyfoldAnimalPurchaseCost(
        GetAnimalCountByType(PlyfoldAnimalType::Normal));
    return CurrencyManager::Instance()->IsCostAffordable(cost.currencyCost);
}

engine::rx::Observable<bool> PlyfoldAnimalManager::CheckCostAsObservable(const std::string& animalId) const {
    const PlyfoldAnimalConfig* config = GameConfigManager::Instance().plyfoldAnimalConfig[animalId];
    if (!config || config->type != PlyfoldAnimalType::Normal) return {};
    const Currency price = GameFormula::PlyfoldAnimal::CalculateNormalPlyfoldAnimalPurchaseCost(0);
    // The price grows with the owned count, so it is asked again at every change of the balance.
    return CurrencyManager::Instance()
        ->GetCurrency(price.type)
        ->AsObservable()
        .Where([animalId](const engine::BigInteger&) {
            VirtualItemCost cost;
            return PlyfoldAnimalManager::Instance()->CheckCost(animalId, cost);
        })
        .Select([](const engine::BigInteger&) { return true; });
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
