#pragma once

#include "economy/Currency.h"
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

namespace plyfold {

// The owned habitats: level queries, level streams and the prices of unlocks and upgrades.
// Stub: the full version adds the generators, unlocks, upgrades and evolutions with their payments.
class PlyfoldHabitatManager : public Singleton<PlyfoldHabitatManager> {
public:
    // (habitat id, level).
    using LevelChange = std::pair<std::string, int32_t>;
    using Habitats = engine::rx::ReactiveDictionary<std::string, std::shared_ptr<HabitatCurrencyGeneratorData>>;

    // Income and evolution levels of habitats as they are published.
    engine::rx::Subject<LevelChange> habitatLevelSubject;
    engine::rx::Subject<LevelChange> habitatEvoLevelSubject;

    // The saved habitat records, read through the save manager at every access.
    static Habitats& habitats();

    // A start-up step of the main scene: publishes both levels of every saved habitat now and of
    // every habitat added later, and every later change of them.
    void Initialize();

    // The unlock price of the habitat and whether the wallet affords it; an empty price and false
    // for a habitat without a record.
    bool CheckUnlockHabitatCost(const std::string& configId, Currency& cost);
    // The price of the income upgrade from `currentlevel` and whether the wallet affords it.
    bool CheckUpgradeHabitatIncomeCost(const std::string& configId, int32_t currentlevel, Currency& cost);

    // 0 for a habitat that is not owned.
    int32_t GetHabitatLevel(const std::string& id) const;
    int32_t GetHabitatEvoLevel(const std::string& id) const;

    // Without replay: only what is published after the subscription.
    engine::rx::Observable<LevelChange> HabitatLevelAsObservable() const;
    engine::rx::Observable<int32_t> HabitatLevelAsObservable(const std::string& id) const;
    engine::rx::Observable<LevelChange> HabitatEvoLevelAsObservable() const;
    engine::rx::Observable<int32_t> HabitatEvoLevelAsObservable(const std::string& id) const;

private:
    void OnHabitatsDataAdd(const std::string& id, const std::shared_ptr<HabitatCurrencyGeneratorData>& data);
    static engine::rx::Observable<int32_t> LevelsOf(const engine::rx::Subject<LevelChange>& subject, const std::string& id);

    // The level subscriptions last as long as the manager.
    engine::rx::CompositeDisposable disposables_;
};

}  // namespace plyfold
