/*
 * Sends animals to exploration areas, counts down the time and pays the reward. Each area has at
 * most one record in the save, which goes from Idle to Exploring in StartExploration and back in
 * CollectReward; being finished is not a state but follows from the start time, the option's
 * duration and the clock. Changes to a record are announced through OnExplorationDataUpdated, to
 * which the manager itself listens in order to arm or end the area's timers. The timers exist only
 * in memory and are rebuilt from the saved records at start-up. An animal's exploringCount keeps
 * it out of a second exploration until ReleaseAnimals lowers it.
 */
#include "world/PlyfoldExplorationManager.h"

#include "animals/PlyfoldAnimalInstanceData.h"
#include "animals/PlyfoldAnimalManager.h"
#include "animals/config/PlyfoldAnimalConfig.h"
#include "animals/config/PlyfoldAnimalVisualConfig.h"
#include "data/GameSaveManager.h"
#include "data/config/GameConfigManager.h"
#include "economy/DeviceTimeManager.h"
#include "economy/GachaManager.h"
#include "economy/StatisticsManager.h"
#include "economy/UnlockConditionManager.h"
#include "economy/VirtualItemManager.h"
#include "economy/config/GachaConfig.h"
#include "economy/config/GachaOutcomeContent.h"
#include "economy/config/GameFormulaConfig.h"
#include "engine/core/Log.h"
#include "engine/rx/FrameStreams.h"
#include "engine/scene/Ref.h"
#include "foundation/ArrayUtil.h"
#include "foundation/DateTimeExtensions.h"
#include "foundation/InvariantNumber.h"
#include "foundation/NumberUtil.h"
#include "services/SorrelUtils.h"
#include "tutorial/TutorialManager.h"
#include "world/config/ExplorationAnimalLevelTableConfig.h"
#include "world/config/ExplorationAreaConfig.h"
#include "world/config/ExplorationOptionConfig.h"

#include <cmath>
#include <cstdlib>

