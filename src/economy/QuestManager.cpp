/*
 * Moves each quest group along its own chain, one active quest at a time. Initialize sorts the
 * configured quests into groups and starts the quest that the saved index points to; starting
 * means opening a condition record under the group's key and passing its progress on through
 * onQuestChange. CompleteQuest closes that record, advances the index, grants the reward, starts
 * the next quest and saves. Initialize has to run first, since GetActiveQuest finds nothing until
 * the groups are filled.
 */
#include "economy/QuestManager.h"

#include "data/GameSaveManager.h"
#include "data/config/GameConfigManager.h"
#include "economy/UnlockConditionManager.h"
#include "economy/UnlockConditionQuery.h"
#include "economy/VirtualItemManager.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "services/SorrelUtils.h"

#include <exception>
#include <utility>

namespace plyfold {

namespace {

QuestDataCollection& QuestSave() {
    return GameSaveManager::Instance().gameSave->questData;
}

// Writes the save now; a failure is logged and the next save of the game retries.
void SaveNow(const char* what) {
    // Nothing escapes from here, so a failed write does not keep CompleteQuest from announcing the
    // change and returning the granted items.
    try {
        GameSaveManager::Instance().Save();
    } catch (...) {
        engine::LogCaughtException(std::current_exception(), what);
    }
}

}  // namespace

void QuestManager::Initialize() {
    // Emptied first, so a second call does not list the quests twice.
    questGroupList.clear();
    for (const QuestConfig& quest : GameConfigManager::Instance().questConfig)
        questGroupList[quest.group].push_back(&quest);

    for (const auto& entry : questGroupList) {
        const std::string& group = entry.first;
        auto& saved = QuestSave().questData;
        // A group without saved data begins at index 0; existing positions are left alone.
        if (!saved.contains(group)) saved.Set(group, std::make_shared<QuestData>());
        if (GetActiveQuest(group)) StartActiveQuest(group);
    }
}

const QuestConfig* QuestManager::GetActiveQuest(const std::string& group) {
    const std::shared_ptr<QuestData>* data = QuestSave().questData.find(group);
    if (!data || !*data) return nullptr;
    const std::vector<const QuestConfig*>* quests = questGroupList.find(group);
    if (!quests) return nullptr;
    const int32_t idx = (*data)->questIdx.Value();
    // An index equal to the list's size marks a finished chain: with three quests, index 3 gives
    // no active quest, and the callers then do nothing.
    if (idx < 0 || static_cast<size_t>(idx) >= quests->size()) return nullptr;
    return (*quests)[static_cast<size_t>(idx)];
}

std::string QuestManager::GetUnlockRecordKey(const std::string& group) {
    // Starting, stopping, checking and reading progress must all use this key, or they would work
    // on different counters.
    return "Quest" + group;
}

std::shared_ptr<QuestManager::CounterMap> QuestManager::GetUnlockRecord(const std::string& group) {
    const auto* record =
        GameSaveManager::Instance().gameSave->unlockConditionRecord.records.find(GetUnlockRecordKey(group));
    return record ? *record : nullptr;
}

void QuestManager::StartActiveQuest(const std::string& group) {
    const QuestConfig* quest = GetActiveQuest(group);
    if (!quest) return;
    UnlockConditionManager::Instance()->StartRecord(
        UnlockConditionQuery(quest->unlockCondition(), GetUnlockRecordKey(group)));
    SubscribeQuestEvent(group);
}

void QuestManager::SubscribeQuestEvent(const std::string& group) {
    engine::rx::CompositeDisposable& subscription = questRecordDisposable[group];
    // Drops the previous quest's stream, so a group never reports through two at once.
    subscription.Clear();
    const QuestConfig* quest = GetActiveQuest(group);
    if (!quest) return;
    auto progress = UnlockConditionManager::Instance()->UnlockConditionProgressAsObservable(
        quest->unlockCondition(), GetUnlockRecordKey(group));
    // Conditions whose progress nothing publishes have no stream.
    if (progress)
        subscription.Add(progress.Subscribe([this](const engine::BigInteger&) { onQuestChange.OnNext({}); }));
}

engine::BigInteger QuestManager::GetQuestProgress(const std::string& group) {
    const QuestConfig* quest = GetActiveQuest(group);
    if (!quest) return {};
    return UnlockConditionManager::Instance()->GetUnlockConditionProgress(quest->unlockCondition(),
                                                                          GetUnlockRecordKey(group));
}

bool QuestManager::IsQuestCompleted(const std::string& group) {
    const QuestConfig* quest = GetActiveQuest(group);
    if (!quest) return false;
    return UnlockConditionManager::Instance()->CheckUnlockCondition(quest->unlockCondition(),
                                                                    GetUnlockRecordKey(group), true);
}

bool QuestManager::CompleteQuest(std::vector<VirtualItem>& rewardItems, bool debug) {
    return CompleteQuest(defaultQuestId, rewardItems, debug);
}

bool QuestManager::CompleteQuest(const std::string& group, std::vector<VirtualItem>& rewardItems,
                                 bool debug) {
    rewardItems.clear();
    const std::shared_ptr<QuestData>* found = QuestSave().questData.find(group);
    if (!found || !*found) {
        engine::Log::Error("[QuestManager] CompleteQuest: no saved chain for the group " + group);
        return false;
    }
    // Holds the data by its own pointer, so it stays valid while listeners and grants run below.
    const std::shared_ptr<QuestData> data = *found;
    // The debug flag skips the goal, but an active quest is still required.
    if (!IsQuestCompleted(group) && !debug) return false;
    const QuestConfig* quest = GetActiveQuest(group);
    if (!quest) return false;

    // Sent while the index still points at the finished quest, so a listener that asks for the
    // active quest gets that one.
    onQuestCompleted.OnNext(group);
    // Ends the progress stream before the record is stopped and the reward granted, so neither
    // raises onQuestChange through it.
    questRecordDisposable.erase(group);
    UnlockConditionManager::Instance()->StopRecord(GetUnlockRecordKey(group));
    // The chain moves on before the reward is granted: a grant may save on its own (a buff, an
    // animal), and a save holding the reward but not the new position would let a restart claim
    // the same quest again.
    if (!quest->loop) data->questIdx.SetValue(data->questIdx.Value() + 1);
    // An unknown reward id leaves rewardItems empty, and the quest still counts as completed.
    if (const VirtualItemConfig* reward = GameConfigManager::Instance().virtualItemConfig[quest->rewardItemId])
        rewardItems = VirtualItemManager::Instance()->UseVirtualItems({VirtualItem(*reward)});
    // The next goal counts from here on, so the reward itself is not counted towards it.
    StartActiveQuest(group);
    // Reward and position reach the disk together.
    SaveNow("[QuestManager] Save after a completed quest");

    onQuestChange.OnNext({});
    // The index is logged after the move: completing the quest at index 2 reports 3, while a
    // looping quest reports its unchanged index.
    SorrelUtils::LogEvent("quest_complete",
                          AnalyticsParameters{{"idx", std::to_string(data->questIdx.Value())}});
    return true;
}

}  // namespace plyfold
