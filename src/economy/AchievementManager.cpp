/*
 * Works out the state of achievements on request from the configuration, the claimed levels in the
 * save and the counts kept by the unlock condition manager. The claimed level is the only thing
 * written here: it moves the target, and through it completion and progress. Initialize starts the
 * recording of the conditions and the shared progress event; a claim checks, raises the level,
 * hands over the reward and logs.
 */
#include "economy/AchievementManager.h"

#include "data/GameSaveManager.h"
#include "data/config/GameConfigManager.h"
#include "economy/CurrencyKeys.h"
#include "economy/UnlockConditionManager.h"
#include "economy/UnlockConditionQuery.h"
#include "economy/VirtualItemManager.h"
#include "foundation/ReactiveHelpers.h"
#include "services/SorrelUtils.h"

namespace plyfold {

namespace {

using LevelDictionary = engine::rx::ReactiveDictionary<std::string, engine::BigInteger>;

// Looked up on each call, so a replaced save object is picked up here. The subscription made in
// SubscribeProgressEvent stays with the dictionary it was given until that method runs again.
LevelDictionary& Levels() {
    return GameSaveManager::Instance().gameSave->achievementData.level;
}

const AchievementConfig* FindAchievement(const std::string& id) {
    return GameConfigManager::Instance().achievementConfig[id];
}

}  // namespace

std::vector<const AchievementConfig*>& AchievementManager::AchievementConfigList() {
    // The list is kept once it has entries; while it is empty, the configuration is asked again on
    // the next call.
    if (achievementConfigList.empty())
        achievementConfigList = GameConfigManager::Instance().achievementConfig.GetValues();
    return achievementConfigList;
}

void AchievementManager::Initialize() {
    if (!AchievementConfigList().empty()) SubscribeProgressEvent();
}

void AchievementManager::SubscribeProgressEvent() {
    // Dropping the earlier subscriptions first lets this run again without raising the event twice
    // per change.
    progressEventDisposable.Clear();
    // The event carries no id or amount: listeners learn that something changed and have to query
    // what they show.
    auto raise = [this](const auto&) { onAchievementProgressUpdate.OnNext({}); };
    progressEventDisposable.Add(ReactiveHelpers::ObserveValueChange(Levels()).Subscribe(raise));

    UnlockConditionManager& conditions = *UnlockConditionManager::Instance();
    for (const AchievementConfig* achievement : AchievementConfigList()) {
        // An achievement without a condition yields an empty stream, which tests false and is not
        // subscribed.
        if (auto progress = AchievementProgressAsObservable(achievement->id))
            progressEventDisposable.Add(progress.Subscribe(raise));
        conditions.StartRecord(UnlockConditionQuery(achievement->unlockConditionConfig(), recordKey));
    }
}

engine::BigInteger AchievementManager::GetAchievementLevel(const std::string& id) {
    engine::BigInteger level;
    Levels().TryGetValue(id, level);
    return level;
}

engine::BigInteger AchievementManager::GetAchievementTarget(const std::string& id) {
    const AchievementConfig* achievement = FindAchievement(id);
    const UnlockConditionConfig* condition = achievement ? achievement->unlockConditionConfig() : nullptr;
    if (!condition) return {};
    // The target grows by a fixed step per claimed level: a target of 10 with an increment of 5
    // stands at 20 once two levels are claimed.
    return condition->target.Value() + GetAchievementLevel(id) * condition->targetIncrement.Value();
}

bool AchievementManager::IsAchievementLevelMaxed(const std::string& id) {
    const AchievementConfig* achievement = FindAchievement(id);
    // An unknown id counts as not maxed. Claims still stop at the completion check, since no query
    // can be built for it.
    if (!achievement) return false;
    return engine::BigInteger(achievement->maxLevel) <= GetAchievementLevel(id);
}

// Returns false and leaves the query untouched when the id is unknown or the achievement has no
// condition.
bool AchievementManager::BuildQuery(const std::string& id, UnlockConditionQuery& query) {
    const AchievementConfig* achievement = FindAchievement(id);
    const UnlockConditionConfig* condition = achievement ? achievement->unlockConditionConfig() : nullptr;
    if (!condition) return false;
    query = UnlockConditionQuery(condition, recordKey);
    // The levelled target replaces the record's, also the member count of a composite.
    query.type = condition->type;
    query.targetId = condition->targetId;
    query.target = GetAchievementTarget(id);
    return true;
}

bool AchievementManager::IsAchievementCompleted(const std::string& id) {
    UnlockConditionQuery query;
    if (!BuildQuery(id, query)) return false;
    return UnlockConditionManager::Instance()->CheckUnlockCondition(query);
}

engine::BigInteger AchievementManager::GetAchievementProgress(const std::string& id) {
    // A maxed achievement reports zero progress without asking the condition manager.
    if (IsAchievementLevelMaxed(id)) return {};
    UnlockConditionQuery query;
    if (!BuildQuery(id, query)) return {};
    return UnlockConditionManager::Instance()->GetUnlockConditionProgress(query);
}

engine::rx::Observable<engine::BigInteger> AchievementManager::AchievementProgressAsObservable(
    const std::string& id) {
    const AchievementConfig* achievement = FindAchievement(id);
    const UnlockConditionConfig* condition = achievement ? achievement->unlockConditionConfig() : nullptr;
    if (!condition) return {};
    // A plain query of the condition's quantity: a composite has no members here, so no stream.
    UnlockConditionQuery query;
    query.system = recordKey;
    query.type = condition->type;
    query.targetId = condition->targetId;
    // The target is read once, at the time of the call; a later claim raises the level but does
    // not change this query.
    query.target = GetAchievementTarget(id);
    return UnlockConditionManager::Instance()->UnlockConditionProgressAsObservable(query);
}

VirtualItem AchievementManager::GetAchievementReward(const std::string& id) {
    // The amount does not depend on the level, so each claim of an achievement pays the same. An
    // unknown id gives a reward of 0 gems.
    const AchievementConfig* achievement = FindAchievement(id);
    const int32_t gems = achievement ? achievement->rewardCurrencyValue : 0;
    return VirtualItem(Currency(CurrencyKeys::GEM, gems));
}

AchievementManager::ClaimAchievementRewardResult AchievementManager::TestClaimAchievementReward(
    const std::string& id, VirtualItem& reward) {
    // Cleared first so that a refused claim cannot leave the caller's previous reward in place.
    reward = VirtualItem();
    // Completion is tested before the maximum, so an achievement that is maxed but short of its
    // target reports NotCompleted. ClaimAchievementReward keeps the same order, and the two must
    // agree for the test to predict the claim.
    if (!IsAchievementCompleted(id)) return ClaimAchievementRewardResult::NotCompleted;
    if (IsAchievementLevelMaxed(id)) return ClaimAchievementRewardResult::Max;
    reward = GetAchievementReward(id);
    return ClaimAchievementRewardResult::Success;
}

AchievementManager::ClaimAchievementRewardResult AchievementManager::ClaimAchievementReward(
    const std::string& id, VirtualItem& reward) {
    reward = VirtualItem();
    if (!IsAchievementCompleted(id)) return ClaimAchievementRewardResult::NotCompleted;
    if (IsAchievementLevelMaxed(id)) return ClaimAchievementRewardResult::Max;

    const engine::BigInteger level = GetAchievementLevel(id) + 1;
    // The dictionary is observed by SubscribeProgressEvent, so listeners can be told at this
    // point, with the new level in place but the reward not yet handed over.
    Levels().Set(id, level);
    reward = GetAchievementReward(id);
    VirtualItemManager::Instance()->UseVirtualItems({reward});
    // Logs the level just reached: the first claim reports 1.
    SorrelUtils::LogEvent("achievement_complete",
                          AnalyticsParameters{{"id", id}, {"level", level.ToString()}});
    return ClaimAchievementRewardResult::Success;
}

}  // namespace plyfold
