#pragma once

#include "economy/VirtualItem.h"
#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Subject.h"
#include "foundation/Singleton.h"
#include "world/ExplorationData.h"
#include "world/ExplorationDataCollection.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace plyfold {

struct ExplorationAnimalLevelTableConfig;
struct ExplorationAreaConfig;
struct ExplorationOptionConfig;
struct PlyfoldAnimalConfig;
struct PlyfoldAnimalInstanceData;

// Timed explorations of paper animals. Each area runs at most one exploration at a time, started
// with one of its options (tier); when its time is up the player collects coins and hearts worth a
// multiple of the income per second plus one roll of the area's loot gacha, and every animal sent
// gains exploration experience. A running exploration can be sped up after a rewarded video.
//
// Times are device time, so that moving the phone's clock neither finishes nor stalls an
// exploration. No operation writes the save file: the callers save where they need it. Main
// thread only.
class PlyfoldExplorationManager : public Singleton<PlyfoldExplorationManager> {
public:
    // What one collection of an exploration's reward paid: coins and hearts first, then the loot.
    struct ExplorationRewardData {
        ExplorationRewardData(std::string areaId_ = {}, std::vector<VirtualItem> rewards_ = {})
            : areaId(std::move(areaId_)), rewards(std::move(rewards_)) {}
        std::string areaId;
        std::vector<VirtualItem> rewards;
    };
    // One countdown report of an area.
    struct ExplorationTimerData {
        std::string areaId;
        engine::TimeSpan total;
        engine::TimeSpan timeLeft;
        // Set on the first tick after the countdown was armed.
        bool firstTick = false;
    };

    // The level table every level and reward reads.
    static inline const std::string DefaultLevelTableId = "default";
    // The loot rolled while the exploration tutorial runs, whatever the area.
    static inline const std::string TutorialLootGachaId = "tut_area1_loot";

    engine::rx::Subject<std::shared_ptr<ExplorationData>> OnExplorationStarted;
    // Raised after every change of a record; the manager itself re-arms the area's countdown on it.
    engine::rx::Subject<std::shared_ptr<ExplorationData>> OnExplorationDataUpdated;
    engine::rx::Subject<std::shared_ptr<ExplorationData>> OnExplorationFinished;
    engine::rx::Subject<ExplorationRewardData> OnExplorationRewardCollected;
    engine::rx::Subject<ExplorationTimerData> timerSubject;

    // The save section of the current save record.
    static ExplorationDataCollection& explorationData();
    // The current device time, without resynchronising.
    static engine::DateTime now();

    void SingletonInitialize() override;

    // Refused (false, nothing changed) while the area explores, when the area or the option is
    // locked or missing, when the number of animals differs from the option's slot, or when an
    // animal may not go.
    bool StartExploration(const std::string& explorationAreaId, int32_t tier,
                          const std::vector<std::shared_ptr<PlyfoldAnimalInstanceData>>& animalInstances);
    // False while the instance is on an exploration, else the area's filter on its kind.
    bool IsAnimalInstanceValidForExploration(const PlyfoldAnimalInstanceData& animalInstance,
                                             const std::string& explorationAreaId) const;
    bool IsAnimalValidForExploration(const PlyfoldAnimalConfig* config, const std::string& explorationAreaId) const;
    bool IsExplorationFinished(const std::string& explorationAreaId) const;
    // One video speed-up: the finish comes nearer by the configured time. False for an area that
    // does not explore or has finished.
    bool SpeedUpExploration(const std::string& explorationAreaId);
    // Pays a finished exploration; an empty list and no change otherwise.
    std::vector<VirtualItem> CollectReward(const std::string& explorationAreaId);

    // The index of the first threshold above the experience; the last index when none is above;
    // 0 without thresholds.
    static int32_t GetAnimalExplorationLevel(int32_t exp, const ExplorationAnimalLevelTableConfig* levelTable);
    // The progress towards the next threshold, 0 to 1; 1 past the last one.
    static float GetAnimalExplorationLevelInterp(int32_t exp, const ExplorationAnimalLevelTableConfig* levelTable);

    // The unlocked option of the area with the greatest tier (the first of equal tiers); none when
    // no option is unlocked.
    const ExplorationOptionConfig* GetHighestTierOptionForArea(const std::string& explorationAreaId) const;

    // The HUD badge: some unlocked area has no running countdown, or some exploration has finished.
    bool AnyFreeExplorationArea() const;
    bool AnyCompletedExplorationArea() const;

    // The derived parts of a record: its option, and its start plus the option's duration (to the
    // millisecond; the start itself for a record whose option has gone).
    static const ExplorationOptionConfig* Option(const ExplorationData& data);
    static engine::DateTime FinishTime(const ExplorationData& data);

    // The countdown step of one record (see the source).
    void UpdateExplorationTimer(const std::shared_ptr<ExplorationData>& data);
    // Whether the area's countdown runs.
    bool HasRunningTimer(const std::string& explorationAreaId) const {
        return timerDisposableDict.count(explorationAreaId) != 0;
    }

protected:
    void Teardown() override;

private:
    std::shared_ptr<ExplorationData> FindRecord(const std::string& explorationAreaId) const;
    // Ends the area's countdown; a disposed group fires nothing more.
    void DisposeTimers(const std::string& explorationAreaId);
    void ArmTimers(const std::shared_ptr<ExplorationData>& data, engine::DateTime finish, engine::TimeSpan total,
                   engine::TimeSpan timeLeft);
    // Frees the animals of a record that cannot be paid (its area or option has gone).
    void ReleaseAnimals(ExplorationData& data, int32_t exp);

    // Area id to the group of that area's running countdown timers.
    std::map<std::string, std::shared_ptr<engine::rx::CompositeDisposable>> timerDisposableDict;
    engine::rx::CompositeDisposable disposables_;
};

}  // namespace plyfold
