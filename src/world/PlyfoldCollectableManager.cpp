/*
 * Turns progress on unlock conditions into unlocked collectables and pays each one's reward once.
 * Initialize prunes the save and subscribes to the conditions; a value that meets a condition
 * reaches CollectableUpdated, which writes the unlock and raises an event. CollectReward then
 * relies on CanCollectReward for its checks, books the claim and grants the item. Unlocks and
 * claims are two separate maps in the current save, which the manager reads afresh through
 * collectableData. The remaining functions choose the tab and the kind of picture from a condition
 * or an item.
 */
#include "world/PlyfoldCollectableManager.h"

#include "data/GameSaveManager.h"
#include "data/config/GameConfigManager.h"
#include "economy/UnlockConditionManager.h"
#include "economy/UnlockConditionQuery.h"
#include "economy/VirtualItemManager.h"
#include "economy/config/UnlockConditionConfig.h"
#include "economy/config/VirtualItemConfig.h"
#include "engine/core/Log.h"
#include "engine/scene/Ref.h"
#include "painting/config/PaintToolConfig.h"
#include "services/SorrelUtils.h"
#include "world/config/CollectableConfig.h"

namespace plyfold {

namespace {

// An unknown tool, or a type without a case here, lands on the plyfold tab, so callers get a
// usable tab for any id.
CollectionType PaintToolTab(const std::string& paintToolId) {
    const auto* dict = GameConfigManager::Instance().paintToolConfig.GetDict();
    const std::shared_ptr<PaintToolConfig>* tool = dict ? dict->find(paintToolId) : nullptr;
    if (!tool || !*tool) return CollectionType::plyfold;
    switch ((*tool)->type) {
        case PaintToolType::Sticker: return CollectionType::sticker;
        case PaintToolType::Paper: return CollectionType::paper;
        case PaintToolType::Equipment: return CollectionType::accessory;
    }
    return CollectionType::plyfold;
}

// Null stands both for a collectable without an unlock id and for an id the table lacks; the
// callers here pass it on without telling the two apart.
const UnlockConditionConfig* ConditionOf(const CollectableConfig& config) {
    if (config.unlockId.empty()) return nullptr;
    return GameConfigManager::Instance().unlockConditionConfig[config.unlockId];
}

}  // namespace

// Fetched at each call and not kept, so the manager follows gameSave when another record takes its
// place. A reference held across such a change would still point into the old one.
CollectableDataCollection& PlyfoldCollectableManager::collectableData() {
    return GameSaveManager::Instance().gameSave->collectableData;
}

const CollectableConfig* PlyfoldCollectableManager::FindConfig(const std::string& id) {
    const auto* dict = GameConfigManager::Instance().collectableConfig.GetDict();
    const std::shared_ptr<CollectableConfig>* found = dict ? dict->find(id) : nullptr;
    return found ? found->get() : nullptr;
}

// The ids are gathered first and removed afterwards, because removing entries inside the loop
// would disturb the iteration. Pruning comes before subscribing, so an unlock that arrives during
// the subscription is not mixed up with stale rows.
void PlyfoldCollectableManager::Initialize() {
    auto& collectables = collectableData().collectables;
    std::vector<std::string> gone;
    for (const auto& entry : collectables)
        if (!GameConfigManager::Instance().collectableConfig[entry.first]) gone.push_back(entry.first);
    // Their claims stay: a row that comes back must not pay a second time.
    for (const std::string& id : gone) collectables.Remove(id);
    SubscribeCollectable();
}

void PlyfoldCollectableManager::Teardown() {
    if (progressEventDisposable) progressEventDisposable->Dispose();
    Singleton::Teardown();
}

// Can be called again: the old subscriptions are dropped first, otherwise one progress value would
// be handled once for each earlier call. The group is cleared and not disposed, as it must take
// the new subscriptions.
void PlyfoldCollectableManager::SubscribeCollectable() {
    if (progressEventDisposable)
        progressEventDisposable->Clear();
    else
        progressEventDisposable = std::make_unique<engine::rx::CompositeDisposable>();
    engine::Ref<PlyfoldCollectableManager> self(this);
    for (const CollectableConfig& config : GameConfigManager::Instance().collectableConfig) {
        // A copy for the callback, which can run long after the loop's row reference has ended.
        const std::string id = config.id;
        if (engine::rx::Observable<engine::BigInteger> unlocks = CollectableUnlockAsObservable(id))
            progressEventDisposable->Add(unlocks.Subscribe([self, id](const engine::BigInteger&) {
                if (self) self->CollectableUpdated(id);
            }));
        // Runs for each row, even one without a stream. It comes after the subscription, so a
        // value raised while counting starts is not missed.
        UnlockConditionManager::Instance()->StartRecord(UnlockConditionQuery(ConditionOf(config), recordKey));
    }
}

engine::rx::Observable<engine::BigInteger> PlyfoldCollectableManager::CollectableUnlockAsObservable(
    const std::string& id) {
    const CollectableConfig* config = FindConfig(id);
    if (!config) return {};
    const UnlockConditionConfig* condition = ConditionOf(*config);
    engine::rx::Observable<engine::BigInteger> progress =
        UnlockConditionManager::Instance()->UnlockConditionProgressAsObservable(condition, recordKey);
    if (!progress) return {};
    const std::string unlockId = config->unlockId;
    return progress.Where([unlockId](const engine::BigInteger&) {
        // Looked up at every value: the stream may outlive the tables it was made from.
        const UnlockConditionConfig* current =
            unlockId.empty() ? nullptr : GameConfigManager::Instance().unlockConditionConfig[unlockId];
        return UnlockConditionManager::Instance()->CheckUnlockCondition(current, recordKey, true);
    });
}

// Runs for every value at which the condition holds, so repeats are normal and only a change to 1
// is announced. The value is written before the event, so a listener that asks CanCollectReward
// finds the collectable unlocked.
void PlyfoldCollectableManager::CollectableUpdated(const std::string& id) {
    int32_t& value = collectableData().collectables[id];
    const int32_t previous = value;
    value = 1;
    if (previous != 1) OnCollectableUpdated.OnNext(id);
}

bool PlyfoldCollectableManager::IsRewardCollected(const std::string& id) const {
    return collectableData().rewardRecord.find(id) != nullptr;
}

// The checks run from the save to the tables. A saved value of 1 with no claim, a row with a
// reward id and that id in the item table give true; a saved 0 or a missing entry counts as
// locked.
bool PlyfoldCollectableManager::CanCollectReward(const std::string& id) const {
    const CollectableDataCollection& data = collectableData();
    if (data.rewardRecord.find(id)) return false;
    const int32_t* unlocked = data.collectables.find(id);
    if (!unlocked || *unlocked < 1) return false;
    const CollectableConfig* config = FindConfig(id);
    if (!config || config->rewardId.empty()) return false;
    // A reward the table lacks cannot be paid: booking its claim would lose it for good, and
    // the badge would light for a claim that gives nothing. It becomes claimable when the
    // content has the row again.
    const auto* rewards = GameConfigManager::Instance().virtualItemConfig.GetDict();
    return rewards && rewards->find(config->rewardId);
}

bool PlyfoldCollectableManager::IsAnyRewardCanBeCollected() const {
    for (const auto& entry : collectableData().collectables)
        if (CanCollectReward(entry.first)) return true;
    return false;
}

// Looks only at the given rows, as for one tab, and skips null entries; an empty list gives false.
bool PlyfoldCollectableManager::IsAnyRewardCanBeCollected(const std::vector<const CollectableConfig*>& configs) const {
    for (const CollectableConfig* config : configs)
        if (config && CanCollectReward(config->id)) return true;
    return false;
}

std::vector<VirtualItem> PlyfoldCollectableManager::CollectReward(const std::string& id) {
    // Once this passes, the row and its reward are known to exist, so both are dereferenced below
    // without a test. A second claim stops here, because rewardRecord already holds the id.
    if (!CanCollectReward(id)) return {};
    const CollectableConfig* config = FindConfig(id);
    const VirtualItemConfig* reward = GameConfigManager::Instance().virtualItemConfig[config->rewardId];
    // Booked before the grant: a reward that saves while it is granted must find the claim made.
    collectableData().rewardRecord[id] = true;
    std::vector<VirtualItem> granted = VirtualItemManager::Instance()->UseVirtualItems({VirtualItem(*reward)});
    SorrelUtils::LogEvent("collection_reward", AnalyticsParameters{{"id", id}});
    // Raised after the grant, so listeners find the claim booked and the item handed over.
    OnRewardCollected.OnNext(id);
    return granted;
}

CollectionType PlyfoldCollectableManager::GetCollectionType(VirtualItemType itemType,
                                                           const std::string& metadataString) {
    if (itemType == VirtualItemType::Deco) return CollectionType::decos;
    if (itemType == VirtualItemType::PaintTool) return PaintToolTab(metadataString);
    return CollectionType::plyfold;
}

// DecoCount and PaintTool conditions name their tab; all others, and a missing condition, fall to
// the plyfold tab.
CollectionType PlyfoldCollectableManager::GetCollectionType(const UnlockConditionConfig* unlockCondition) {
    if (!unlockCondition) return CollectionType::plyfold;
    if (unlockCondition->type == UnlockConditionType::DecoCount) return CollectionType::decos;
    if (unlockCondition->type == UnlockConditionType::PaintTool) return PaintToolTab(unlockCondition->targetId);
    return CollectionType::plyfold;
}

// A collectable without a condition is on the plyfold tab and so is shown as a model; only a null
// row gives false outright.
bool PlyfoldCollectableManager::ShouldShow3DModel(const CollectableConfig* config) {
    if (!config) return false;
    const CollectionType tab = GetCollectionType(ConditionOf(*config));
    return tab == CollectionType::plyfold || tab == CollectionType::decos || tab == CollectionType::accessory;
}

}  // namespace plyfold
