#include "animals/PlyfoldAnimalManager.h"

#include "data/GameSaveManager.h"
#include "data/config/GameConfigManager.h"
#include "economy/CurrencyManager.h"
#include "economy/GameFormula.h"
#include "engine/rx/Factories.h"
#include "foundation/ConditionalObservable.h"

#include <vector>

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

bool PlyfoldAnimalManager::IsOfType(const std::string& animalId, PlyfoldAnimalType type) {
    if (type == PlyfoldAnimalType::None) return true;
    const PlyfoldAnimalConfig* config = GameConfigManager::Instance().plyfoldAnimalConfig[animalId];
    return config && config->type == type;
}

int32_t PlyfoldAnimalManager::GetAnimalCountById(const std::string& animalId) const {
    const Entry* found = animals().Find(animalId);
    return found && *found ? (*found)->count.Value() : 0;
}

int32_t PlyfoldAnimalManager::GetAnimalCountByType(PlyfoldAnimalType type) const {
    int32_t total = 0;
    for (const auto& entry : animals())
        if (entry.second && IsOfType(entry.first, type)) total += entry.second->count.Value();
    return total;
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

}  // namespace plyfold

namespace plyfold {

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

}  // namespace plyfold
