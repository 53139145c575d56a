/*
 * Unlocks habitats, raises their income and evolution levels, and republishes those levels as
 * streams. Each paid action follows one path: look up the price, check the wallet, subtract the
 * cost, then change the saved record. The reactive fields of that record carry the new level to
 * the subscriptions made in OnHabitatsDataAdd, which pass it on to the two level subjects.
 * Initialize has to run first, because it creates the generators of the saved habitats and makes
 * those subscriptions. Unlocks and evolutions also grant decorations and save at once.
 */
#include "world/PlyfoldHabitatManager.h"

#include "data/GameSaveManager.h"
#include "data/config/GameConfigManager.h"
#include "economy/AttributeKeys.h"
#include "economy/CurrencyManager.h"
#include "economy/GameFormula.h"
#include "economy/PlyfoldWorld.h"
#include "economy/VirtualItemManager.h"
#include "engine/core/Log.h"
#include "foundation/NumberUtil.h"
#include "modes/DecoManager.h"
#include "services/SorrelUtils.h"
#include "world/HabitatCurrencyGenerator.h"
#include "world/PlyfoldHabitatController.h"
#include "world/SimulationController.h"

#include <cmath>

namespace plyfold {

namespace {

using Record = std::shared_ptr<HabitatCurrencyGeneratorData>;

// Null for an unknown id. Callers either test the result or run after a check that has already
// refused such an id.
const HabitatConfig* FindConfig(const std::string& configId) {
    return GameConfigManager::Instance().habitatConfig[configId];
}

CurrencyManager& Wallet() { return *CurrencyManager::Instance(); }

// The global factor on income-upgrade prices. Values closer to 1 than 0.01, taken in single
// precision, count as 1 so that float noise in stacked effects never moves a price.
bool ScalesPrice(double factor) { return std::abs(factor - 1.0) >= static_cast<double>(0.01f); }

}  // namespace

PlyfoldHabitatManager::Habitats& PlyfoldHabitatManager::habitats() {
    return GameSaveManager::Instance().gameSave->habitatData.habitats;
}

SimulationController* PlyfoldHabitatManager::simulationController() { return SimulationController::Instance(); }

// The generators are created first, so a subscriber reacting to the first published level can
// already find its generator. The loop covers the records that exist now, the add subscription
// those unlocked later. A second call would subscribe every record again and publish each level
// twice.
void PlyfoldHabitatManager::Initialize() {
    LoadFromSave();
    disposables_.Add(habitats().ObserveAdd().Subscribe(
        [this](const engine::rx::DictionaryAddEvent<std::string, Record>& added) { OnHabitatsDataAdd(added.value); }));
    for (const auto& entry : habitats()) OnHabitatsDataAdd(entry.second);
}

void PlyfoldHabitatManager::LoadFromSave() {
    SimulationController* simulation = simulationController();
    for (const auto& entry : habitats())
        if (entry.second) simulation->AddHabitat(entry.second);
}

// Links one record to the two subjects. The callbacks hold a copy of the id, since the reference
// passed in need not outlive this call.
void PlyfoldHabitatManager::OnHabitatsDataAdd(const Record& data) {
    if (!data) return;
    // A saved level reports its current value at once, so both levels are published right away.
    const std::string id = data->configId;
    disposables_.Add(data->incomeLevel.Subscribe([this, id](int32_t level) { habitatLevelSubject.OnNext({id, level}); }));
    disposables_.Add(
        data->incomeMultiplierLevel.Subscribe([this, id](int32_t level) { habitatEvoLevelSubject.OnNext({id, level}); }));
}

// For callers that need neither the reward list nor the price; payment and rewards happen all the
// same.
bool PlyfoldHabitatManager::PurchaseNewHabitat(const std::string& configId) {
    std::vector<VirtualItem> rewards;
    Currency cost;
    return PurchaseNewHabitat(configId, rewards, cost);
}

bool PlyfoldHabitatManager::PurchaseNewHabitat(const std::string& configId, std::vector<VirtualItem>& rewards,
                                               Currency& cost) {
    rewards.clear();
    // The price check comes first so that cost is filled in even when a later check refuses the
    // unlock. It also turns away unknown ids, which is why config is used below without a null
    // test.
    if (!CheckUnlockHabitatCost(configId, cost)) return false;
    if (habitats().ContainsKey(configId)) return false;
    if (!CheckPreviousHabitatUnlock(configId)) return false;
    const HabitatConfig* config = FindConfig(configId);

    // Nothing below this line returns false, so the player never pays for a refused unlock.
    Wallet().SubtractCost(cost);

    auto record = std::make_shared<HabitatCurrencyGeneratorData>();
    record->configId = configId;
    // Both levels are set before the record joins the dictionary, so the first values published
    // for a new habitat are income level 1 and evolution level 0.
    record->incomeLevel.SetValue(1);
    record->incomeMultiplierLevel.SetValue(0);
    // Before the record is added: whatever observes the addition finds the generator already.
    simulationController()->AddHabitat(record);

    // A missing or unknown reward id leaves rewards empty and does not stop the unlock.
    if (!config->unlockRewardId.empty()) {
        if (const VirtualItemConfig* reward = GameConfigManager::Instance().virtualItemConfig[config->unlockRewardId])
            rewards = VirtualItemManager::Instance()->UseVirtualItems({VirtualItem(*reward)});
    }
    // The evolution level is 0 here, so this grants the decorations of stage 1.
    HandleHabitatDecoReward(*record);

    // Adding the record runs OnHabitatsDataAdd through the add subscription. The save has to come
    // after it, or the new habitat would not be in the data written.
    habitats().Add(configId, record);
    SorrelUtils::LogEvent("habitat_new", AnalyticsParameters{{"id", configId}});
    GameSaveManager::Instance().Save();
    return true;
}

bool PlyfoldHabitatManager::CheckUnlockHabitatCost(const std::string& configId, Currency& cost) {
    const HabitatConfig* config = FindConfig(configId);
    if (!config) {
        cost = Currency::Free();
        return false;
    }
    cost = GameFormula::Habitat::CalculateUnlockCost(*config);
    return Wallet().IsCostAffordable(cost);
}

bool PlyfoldHabitatManager::CheckPreviousHabitatUnlock(const std::string& configId) {
    const HabitatConfig* config = FindConfig(configId);
    if (!config) return false;
    if (config->index == 1) return true;
    // The predecessor is found by its index, not by its place in the table. Index 3 needs the
    // habitat with index 2 to be owned; if no habitat has index 2, the answer is false.
    for (const HabitatConfig& other : GameConfigManager::Instance().habitatConfig)
        if (other.index == config->index - 1) return habitats().ContainsKey(other.id);
    return false;
}

bool PlyfoldHabitatManager::CheckUpgradeHabitatIncomeCost(const std::string& configId, int32_t currentlevel,
                                                          Currency& cost) {
    const HabitatIncomeUpgradeData* cached = habitatIncomeUpgradeDataCache.Find(configId);
    // One price is kept per habitat, valid for a single level. After an upgrade from 5 to 6 the
    // stored level no longer matches, so the price is computed again and replaces the old one.
    if (!cached || cached->level != currentlevel) {
        const HabitatConfig* config = FindConfig(configId);
        if (!config) {
            cost = Currency::Free();
            return false;
        }
        habitatIncomeUpgradeDataCache.Set(
            configId, {currentlevel, GameFormula::Habitat::CalculateIncomeUpgradeCost(*config, currentlevel)});
        // Looked up again because the earlier pointer was null or referred to the entry just
        // replaced.
        cached = habitatIncomeUpgradeDataCache.Find(configId);
    }
    cost = cached->incomeUpgradeCost;
    // The cache keeps the unscaled price, so a change of the factor counts from the next call.
    const double factor =
        PlyfoldWorld::Instance()->globalAttributes.GetValue(AttributeKeys::Global::HabitatUpgradeCostMultiplier);
    // With a factor of 0.995 the difference from 1 is 0.005, below the threshold, and the price
    // stays as it is; with 0.9 it is scaled. Only the caller's copy changes, never the cached
    // price.
    if (ScalesPrice(factor)) cost.value = NumberUtil::Scale(cost.value, factor);
    return Wallet().IsCostAffordable(cost);
}

// Caches like the income price, but applies no global factor, so the cached price is the one
// charged.
bool PlyfoldHabitatManager::CheckUpgradeHabitatIncomeMultiplierCost(const std::string& configId, int32_t currentLevel,
                                                                    Currency& cost) {
    const HabitatMultiplierUpgradeData* cached = habitatMultiplierUpgradeDataCache.Find(configId);
    if (!cached || cached->level != currentLevel) {
        const HabitatConfig* config = FindConfig(configId);
        if (!config) {
            cost = Currency::Free();
            return false;
        }
        habitatMultiplierUpgradeDataCache.Set(
            configId, {currentLevel, GameFormula::Habitat::CalculateIncomeMultiplierUpgradeCost(*config, currentLevel)});
        cached = habitatMultiplierUpgradeDataCache.Find(configId);
    }
    cost = cached->multiplierUpgradeCost;
    return Wallet().IsCostAffordable(cost);
}

bool PlyfoldHabitatManager::UpgradeHabitatIncome(const std::string& configId, int32_t levelToUpgrade, Currency& cost) {
    const Record* found = habitats().Find(configId);
    if (!found || !*found) {
        cost = Currency::Free();
        return false;
    }
    // A copy of the pointer keeps the record alive while subscribers react to the new level,
    // whatever they do to the dictionary entry.
    const Record record = *found;
    const int32_t currentlevel = record->incomeLevel.Value();
    if (!CheckUpgradeHabitatIncomeCost(configId, currentlevel, cost)) return false;
    Wallet().SubtractCost(cost);
    // One level's price, whatever the step: every caller upgrades by one.
    record->incomeLevel.SetValue(currentlevel + levelToUpgrade);
    // Reports the level before the upgrade, as a range and not as the exact number.
    SorrelUtils::LogEvent("habitat_upgrade", AnalyticsParameters{{"id", configId}, {"level", UpgradeLevelSegment(currentlevel)}});
    return true;
}

bool PlyfoldHabitatManager::UpgradeHabitatIncomeMultiplier(const std::string& configId, int32_t levelToUpgrade,
                                                           Currency& cost) {
    const Record* found = habitats().Find(configId);
    if (!found || !*found) {
        cost = Currency::Free();
        return false;
    }
    const Record record = *found;
    const int32_t currentLevel = record->incomeMultiplierLevel.Value();
    if (!CheckUpgradeHabitatIncomeMultiplierCost(configId, currentLevel, cost)) return false;
    Wallet().SubtractCost(cost);
    // Must precede the decoration reward, which reads the level back from the record. Going from 0
    // to 1 therefore grants the decorations of stage 2.
    record->incomeMultiplierLevel.SetValue(currentLevel + levelToUpgrade);
    HandleHabitatDecoReward(*record);
    SorrelUtils::LogEvent("habitat_evolve", AnalyticsParameters{{"id", configId}, {"level", std::to_string(currentLevel)}});
    GameSaveManager::Instance().Save();
    return true;
}

std::shared_ptr<HabitatCurrencyGeneratorData> PlyfoldHabitatManager::FindCheapestIncomeUpgrade(Currency& targetCost) {
    targetCost = Currency::Free();
    Record result;
    for (const auto& entry : habitats()) {
        const Record& record = entry.second;
        if (!record) continue;
        Currency price;
        // The result is ignored because only the price matters here: the cheapest upgrade is
        // returned even if the player cannot afford it yet. With prices 50, 30 and 30 the second
        // habitat wins.
        CheckUpgradeHabitatIncomeCost(entry.first, record->incomeLevel.Value(), price);
        // Ties keep the habitat unlocked first.
        if (!result || price.value < targetCost.value) {
            result = record;
            targetCost = price;
        }
    }
    return result;
}

int32_t PlyfoldHabitatManager::GetHabitatLevel(const std::string& id) const {
    const Record* found = habitats().Find(id);
    return found && *found ? (*found)->incomeLevel.Value() : 0;
}

// 0 is also the evolution level of a newly unlocked habitat, so it does not show whether the
// habitat is owned. The income level starts at 1 on unlock.
int32_t PlyfoldHabitatManager::GetHabitatEvoLevel(const std::string& id) const {
    const Record* found = habitats().Find(id);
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

// Narrows a shared stream to one habitat: for id "a", the change ("a", 3) arrives as 3 and changes
// of other ids are dropped. The id is captured by value because the stream outlives this call.
engine::rx::Observable<int32_t> PlyfoldHabitatManager::LevelsOf(const engine::rx::Subject<LevelChange>& subject,
                                                                const std::string& id) {
    return subject.AsObservable()
        .Where([id](const LevelChange& change) { return change.first == id; })
        .Select([](const LevelChange& change) { return change.second; });
}

std::shared_ptr<HabitatCurrencyGenerator> PlyfoldHabitatManager::GetHabitatCurrencyGenerator(
    const std::string& configId) const {
    // The cast yields null when the entity under this id is of another type or absent.
    return std::dynamic_pointer_cast<HabitatCurrencyGenerator>(simulationController()->GetSimulationEntity(configId));
}

// Works from the record passed in, not from the dictionary, so an unlock can call it before the
// record is added.
void PlyfoldHabitatManager::HandleHabitatDecoReward(const HabitatCurrencyGeneratorData& habitat) {
    const HabitatConfig* config = habitat.config();
    if (!config) return;
    std::vector<ModelMarkerData> markers = PlyfoldHabitatController::Instance()->GetHabitatDecoMarkersAtLevel(
        *config, habitat.incomeMultiplierLevel.Value(), nullptr);
    const auto* decorations = GameConfigManager::Instance().decoConfig.GetDict();
    for (const ModelMarkerData& marker : markers) {
        // An unknown decoration is logged and skipped, and the remaining markers are still
        // granted. Two markers with the same name add that decoration twice.
        if (!decorations || !decorations->find(marker.targetName)) {
            engine::Log::Error("Deco data not found " + marker.targetName);
            continue;
        }
        DecoManager::Instance()->AddNewDecoToInventory(marker.targetName);
    }
}

std::string PlyfoldHabitatManager::UpgradeLevelSegment(int32_t level) {
    // Built once and reused. Level 35, for example, lies between the bounds 20 and 50.
    static const std::vector<float> kBounds{0, 10, 20, 50, 100, 200, 500, 1000, 10000};
    return SorrelUtils::SegmentValue(static_cast<float>(level), kBounds);
}

}  // namespace plyfold
