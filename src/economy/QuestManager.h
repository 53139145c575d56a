#pragma once

#include "economy/VirtualItem.h"
#include "engine/core/BigInteger.h"
#include "engine/core/OrderedMap.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/ReactiveDictionary.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "foundation/Singleton.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace plyfold {

struct QuestConfig;

// The quest chains. Every quest record belongs to a group, walked in table order with one active
// quest at a time: "default" is the main chain of the quest page and the HUD, "ad" the chain of the
// advert reward popup. The active quest's goal is an unlock condition counted in the group's own
// record system ("Quest" + group), so a counted goal counts only what happened since the quest
// became active. Completing a quest grants its reward, advances the chain (a looping quest stays)
// and starts counting the next goal; the claim is saved at once, so that a crash can neither lose
// it nor let it be claimed again. Main thread only.
class QuestManager : public Singleton<QuestManager> {
public:
    using CounterMap = engine::rx::ReactiveDictionary<std::string, engine::BigInteger>;

    static inline const std::string defaultQuestId = "default";
    static inline const std::string adQuestId = "ad";

    // A quest's progress moved, or a quest was completed.
    engine::rx::Subject<engine::rx::Unit> onQuestChange;
    // The group of a completed quest, before its reward is granted.
    engine::rx::Subject<std::string> onQuestCompleted;
    // Group to its quests in table order; groups in order of first appearance.
    engine::OrderedMap<std::string, std::vector<const QuestConfig*>> questGroupList;
    // Group to the subscription of its active quest's progress.
    std::map<std::string, engine::rx::CompositeDisposable> questRecordDisposable;

    // The start-up step: builds the chains, gives every group a saved position and starts counting
    // each active quest's goal. Does not save.
    void Initialize();

    // The quest at the group's saved position; none without saved data, past the end, or for a
    // group no record names.
    const QuestConfig* GetActiveQuest(const std::string& group);
    // The record system of the group: "Quest" + group.
    static std::string GetUnlockRecordKey(const std::string& group);
    // The counters of the group's active quest; none while nothing counts for the group.
    std::shared_ptr<CounterMap> GetUnlockRecord(const std::string& group);
    // (Re)subscribes the active quest's progress, each value raising onQuestChange.
    void SubscribeQuestEvent(const std::string& group);
    // 0 without an active quest.
    engine::BigInteger GetQuestProgress(const std::string& group);
    // False without an active quest; a quest whose condition record is missing counts as complete.
    bool IsQuestCompleted(const std::string& group);
    // Completes the active quest of "default".
    bool CompleteQuest(std::vector<VirtualItem>& rewardItems, bool debug = false);
    // Completes the group's active quest when its goal holds (or with debug) and hands back the
    // granted items; false, and nothing changed, otherwise.
    bool CompleteQuest(const std::string& group, std::vector<VirtualItem>& rewardItems, bool debug = false);

private:
    // Starts counting the active quest's goal and follows its progress.
    void StartActiveQuest(const std::string& group);
};

}  // namespace plyfold
