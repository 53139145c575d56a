#pragma once

#include "economy/Currency.h"
#include "economy/VirtualItem.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Observable.h"
#include "engine/rx/ReactiveDictionary.h"
#include "engine/rx/Subject.h"
#include "foundation/Singleton.h"
#include "world/HabitatCurrencyGeneratorData.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace plyfold {

class HabitatCurrencyGenerator;
class SimulationController;

// The player's habitats and the one writer of their saved records: unlocks (checks, payment,
// record, generator, unlock reward, decoration rewards, analytics, save), income upgrades and
// evolutions with their prices, level queries and level streams. The world reacts to the records
// it changes: the scene sequences follow additions and evolution levels.
class PlyfoldHabitatManager : public Singleton<PlyfoldHabitatManager> {
public:
    // The income level for which the upgrade price was last computed, and that price.
    struct HabitatIncomeUpgradeData {
        int32_t level = 0;
        Currency incomeUpgradeCost;
    };
    // The evolution level for which the evolution price was last computed, and that price.
    struct HabitatMultiplierUpgradeData {
        int32_t level = 0;
        Currency multiplierUpgradeCost;
    };
    // (habitat id, level).
    using LevelChange = std::pair<std::string, int32_t>;
    using Habitats = engine::rx::ReactiveDictionary<std::string, std::shared_ptr<HabitatCurrencyGeneratorData>>;

    // Prices before any global scaling, per habitat; kept for the run, not saved.
    engine::rx::ReactiveDictionary<std::string, HabitatIncomeUpgradeData> habitatIncomeUpgradeDataCache;
    engine::rx::ReactiveDictionary<std::string, HabitatMultiplierUpgradeData> habitatMultiplierUpgradeDataCache;
    // Income and evolution levels of habitats as they are published.
    engine::rx::Subject<LevelChange> habitatLevelSubject;
    engine::rx::Subject<LevelChange> habitatEvoLevelSubject;

    // The saved habitat records by id, in unlock order, read through the save manager at every
    // access (a reload replaces the record).
    static Habitats& habitats();
    static SimulationController* simulationController();

    // Once, from the main-scene initialisation, before the simulation starts: a generator for every
    // saved habitat, then both levels of every habitat published now and at every change.
    void Initialize();

    // Unlocks the habitat. `cost` holds the unlock price also on failure (empty for an unknown id),
    // so the caller can name the missing currency; `rewards` the unlock reward granted, if any.
    bool PurchaseNewHabitat(const std::string& configId, std::vector<VirtualItem>& rewards, Currency& cost);
    bool PurchaseNewHabitat(const std::string& configId);

    // The unlock price and whether it is affordable; false and the empty price for an unknown id.
    bool CheckUnlockHabitatCost(const std::string& configId, Currency& cost);
    // The habitat with index 1 needs nothing; any other needs the habitat one index lower owned.
    bool CheckPreviousHabitatUnlock(const std::string& configId);
    // The price of the income upgrade from `currentlevel` (scaled by the global
    // "HabitatUpgradeCost") and whether it is affordable.
    bool CheckUpgradeHabitatIncomeCost(const std::string& configId, int32_t currentlevel, Currency& cost);
    // Pays one level's price from the current level and adds `levelToUpgrade` levels. Not saved at
    // once: the autosave and the save on pause write it.
    bool UpgradeHabitatIncome(const std::string& configId, int32_t levelToUpgrade, Currency& cost);
    // The price of the evolution from `currentLevel` and whether it is affordable.
    bool CheckUpgradeHabitatIncomeMultiplierCost(const std::string& configId, int32_t currentLevel, Currency& cost);
    // Pays the evolution, raises the evolution level, grants the new stage's decorations and saves.
    // Callers keep the level below the length of the habitat's multiplier table.
    bool UpgradeHabitatIncomeMultiplier(const std::string& configId, int32_t levelToUpgrade, Currency& cost);
    // The owned habitat whose next income upgrade is cheapest (the earlier one on a tie) and that
    // price; none and the empty price when no habitat is owned.
    std::shared_ptr<HabitatCurrencyGeneratorData> FindCheapestIncomeUpgrade(Currency& targetCost);

    // 0 for a habitat that is not owned.
    int32_t GetHabitatLevel(const std::string& id) const;
    int32_t GetHabitatEvoLevel(const std::string& id) const;

    // The level streams; nothing is replayed to a new subscriber.
    engine::rx::Observable<LevelChange> HabitatLevelAsObservable() const;
    engine::rx::Observable<int32_t> HabitatLevelAsObservable(const std::string& id) const;
    engine::rx::Observable<LevelChange> HabitatEvoLevelAsObservable() const;
    engine::rx::Observable<int32_t> HabitatEvoLevelAsObservable(const std::string& id) const;

    // The habitat's generator in the simulation; none when the id names no habitat generator.
    std::shared_ptr<HabitatCurrencyGenerator> GetHabitatCurrencyGenerator(const std::string& configId) const;

    // Adds the decorations of the habitat's current stage to the decoration inventory.
    void HandleHabitatDecoReward(const HabitatCurrencyGeneratorData& habitat);

private:
    // The analytics label of an income level before its upgrade ("0 - 10", ..., "10000+").
    static std::string UpgradeLevelSegment(int32_t level);

    void LoadFromSave();
    void OnHabitatsDataAdd(const std::shared_ptr<HabitatCurrencyGeneratorData>& data);
    static engine::rx::Observable<int32_t> LevelsOf(const engine::rx::Subject<LevelChange>& subject,
                                                    const std::string& id);

    // The level subscriptions last as long as the manager.
    engine::rx::CompositeDisposable disposables_;
};

}  // namespace plyfold
