#pragma once

#include "economy/VirtualItem.h"
#include "engine/core/BigInteger.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "foundation/Singleton.h"

#include <cstdint>
#include <string>
#include <vector>

namespace plyfold {

struct AchievementConfig;
class UnlockConditionQuery;

// Levelled goals over the whole game. Each achievement measures an unlock condition whose target
// grows with every level claimed (target + level x targetIncrement) and pays a fixed number of gems
// per level. Counted conditions read the lifetime counters of the record system "Default", which
// the manager records for every achievement from start-up on. The level is raised before the gems
// are granted, so a save made by the grant never holds the gems without the level. Main thread only.
class AchievementManager : public Singleton<AchievementManager> {
public:
    enum class ClaimAchievementRewardResult : int32_t {
        NotCompleted = 0,
        Success = 1,
        Max = 2,
    };

    // The record system of every achievement evaluation and recording.
    static inline const std::string recordKey = "Default";

    // Every achievement record in table order (the achievement page sorts it in place).
    std::vector<const AchievementConfig*> achievementConfigList;
    // Raised whenever any achievement's progress or any claimed level changes.
    engine::rx::Subject<engine::rx::Unit> onAchievementProgressUpdate;
    // The manager's subscriptions.
    engine::rx::CompositeDisposable progressEventDisposable;

    // The cached list, built anew from the table while it is empty.
    std::vector<const AchievementConfig*>& AchievementConfigList();

    // The start-up step: follows the progress of every achievement and starts their recordings.
    void Initialize();
    void SubscribeProgressEvent();

    // Levels claimed so far; 0 when none.
    engine::BigInteger GetAchievementLevel(const std::string& id);
    // The condition's target plus the claimed levels times its increment.
    engine::BigInteger GetAchievementTarget(const std::string& id);
    bool IsAchievementLevelMaxed(const std::string& id);
    // The condition tested against the levelled target.
    bool IsAchievementCompleted(const std::string& id);
    // 0 once maxed; otherwise the condition's progress with the levelled target.
    engine::BigInteger GetAchievementProgress(const std::string& id);
    // The condition's progress stream; none when the condition cannot be found or has no stream.
    engine::rx::Observable<engine::BigInteger> AchievementProgressAsObservable(const std::string& id);
    // The gems of one level.
    VirtualItem GetAchievementReward(const std::string& id);
    // The answer a claim would give now, changing nothing; the reward is empty unless Success.
    ClaimAchievementRewardResult TestClaimAchievementReward(const std::string& id, VirtualItem& reward);
    // Claims one level: raises it and grants its gems. Any other answer changes nothing.
    ClaimAchievementRewardResult ClaimAchievementReward(const std::string& id, VirtualItem& reward);

private:
    // The achievement's condition for "Default" with the levelled target; false when the
    // achievement or its condition is missing.
    bool BuildQuery(const std::string& id, UnlockConditionQuery& query);
};

}  // namespace plyfold
