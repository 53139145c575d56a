#include "economy/EventMissionManager.h"

#include "data/GameSaveManager.h"
#include "data/config/GameConfigManager.h"
#include "economy/UnlockConditionManager.h"
#include "economy/UnlockConditionQuery.h"
#include "economy/VirtualItemManager.h"
#include "engine/core/Exception.h"
#include "foundation/ActionExtensions.h"
#include "services/SorrelUtils.h"

#include <algorithm>
#include <exception>
#include <memory>

namespace plyfold {

namespace {

auto& Missions() {
    return GameSaveManager::Instance().gameSave->eventMissionData.missionData;
}

}  // namespace

void EventMissionManager::Initialize() {
    missionTypeLookup.clear();
    for (const EventMissionConfig& mission : GameConfigManager::Instance().eventMissionConfig)
        missionTypeLookup[mission.group].push_back(&mission);
    for (auto& entry : missionTypeLookup)
        std::stable_sort(
            entry.second.begin(), entry.second.end(),
            [](const EventMissionConfig* a, const EventMissionConfig* b) { return a->index < b->index; });

    // A copy of the keys: resuming a pass may grant nothing, but it must not depend on the map.
    std::vector<std::string> keys;
    for (const auto& entry : Missions()) keys.push_back(entry.first);
    for (const std::string& key : keys) HandleEventMissionPass(key);
}

bool EventMissionManager::IsEventMissionPassActivated(const std::string& key) {
    return Missions().contains(key);
}

void EventMissionManager::ActivateEventMissionPass(const std::string& key) {
    if (IsEventMissionPassActivated(key)) return;
    Missions().Set(key, std::make_shared<EventMissionData>());
    HandleEventMissionPass(key);
}

const EventMissionConfig* EventMissionManager::GetEventMissionConfig(const std::string& key, int idx) {
    const std::vector<const EventMissionConfig*>* chain = missionTypeLookup.find(key);
    if (!chain || idx < 0 || static_cast<size_t>(idx) >= chain->size()) return nullptr;
    return (*chain)[static_cast<size_t>(idx)];
}

const EventMissionConfig* EventMissionManager::GetCurrentEventMissionConfig(const std::string& key) {
    const std::shared_ptr<EventMissionData>* data = Missions().find(key);
    if (!data || !*data) return nullptr;
    return GetEventMissionConfig(key, (*data)->missionIdx.Value());
}

engine::BigInteger EventMissionManager::GetEventMissionProgress(const std::string& key) {
    const EventMissionConfig* mission = GetCurrentEventMissionConfig(key);
    if (!mission) return {};
    return UnlockConditionManager::Instance()->GetUnlockConditionProgress(mission->unlockCondition(), key);
}

bool EventMissionManager::IsEventMissionCompleted(const std::string& key) {
    const EventMissionConfig* mission = GetCurrentEventMissionConfig(key);
    if (!mission) return false;
    return UnlockConditionManager::Instance()->CheckUnlockCondition(mission->unlockCondition(), key, true);
}

void EventMissionManager::HandleEventMissionPass(const std::string& key) {
    const EventMissionConfig* mission = GetCurrentEventMissionConfig(key);
    if (!mission) return;
    UnlockConditionManager::Instance()->StartRecord(UnlockConditionQuery(mission->unlockCondition(), key));
    SubscribeMissionEvent(key);
}

void EventMissionManager::SubscribeMissionEvent(const std::string& key) {
    const EventMissionConfig* mission = GetCurrentEventMissionConfig(key);
    if (!mission) return;
    auto progress = UnlockConditionManager::Instance()->UnlockConditionProgressAsObservable(
        mission->unlockCondition(), key);
    // Conditions whose progress nothing publishes have no stream.
    if (!progress) return;
    recordDisposable[key].Add(progress.Subscribe(
        [this, key](const engine::BigInteger&) { ActionExtensions::SafeInvoke(onEventMissionChange, key); }));
}

bool EventMissionManager::CompleteEventMission(const std::string& key,
                                               std::optional<std::vector<VirtualItem>>& rewardItems,
                                               bool debug) {
    rewardItems.reset();
    if (!IsEventMissionCompleted(key) && !debug) return false;
    const EventMissionConfig* mission = GetCurrentEventMissionConfig(key);
    if (!mission) return false;
    const std::shared_ptr<EventMissionData> data = *Missions().find(key);

    recordDisposable.erase(key);
    UnlockConditionManager::Instance()->StopRecord(key);
    // The chain moves on (loop or not) before the reward is granted: a grant may save on its own
    // (a buff, an animal), and a save holding the reward but not the new position would let a
    // restart claim the same mission again.
    data->missionIdx.SetValue(data->missionIdx.Value() + 1);
    std::vector<VirtualItem> granted;
    if (const VirtualItemConfig* reward = GameConfigManager::Instance().virtualItemConfig[mission->rewardId])
        granted = VirtualItemManager::Instance()->UseVirtualItems({VirtualItem(*reward)});
    rewardItems = std::move(granted);
    // The next goal counts from here on, so the reward itself is not counted towards it.
    HandleEventMissionPass(key);
    // Reward and position reach the disk together. A failure is logged; the next save retries.
    try {
        GameSaveManager::Instance().Save();
    } catch (...) {
        engine::LogCaughtException(std::current_exception(), "[EventMissionManager] Save after a completed mission");
    }

    ActionExtensions::SafeInvoke(onEventMissionChange, key);
    SorrelUtils::LogEvent(
        "eventmission_complete",
        AnalyticsParameters{{"idx", std::to_string(data->missionIdx.Value())}, {"eventPassKey", key}});
    return true;
}

}  // namespace plyfold