namespace plyfold {

namespace {

// Used for areas and options alike, so both are judged by the same rule and under the same empty
// record key.
bool ConditionMet(const std::string& unlockId) {
    return UnlockConditionManager::Instance()->CheckUnlockCondition(unlockId, "", true);
}

// The first option row of the area with that tier.
const ExplorationOptionConfig* FindOption(const std::string& areaId, int32_t tier) {
    for (const ExplorationOptionConfig& option : GameConfigManager::Instance().explorationOptionConfig)
        if (option.areaId == areaId && option.tier == tier) return &option;
    return nullptr;
}

}  // namespace

// Read from the current gameSave at each call, so records come from the save in force and are not
// cached here.
ExplorationDataCollection& PlyfoldExplorationManager::explorationData() {
    return GameSaveManager::Instance().gameSave->explorationData;
}

engine::DateTime PlyfoldExplorationManager::now() {
    return DateTimeExtensions::ToDateTime(DeviceTimeManager::Instance()->deviceTimeUnsync());
}

// Subscribing comes before the saved records are gone through, so an exploration started by a
// listener of a finish raised below gets its timers too.
void PlyfoldExplorationManager::SingletonInitialize() {
    Singleton::SingletonInitialize();
    engine::Ref<PlyfoldExplorationManager> self(this);
    disposables_.Add(OnExplorationDataUpdated.Subscribe([self](const std::shared_ptr<ExplorationData>& data) {
        if (!self) return;
        DeviceTimeManager::Instance()->QueryDeviceTimeInSecond();
        self->UpdateExplorationTimer(data);
    }));
    // Copies: a listener of the finish may start another area's exploration, adding a record.
    std::vector<std::shared_ptr<ExplorationData>> saved;
    for (const auto& entry : explorationData().explorationData) saved.push_back(entry.second);
    // An exploration that ended while the game was closed raises OnExplorationFinished from here;
    // one still running gets a countdown for the time that is left.
    for (const auto& data : saved) UpdateExplorationTimer(data);
}

// The manager's own subscription ends first, so that no update can arm a new timer while the
// running ones are being disposed.
void PlyfoldExplorationManager::Teardown() {
    disposables_.Dispose();
    for (auto& entry : timerDisposableDict) entry.second->Dispose();
    timerDisposableDict.clear();
    Singleton::Teardown();
}

// Uses find and not the index operator, so asking about an area never adds an empty record to the
// save. Null means the area has not been explored in this save.
std::shared_ptr<ExplorationData> PlyfoldExplorationManager::FindRecord(const std::string& explorationAreaId) const {
    const std::shared_ptr<ExplorationData>* found = explorationData().explorationData.find(explorationAreaId);
    return found ? *found : nullptr;
}

// Null covers an empty id, a table that is not there and a row the content has dropped. FinishTime
// and CollectReward each have a path for it.
const ExplorationOptionConfig* PlyfoldExplorationManager::Option(const ExplorationData& data) {
    if (data.optionId.empty()) return nullptr;
    const auto* dict = GameConfigManager::Instance().explorationOptionConfig.GetDict();
    if (!dict) return nullptr;
    const std::shared_ptr<ExplorationOptionConfig>* found = dict->find(data.optionId);
    return found ? found->get() : nullptr;
}

// Worked out from the record each time and not stored, so moving startTime moves the finish as
// well. A duration of 90.5 gives 90500 ms after the start. Without a usable option the finish
// equals the start, so the exploration counts as finished and CollectReward can bring its animals
// back instead of leaving them away.
engine::DateTime PlyfoldExplorationManager::FinishTime(const ExplorationData& data) {
    const ExplorationOptionConfig* option = Option(data);
    if (!option || !std::isfinite(option->duration)) return data.startTime;
    return data.startTime.AddMilliseconds(std::round(static_cast<double>(option->duration) * 1000.0));
}

// All checks come before the first change, so a false leaves the save and the animals untouched. A
// finished exploration that has not been collected is still in the Exploring state and is refused
// too; its reward would otherwise be overwritten.
bool PlyfoldExplorationManager::StartExploration(
    const std::string& explorationAreaId, int32_t tier,
    const std::vector<std::shared_ptr<PlyfoldAnimalInstanceData>>& animalInstances) {
    std::shared_ptr<ExplorationData> record = FindRecord(explorationAreaId);
    if (record && record->state == ExplorationState::Exploring) return false;

    auto& tables = GameConfigManager::Instance();
    const ExplorationAreaConfig* area = tables.explorationConfig[explorationAreaId];
    if (!area || !ConditionMet(area->unlockId)) return false;

    const ExplorationOptionConfig* option = FindOption(explorationAreaId, tier);
    if (!option || !ConditionMet(option->unlockId)) return false;
    // The number must match exactly: an option with 3 slots takes neither 2 animals nor 4.
    if (option->slot != static_cast<int32_t>(animalInstances.size())) return false;

    for (size_t i = 0; i < animalInstances.size(); ++i) {
        const auto& instance = animalInstances[i];
        if (!instance || !IsAnimalInstanceValidForExploration(*instance, explorationAreaId)) return false;
        // One animal given twice would be counted twice and earn twice.
        for (size_t j = 0; j < i; ++j)
            if (animalInstances[j] == instance || animalInstances[j]->id == instance->id) return false;
    }

    DeviceTimeManager::Instance()->QueryDeviceTimeInSecond();
    // An area's record is made once and then reused, so later explorations overwrite its fields.
    if (!record) {
        record = std::make_shared<ExplorationData>();
        explorationData().explorationData[explorationAreaId] = record;
    }
    record->id = explorationAreaId;
    record->state = ExplorationState::Exploring;
    record->startTime = now();
    // The ids of the last exploration stay in an idle record. Without the clear, those animals
    // would be released, and earn experience, a second time.
    record->animalIds.clear();
    for (const auto& instance : animalInstances) record->animalIds.push_back(instance->id);
    record->optionId = option->id;

    // From here IsAnimalInstanceValidForExploration refuses these animals for every area, until
    // ReleaseAnimals counts them down.
    for (const auto& instance : animalInstances) ++instance->exploringCount;

    // The record and the counts are complete before either event. The second event is the one that
    // arms the countdown, through the manager's own subscription, so listeners of the first run
    // before it exists.
    OnExplorationStarted.OnNext(record);
    OnExplorationDataUpdated.OnNext(record);
    SorrelUtils::LogEvent("exploration_start",
                          AnalyticsParameters{{"areaId", explorationAreaId}, {"tier", std::to_string(tier)}});
    return true;
}

// Tests the single animal first, then its kind: an animal that is away fails whatever the area,
// and one whose config row is gone fails as well.
bool PlyfoldExplorationManager::IsAnimalInstanceValidForExploration(const PlyfoldAnimalInstanceData& animalInstance,
                                                                    const std::string& explorationAreaId) const {
    if (animalInstance.exploringCount > 0) return false;
    const auto* dict = GameConfigManager::Instance().plyfoldAnimalConfig.GetDict();
    const std::shared_ptr<PlyfoldAnimalConfig>* config = dict ? dict->find(animalInstance.configId) : nullptr;
    return config && IsAnimalValidForExploration(config->get(), explorationAreaId);
}

// Both parts of the filter must hold, and an unset part lets everything pass: type None takes any
// type, an empty groupId any group. When a group is asked for, an animal without a visual row is
// refused, since its group cannot be known.
bool PlyfoldExplorationManager::IsAnimalValidForExploration(const PlyfoldAnimalConfig* config,
                                                            const std::string& explorationAreaId) const {
    if (!config) return false;
    const ExplorationAreaConfig* area = GameConfigManager::Instance().explorationConfig[explorationAreaId];
    if (!area) return false;
    const PlyfoldAnimalFilter& filter = area->filter;
    if (filter.type != PlyfoldAnimalType::None && filter.type != config->type) return false;
    if (filter.groupId.empty()) return true;
    const PlyfoldAnimalVisualConfig* visual = GameConfigManager::Instance().plyfoldAnimalVisualConfig[config->visualId];
    return visual && visual->groupId == filter.groupId;
}

// True only between the end of the time and the collection. The finish itself counts: at exactly
// finish == now() the answer is yes.
bool PlyfoldExplorationManager::IsExplorationFinished(const std::string& explorationAreaId) const {
    std::shared_ptr<ExplorationData> record = FindRecord(explorationAreaId);
    return record && record->state == ExplorationState::Exploring && FinishTime(*record) <= now();
}

bool PlyfoldExplorationManager::SpeedUpExploration(const std::string& explorationAreaId) {
    std::shared_ptr<ExplorationData> record = FindRecord(explorationAreaId);
    // Only a running exploration can be sped up: moving the start of an idle record would change
    // nothing the player sees, and the page would book a video for nothing.
    if (!record || record->state != ExplorationState::Exploring) return false;
    // With the time already up there is nothing left to shorten, and the caller learns from the
    // false that nothing was used.
    if (IsExplorationFinished(explorationAreaId)) return false;
    // The tuning value is the time a video saves. Moving the start later by a positive value would
    // push the finish back; so the start moves earlier by the value's size, whichever sign the
    // content gives it.
    const GameFormulaConfig* formula = GameConfigManager::Instance().gameFormulaConfig();
    // Both 600 and -600 give 600 here, so the start moves 600 seconds earlier and the finish with
    // it. Without the formula row the amount is 0.
    const int64_t saved = formula ? std::llabs(static_cast<int64_t>(formula->explorationAdSpeedupTime)) : 0;
    record->startTime = record->startTime.AddSeconds(-static_cast<double>(saved));
    record->lastSpeedUpTime = DateTimeExtensions::ToDateTime(DeviceTimeManager::Instance()->QueryDeviceTimeInSecond());
    // The update lets UpdateExplorationTimer see whether the shorter time has already ended the
    // exploration.
    OnExplorationDataUpdated.OnNext(record);
    return true;
}

// The level is the index of the first threshold above the experience. With thresholds 10, 30 and
// 60, experience 9 gives 0, 10 gives 1, 30 gives 2, and 60 or more stays at 2, the last index. A
// missing or empty table gives 0.
int32_t PlyfoldExplorationManager::GetAnimalExplorationLevel(int32_t exp,
                                                             const ExplorationAnimalLevelTableConfig* levelTable) {
    if (!levelTable || levelTable->exp.empty()) return 0;
    const auto& thresholds = levelTable->exp;
    for (size_t i = 0; i < thresholds.size(); ++i)
        if (thresholds[i] > exp) return static_cast<int32_t>(i);
    return static_cast<int32_t>(thresholds.size() - 1);
}

// The share of the way from the last threshold passed to the next one, for a progress bar. With
// thresholds 10 and 30, experience 15 gives (15 - 10) / (30 - 10) = 0.25. Past the last threshold,
// or without a table, the bar is full at 1.
float PlyfoldExplorationManager::GetAnimalExplorationLevelInterp(int32_t exp,
                                                                 const ExplorationAnimalLevelTableConfig* levelTable) {
    if (!levelTable) return 1.0f;
    int32_t previous = 0;
    for (int32_t threshold : levelTable->exp) {
        if (threshold > exp) {
            // A threshold at or below 0 ahead of a negative experience would divide by zero or
            // give a negative share.
            if (threshold <= previous) return 0.0f;
            return static_cast<float>(exp - previous) / static_cast<float>(threshold - previous);
        }
        previous = threshold;
    }
    return 1.0f;
}

// Only options whose own condition is met compete. Of two with the same tier the first in the
// table wins, and null means the area has no unlocked option.
const ExplorationOptionConfig* PlyfoldExplorationManager::GetHighestTierOptionForArea(
    const std::string& explorationAreaId) const {
    const ExplorationOptionConfig* best = nullptr;
    for (const ExplorationOptionConfig& option : GameConfigManager::Instance().explorationOptionConfig) {
        if (option.areaId != explorationAreaId || !ConditionMet(option.unlockId)) continue;
        if (!best || option.tier > best->tier) best = &option;
    }
    return best;
}

// Compares the number of unlocked areas with the number of running countdowns and looks at no
// single area: 3 unlocked with 2 countdowns gives true, 3 with 3 gives false.
bool PlyfoldExplorationManager::AnyFreeExplorationArea() const {
    size_t unlocked = 0;
    for (const ExplorationAreaConfig& area : GameConfigManager::Instance().explorationConfig)
        if (ConditionMet(area.unlockId)) ++unlocked;
    return unlocked != timerDisposableDict.size();
}

bool PlyfoldExplorationManager::AnyCompletedExplorationArea() const {
    for (const auto& entry : explorationData().explorationData)
        if (entry.second && IsExplorationFinished(entry.first)) return true;
    return false;
}

// Undoes the count made by StartExploration and adds the same experience to each animal,
// undivided: an exp of 20 gives each of three animals 20. Ids whose animal is no longer in the
// save are skipped.
void PlyfoldExplorationManager::ReleaseAnimals(ExplorationData& data, int32_t exp) {
    auto& instances = PlyfoldAnimalManager::animalInstances();
    for (const std::string& id : data.animalIds) {
        const std::shared_ptr<PlyfoldAnimalInstanceData>* instance = instances.find(id);
        if (!instance || !*instance) continue;
        // Never below 0: a count edited down by hand must not lock the animal out for good.
        if ((*instance)->exploringCount > 0) --(*instance)->exploringCount;
        (*instance)->explorationExp += exp;
    }
}

// Pays in two parts, currencies from the production rates and loot from a gacha, then sets the
// area idle and frees the animals. The list holds both parts, currencies first; it is empty when
// the exploration is not finished or its content is gone.
std::vector<VirtualItem> PlyfoldExplorationManager::CollectReward(const std::string& explorationAreaId) {
    if (!IsExplorationFinished(explorationAreaId)) return {};
    // The check above has already found this record in the Exploring state, so it is used without
    // a null test.
    std::shared_ptr<ExplorationData> record = FindRecord(explorationAreaId);
    auto& tables = GameConfigManager::Instance();
    const ExplorationAreaConfig* area = tables.explorationConfig[explorationAreaId];
    const ExplorationOptionConfig* option = Option(*record);
    if (!area || !option) {
        // The content no longer knows the area or the option: nothing can be priced, but the
        // animals must not stay away for ever.
        engine::Log::Error("[Exploration] Cannot pay the exploration of " + explorationAreaId +
                           ": its area or option is missing; the animals come back without a reward.");
        record->state = ExplorationState::Idle;
        record->startTime = engine::DateTime();
        ReleaseAnimals(*record, 0);
        OnExplorationDataUpdated.OnNext(record);
        return {};
    }

    auto& instances = PlyfoldAnimalManager::animalInstances();
    std::vector<std::shared_ptr<PlyfoldAnimalInstanceData>> animals;
    // Animals that have left the save are passed over; they count neither in the average nor
    // towards bonus loot.
    for (const std::string& id : record->animalIds) {
        const std::shared_ptr<PlyfoldAnimalInstanceData>* instance = instances.find(id);
        if (instance && *instance) animals.push_back(*instance);
    }
    const ExplorationAnimalLevelTableConfig* levelTable = tables.explorationAnimalLevelTableConfig[DefaultLevelTableId];
    double average = 0;
    // With no animals left the division would be by zero; the average then stays 0 and the first
    // entry of the multipliers applies.
    if (!animals.empty()) {
        double sum = 0;
        for (const auto& animal : animals) sum += GetAnimalExplorationLevel(animal->explorationExp, levelTable);
        average = sum / static_cast<double>(animals.size());
    }
    // Without a level table every level pays as it is configured, neither more nor nothing.
    double levelCurrency = 1.0;
    double levelLoot = 1.0;
    if (levelTable && !levelTable->currencyMultiplier.empty()) {
        const int64_t last = static_cast<int64_t>(levelTable->currencyMultiplier.size()) - 1;
        // The average is cut down to a whole index: levels 1 and 2 average 1.5 and use entry 1. It
        // is held within the currency list, and as the loot list may be shorter, 1.0 is handed
        // over as the fallback for both reads.
        const int64_t index = std::min<int64_t>(static_cast<int64_t>(average), last);
        levelCurrency = ArrayUtil::ElementAtSafe(levelTable->currencyMultiplier, index, 1.0);
        levelLoot = ArrayUtil::ElementAtSafe(levelTable->lootMultiplier, index, 1.0);
    }

    StatisticsManager& statistics = *StatisticsManager::Instance();
    // The factors multiply: a level multiplier of 1.5, an area multiplier of 2 and an option
    // multiplier of 100 give 300, to be applied to the rate per second. The rate is read at
    // collection, so production gained during the exploration raises the pay.
    const double coinFactor = levelCurrency * static_cast<double>(area->coinMultiplier * option->currencyMultiplier);
    const double heartFactor = levelCurrency * static_cast<double>(area->heartMultiplier * option->currencyMultiplier);
    std::vector<VirtualItem> currencies{
        VirtualItem(VirtualItemType::Currency, "COIN", NumberUtil::Scale(statistics.coinPerSecond(), coinFactor)),
        VirtualItem(VirtualItemType::Currency, "HEART", NumberUtil::Scale(statistics.heartPerSecond(), heartFactor))};
    std::vector<VirtualItem> result = VirtualItemManager::Instance()->UseVirtualItems(currencies);

    const float totalLootMultiplier = option->lootMultiplier * static_cast<float>(levelLoot);
    engine::Log::Info("Loot: animal multiplier: " + InvariantNumber::ToText(levelLoot) +
                      " time multiplier: " + InvariantNumber::ToText(option->lootMultiplier) + " ");

    // Until the exploration tutorial is completed or passed, the loot comes from a gacha of its
    // own and not from the area's.
    const std::string gachaId =
        TutorialManager::Instance()->IsTutorialCompletedOrPassed("Dynamic_Exploration") ? area->lootGachaId
                                                                                         : TutorialLootGachaId;
    std::vector<std::string> bonusLoot;
    // One entry for each animal, repeats included, because the modifier below counts how many
    // animals favour an item.
    for (const auto& animal : animals) {
        const auto* dict = tables.plyfoldAnimalConfig.GetDict();
        const std::shared_ptr<PlyfoldAnimalConfig>* config = dict ? dict->find(animal->configId) : nullptr;
        bonusLoot.push_back(config ? (*config)->explorationBonusLoot : std::string());
    }
    // Captures by value, so it does not depend on locals of this function when the gacha calls it.
    auto modifier = [bonusLoot, totalLootMultiplier](const GachaOutcomeContent& content) -> float {
        // A bonus item is weighted by the animals that favour it: probability 0.1 with two
        // matching animals gives 0.2, with none 0, which rules it out. The loot multiplier does
        // not touch it.
        if (content.tag == "bonus") {
            int matching = 0;
            for (const std::string& loot : bonusLoot)
                if (!loot.empty() && loot == content.id) ++matching;
            return content.probability * static_cast<float>(matching);
        }
        // An outcome of type None keeps its probability while the others are scaled: with a
        // multiplier of 1.5, an item at 0.2 goes to 0.3. More loot thus makes items weigh more
        // against it.
        if (content.virtualItemType == VirtualItemType::None) return content.probability;
        return content.probability * totalLootMultiplier;
    };
    std::vector<VirtualItem> loot = GachaManager::Instance()->OpenGachaAndSendItems(tables.gachaConfig[gachaId], modifier);
    result.insert(result.end(), loot.begin(), loot.end());

    SorrelUtils::LogEvent("exploration_collect", AnalyticsParameters{{"areaId", explorationAreaId},
                                                                     {"tier", std::to_string(option->tier)}});
    // Idle is set before the events, so UpdateExplorationTimer ignores the record and listeners
    // see an area that can be started again. The animals are released first as well, so they can
    // be sent out at once.
    record->state = ExplorationState::Idle;
    record->startTime = engine::DateTime();
    ReleaseAnimals(*record, option->exp);

    OnExplorationDataUpdated.OnNext(record);
    OnExplorationRewardCollected.OnNext(ExplorationRewardData{explorationAreaId, result});
    return result;
}

// Does nothing for an area without timers, so it can be called twice. The entry leaves the
// dictionary before the group is disposed, so code that runs during the disposal no longer finds
// it.
void PlyfoldExplorationManager::DisposeTimers(const std::string& explorationAreaId) {
    auto found = timerDisposableDict.find(explorationAreaId);
    if (found == timerDisposableDict.end()) return;
    // Held while it ends: the timer that asked may be one of its members.
    std::shared_ptr<engine::rx::CompositeDisposable> group = found->second;
    timerDisposableDict.erase(found);
    group->Dispose();
}

// Brings an area's timers into line with its record: idle records are ignored, a finished one
// loses its timers and is announced, and a running one gets timers unless it has them. It may be
// called for any change.
void PlyfoldExplorationManager::UpdateExplorationTimer(const std::shared_ptr<ExplorationData>& data) {
    if (!data || data->state != ExplorationState::Exploring) return;
    const engine::DateTime finish = FinishTime(*data);
    const engine::TimeSpan total = finish - data->startTime;
    engine::TimeSpan timeLeft = finish - now();
    // A finish long past would otherwise be reported as negative time left; listeners get 0
    // instead.
    if (timeLeft < engine::TimeSpan::Zero) timeLeft = engine::TimeSpan::Zero;

    if (IsExplorationFinished(data->id)) {
        if (HasRunningTimer(data->id)) {
            // The timers go before the report, so no later tick can follow the final one, whose
            // time left is 0. The finish is announced last, once the countdown is out of the way.
            DisposeTimers(data->id);
            timerSubject.OnNext(ExplorationTimerData{data->id, total, timeLeft, false});
        }
        OnExplorationFinished.OnNext(data);
        return;
    }
    // A running countdown keeps the finish it was armed with; a speed-up that does not finish the
    // exploration shows on the page, which reads the record.
    if (HasRunningTimer(data->id)) return;
    ArmTimers(data, finish, total, timeLeft);
}

// Sets up two timers in one group: a ticker that reports the time left each second and an alarm
// for the end. Keeping them together lets DisposeTimers stop both. The caller passes a timeLeft
// above zero, as finished records have been turned away before.
void PlyfoldExplorationManager::ArmTimers(const std::shared_ptr<ExplorationData>& data, engine::DateTime finish,
                                          engine::TimeSpan total, engine::TimeSpan timeLeft) {
    const std::string areaId = data->id;
    auto group = std::make_shared<engine::rx::CompositeDisposable>();
    timerDisposableDict[areaId] = group;
    engine::Ref<PlyfoldExplorationManager> self(this);
    // The group owns the subscriptions and they own their callbacks; a shared pointer in a
    // callback would close a circle and keep the group alive for ever.
    std::weak_ptr<engine::rx::CompositeDisposable> weakGroup = group;

    // The countdown ticks on whole seconds of the remaining time.
    const double subSecond = timeLeft.Milliseconds() / 1000.0;
    // With 90.25 seconds left, the first report comes after 0.25 seconds, at about 90, and the
    // interval then reports each second from there. Only that first report carries true in its
    // last field.
    group->Add(engine::rx::Timer(subSecond, engine::rx::FrameTime::Unscaled)
                   .Subscribe([self, areaId, finish, total, weakGroup](std::int64_t) {
                       if (!self) return;
                       self->timerSubject.OnNext(ExplorationTimerData{areaId, total, finish - now(), true});
                       // A listener of the report just sent may have ended the countdown. The
                       // interval is added only to a group that is still alive, so no ticker
                       // starts for an ended exploration.
                       std::shared_ptr<engine::rx::CompositeDisposable> owner = weakGroup.lock();
                       if (!owner || owner->IsDisposed()) return;
                       owner->Add(engine::rx::Interval(1.0, engine::rx::FrameTime::Unscaled)
                                      .Subscribe([self, areaId, finish, total](std::int64_t) {
                                          if (!self) return;
                                          self->timerSubject.OnNext(
                                              ExplorationTimerData{areaId, total, finish - now(), false});
                                      }));
                   }));
    group->Add(engine::rx::Timer(timeLeft.TotalSeconds(), engine::rx::FrameTime::Unscaled)
                   .Subscribe([self, data, areaId, total](std::int64_t) {
                       if (!self) return;
                       // Ends the ticker as well, so no tick comes after the zero. It runs before
                       // the events, so a listener that starts the area again gets new timers that
                       // are not thrown away here.
                       self->DisposeTimers(areaId);
                       // The last report says the time is up, whatever the last tick computed, so
                       // that the badge, which waits for a zero, lights.
                       self->timerSubject.OnNext(ExplorationTimerData{areaId, total, engine::TimeSpan::Zero, false});
                       // Asked again because the alarm runs on frame time while the finish is
                       // judged by the device clock; if the clock says it is too early, nothing is
                       // announced.
                       if (self->IsExplorationFinished(areaId)) self->OnExplorationFinished.OnNext(data);
                   }));
}

}  // namespace plyfold
