#include "world/PlyfoldHabitatManager.h"

#include "data/GameSaveManager.h"
#include "data/config/GameConfigManager.h"
#include "economy/CurrencyManager.h"
#include "economy/GameFormula.h"

namespace plyfold {

PlyfoldHabitatManager::Habitats& PlyfoldHabitatManager::habitats() {
    return GameSaveManager::Instance().gameSave->habitatData.habitats;
}

void PlyfoldHabitatManager::Initialize() {
    disposables_.Add(habitats().ObserveAdd().Subscribe(
        [this](const engine::rx::DictionaryAddEvent<std::string, std::shared_ptr<HabitatCurrencyGeneratorData>>& added) {
            OnHabitatsDataAdd(added.key, added.value);
        }));
    for (const auto& entry : habitats()) OnHabitatsDataAdd(entry.first, entry.second);
}

void PlyfoldHabitatManager::OnHabitatsDataAdd(const std::string& id,
                                              const std::shared_ptr<HabitatCurrencyGeneratorData>& data) {
    if (!data) return;
    // A reactive level reports its current value on subscription, so each level is published at once.
    disposables_.Add(data->incomeLevel.Subscribe([this, id](int32_t level) { habitatLevelSubject.OnNext({id, level}); }));
    disposables_.Add(
        data->incomeMultiplierLevel.Subscribe([this, id](int32_t level) { habitatEvoLevelSubject.OnNext({id, level}); }));
}

bool PlyfoldHabitatManager::CheckUnlockHabitatCost(const std::string& configId, Currency& cost) {
    const HabitatConfig* config = GameConfigManager::Instance().habitatConfig[configId];
    if (!config) {
        cost = Currency::Free();
        return false;
    }
    cost = GameFormula::Habitat::CalculateUnlockCost(*config);
    return CurrencyManager::Instance()->IsCostAffordable(cost);
}

bool PlyfoldHabitatManager::CheckUpgradeHabitatIncomeCost(const std::string& configId, int32_t currentlevel,
                                                          Currency& cost) {
    const HabitatConfig* config = GameConfigManager::Instance().habitatConfig[configId];
    if (!config) {
        cost = Currency::Free();
        return false;
    }
    cost = GameFormula::Habitat::CalculateIncomeUpgradeCost(*config, currentlevel);
    return CurrencyManager::Instance()->IsCostAffordable(cost);
}

int32_t PlyfoldHabitatManager::GetHabitatLevel(const std::string& id) const {
    const auto* found = habitats().Find(id);
    return found && *found ? (*found)->incomeLevel.Value() : 0;
}

int32_t PlyfoldHabitatManager::GetHabitatEvoLevel(const std::string& id) const {
    const auto* found = habitats().Find(id);
    return found && *found ? (*found)->incomeMultiplierLevel.Value() : 0;
}

engine::rx::Observable<PlyfoldHabitatManager::LevelChange> PlyfoldHabitatManager::HabitatLevelAsObservable() const {
    return habitatLevelSubject.AsObservable();
}

engine::rx::Observable<int32_t> PlyfoldHabitatManager::HabitatLevelAsObservable(const std::string& id) const {
    return LevelsOf(habitatLevelSubject, id);
}

engine::rx::Observable<PlyfoldHabitatManager::LevelChange> PlyfoldHabitatManager::HabitatEvoLevelAsObservable() const {
    return habitatEvoLevelSubject.AsObservable();
}

engine::rx::Observable<int32_t> PlyfoldHabitatManager::HabitatEvoLevelAsObservable(const std::string& id) const {
    return LevelsOf(habitatEvoLevelSubject, id);
}

engine::rx::Observable<int32_t> PlyfoldHabitatManager::LevelsOf(const engine::rx::Subject<LevelChange>& subject,
                                                                const std::string& id) {
    return subject.AsObservable()
        .Where([id](const LevelChange& change) { return change.first == id; })
        .Select([](const LevelChange& change) { return change.second; });
}

}  // namespace plyfold
