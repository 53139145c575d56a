/*
 * Decides whether unlock conditions hold and reports their progress. Each check turns its input
 * into a query, computes a number from live game state or a saved counter, and compares that
 * number with the target. The stream functions publish the same conditions as events, and the
 * notifications built on them run the full check again for each value. Some types have no live
 * state to read: for these StartRecord subscribes to game events and raises counters kept per
 * system in the game save. StopRecord ends the subscriptions and drops the counters, so it must
 * come after the last read of them.
 */
#include "economy/UnlockConditionManager.h"

#include "animals/PlyfoldAnimalManager.h"
#include "data/GameSaveManager.h"
#include "data/config/GameConfigManager.h"
#include "data/localization/LocalizationManager.h"
#include "economy/CurrencyManager.h"
#include "economy/PlyfoldWorld.h"
#include "economy/PowerupRewardManager.h"
#include "economy/VirtualItemManager.h"
#include "economy/config/UnlockConditionConfig.h"
#include "engine/core/EnumInfo.h"
#include "engine/core/Log.h"
#include "engine/rx/Factories.h"
#include "engine/rx/Subject.h"
#include "engine/scene/Ref.h"
#include "foundation/BrindleReactive.h"
#include "foundation/ConditionalObservable.h"
#include "foundation/ReactiveHelpers.h"
#include "modes/DecoManager.h"
#include "painting/PlyfoldPaintToolDataManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/ViewManager.h"
#include "world/HeartCurrencyGenerator.h"
#include "world/PlyfoldExplorationManager.h"
#include "world/PlyfoldHabitatManager.h"
#include "world/PlyfoldPowerupRewardVisualController.h"
#include "world/SimulationController.h"

#include <climits>
#include <functional>
#include <utility>
#include <vector>

namespace plyfold {

namespace {

using engine::BigInteger;
using engine::rx::Observable;
using Type = UnlockConditionType;

const std::string kDefaultSystem = "Default";

BigInteger One() { return BigInteger(1); }

// Developer fulfilment writes saved int32 counts; a target beyond them is clipped.
int32_t ToInt32Clamped(const BigInteger& value) {
    // Both range tests run before the conversion, so ToInt64 only sees values that fit an int32. A
    // target of 3000000000 returns INT32_MAX.
    if (value > BigInteger(INT32_MAX)) return INT32_MAX;
    if (value < BigInteger(INT32_MIN)) return INT32_MIN;
    return static_cast<int32_t>(value.ToInt64());
}

// Progress is the left operand: progress 3 against target 5 satisfies LessThan and LessOrEqual and
// fails the others. An operation without a case of its own gets the "at least" comparison, so a
// newly added operation behaves that way until it is given a case.
bool Compare(const BigInteger& progress, const BigInteger& target, UnlockConditionOperation operation) {
    switch (operation) {
        case UnlockConditionOperation::Equal:
            return progress == target;
        case UnlockConditionOperation::LessThan:
            return progress < target;
        case UnlockConditionOperation::GreaterThan:
            return progress > target;
        case UnlockConditionOperation::LessOrEqual:
            return progress <= target;
        default:
            // GreaterOrEqual, and the composite operations, which the query has already turned
            // into a count of members (CompositeNone is left as it is).
            return progress >= target;
    }
}

// 1 when the wallet holds at least the price in its currency. An empty price (a habitat without
// a record) is not affordable, and its empty key is not added to the wallet.
BigInteger BalanceCovers(const Currency& price) {
    if (price.type.empty()) return BigInteger();
    return CurrencyManager::Instance()->GetCurrency(price.type)->Value() >= price.value ? One() : BigInteger();
}

const UnlockConditionConfig* FindConfig(const std::string& id) { return GameConfigManager::Instance().unlockConditionConfig[id]; }

// A habitat made by the developer fulfilment: its generator first, then the record, in the order
// of a real unlock, so that the levels read back and everything that watches the records sees it.
void AddDebugHabitat(const std::shared_ptr<HabitatCurrencyGeneratorData>& record) {
    SimulationController::Instance()->AddHabitat(record);
    PlyfoldHabitatManager::habitats().Set(record->configId, record);
}

}  // namespace

// The save is looked up anew at each call, so the counters follow gameSave if it is replaced. Keep
// no reference to the result across such a change.
UnlockConditionRecordCollection& UnlockConditionManager::unlockConditionRecord() {
    return GameSaveManager::Instance().gameSave->unlockConditionRecord;
}

// The system comes first and an underscore joins the parts: system Default with the enum name
// RewardBoxCount gives Default_RewardBoxCount. The target id is not part of the key, so conditions
// of one type in one system share it.
std::string UnlockConditionManager::GetRecordKey(const std::string& system, UnlockConditionType type) {
    return system + "_" + engine::Enum::GetName(type);
}

// Returns a reference, either to the argument or to the constant, and copies nothing. When a
// temporary is passed in, the result must be used or copied within the same expression.
const std::string& UnlockConditionManager::SystemOrDefault(const std::string& system) {
    return system.empty() ? kDefaultSystem : system;
}

// Lists the types whose progress is a saved counter instead of a value read from live state.
// Progress, the progress streams and StartRecord all branch on this answer. A new counted type
// therefore needs a case here and another in StartRecord's switch: with only the first, its
// counter would be read but no event would raise it.
bool UnlockConditionManager::IsCountedType(UnlockConditionType type) {
    switch (type) {
        case Type::HabitatEvoCount:
        case Type::RewardBoxCount:
        case Type::TreasureShipCount:
        case Type::PhotoMissionCount:
        case Type::TimeTokenCount:
        case Type::TreasureChestCount:
        case Type::PlyfoldHeartCount:
        case Type::RewardedAdCount:
        case Type::ExplorationRewardCollectCount:
        case Type::ExplorationStartCount:
        case Type::CameraMissionReward:
            return true;
        default:
            return false;
    }
}

// ---- checks and progress ----

bool UnlockConditionManager::CheckUnlockCondition(const std::string& unlockConditionConfigId, const std::string& system,
                                                  bool unlockIfNull) {
    return CheckById(unlockConditionConfigId, system, unlockIfNull);
}

// An empty id means that there is no condition, and unlockIfNull decides silently. An id that the
// table lacks, or that maps to a null config, gives the same answer but logs a warning. For a
// config that is found, unlockIfNull plays no part.
bool UnlockConditionManager::CheckById(const std::string& unlockConditionConfigId, const std::string& system,
                                       bool unlockIfNull) {
    if (unlockConditionConfigId.empty()) return unlockIfNull;
    auto& table = GameConfigManager::Instance().unlockConditionConfig;
    const auto* dict = table.GetDict();
    const std::shared_ptr<UnlockConditionConfig>* found = dict ? dict->find(unlockConditionConfigId) : nullptr;
    if (!found || !*found) {
        engine::Log::Warning("CheckUnlockCondition config not found - " + unlockConditionConfigId);
        return unlockIfNull;
    }
    UnlockConditionQuery query(found->get(), SystemOrDefault(system));
    return Check(query);
}

bool UnlockConditionManager::CheckUnlockCondition(const UnlockConditionConfig* config, const std::string& system,
                                                  bool unlockIfNull) {
    if (!config) return unlockIfNull;
    UnlockConditionQuery query(config, SystemOrDefault(system));
    return Check(query);
}

// Builds a query without a config. Only the system, type, target and target id are filled in; the
// operation, the free flag and the members keep the defaults of UnlockConditionQuery.
bool UnlockConditionManager::CheckUnlockCondition(UnlockConditionType type, const std::string& targetId,
                                                  const BigIntegerWrapper& target, const std::string& system) {
    UnlockConditionQuery query;
    query.system = SystemOrDefault(system);
    query.type = type;
    query.target = target.Value();
    query.targetId = targetId;
    return Check(query);
}

bool UnlockConditionManager::CheckUnlockCondition(UnlockConditionQuery& query) { return Check(query); }

bool UnlockConditionManager::Check(UnlockConditionQuery& query) {
    // A free condition is answered here and not through the comparison. Progress reports the
    // target itself for a free query, and comparing target with target would fail under LessThan
    // or GreaterThan.
    if (query.free) return true;
    return Compare(Progress(query), query.target, query.operation);
}

BigInteger UnlockConditionManager::GetUnlockConditionProgress(UnlockConditionQuery& query) { return Progress(query); }

BigInteger UnlockConditionManager::GetUnlockConditionProgress(const UnlockConditionConfig* config,
                                                              const std::string& system) {
    UnlockConditionQuery query(config, system);
    return Progress(query);
}

// The caller gets a reference without ownership. StopRecord for the same system removes the map
// from the save, so the reference must not be kept beyond that call.
UnlockConditionManager::CounterMap& UnlockConditionManager::GetRecord(const UnlockConditionQuery& query) {
    return *Record(query.system);
}

// Finds the counters of a system and creates them when they are absent, so even a plain progress
// read adds an empty map for a new system to the save. A null entry is replaced in place. The
// result refers to the slot inside the collection; code that needs the counters for longer copies
// the shared pointer, as StartRecord does for its handlers.
const std::shared_ptr<UnlockConditionManager::CounterMap>& UnlockConditionManager::Record(const std::string& system) {
    auto& records = unlockConditionRecord().records;
    const std::string& name = SystemOrDefault(system);
    if (std::shared_ptr<CounterMap>* found = records.find(name)) {
        if (!*found) *found = std::make_shared<CounterMap>();
        return *found;
    }
    records.Add(name, std::make_shared<CounterMap>());
    return *records.find(name);
}

// Computes the current number for a query without comparing it. Yes-or-no conditions give 1 or 0,
// which lets them use the same comparison as real counts. Things that are not found, such as an
// unowned decoration or a package without purchase data, count as 0 and are not treated as errors.
BigInteger UnlockConditionManager::Progress(UnlockConditionQuery& query) {
    if (query.free) return query.target;
    const CounterMap& counters = *Record(query.system);
    const std::string& targetId = query.targetId;

    switch (query.type) {
        case Type::HabitatLevel:
            return PlyfoldHabitatManager::Instance()->GetHabitatLevel(targetId);
        case Type::NormalPlyfoldCount: {
            PlyfoldAnimalManager* animals = PlyfoldAnimalManager::Instance();
            return targetId.empty() ? animals->GetAnimalCountByType(PlyfoldAnimalType::Normal)
                                    : animals->GetAnimalCountById(targetId);
        }
        case Type::NotInUse:
        case Type::ViewPanelShow:
            return BigInteger();
        case Type::CompleteTutorial:
            return TutorialManager::Instance()->IsTutorialCompletedOrPassed(targetId) ? One() : BigInteger();
        case Type::CurrencyCurrentValue:
            return CurrencyManager::Instance()->GetCurrency(targetId)->Value();
        // The target chooses which price is meant: zero asks for the cost of unlocking the
        // habitat, any other value for the cost of its next income upgrade. The result is 1 or 0
        // in both cases and never the price or the balance.
        case Type::CurrencyHabitatAffordable: {
            PlyfoldHabitatManager* habitats = PlyfoldHabitatManager::Instance();
            Currency price;
            if (query.target.IsZero()) {
                habitats->CheckUnlockHabitatCost(targetId, price);
                return BalanceCovers(price);
            }
            // The next income upgrade exists only for an owned habitat.
            const auto* owned = PlyfoldHabitatManager::habitats().Find(targetId);
            if (!owned || !*owned) return BigInteger();
            habitats->CheckUpgradeHabitatIncomeCost(targetId, (*owned)->incomeLevel.Value(), price);
            return BalanceCovers(price);
        }
        // Progress of a composite is the number of members that hold, each judged by its own
        // operation and target; a free member counts as met. With three members of which two hold
        // the result is 2, which reaches a target of 1 or 2 but not of 3. All members are
        // evaluated, with no early exit.
        case Type::Composite: {
            long met = 0;
            for (UnlockConditionQuery& member : query.subqueries)
                if (Check(member)) ++met;
            return BigInteger(met);
        }
        // The value lies below zero, so under the "at least" comparison a target of 0 or more is
        // not reached.
        case Type::NerverUnlock:
            return BigInteger(-1);
        case Type::HabitatEvoLevel:
            return PlyfoldHabitatManager::Instance()->GetHabitatEvoLevel(targetId);
        case Type::DecoCount: {
            const auto* deco = DecoManager::decoData().plyfoldDecos.Find(targetId);
            return deco && *deco ? BigInteger((*deco)->count.Value()) : BigInteger();
        }
        case Type::PaintTool: {
            const auto* tool = PlyfoldPaintToolDataManager::paintToolDataCollection().collectablePaintToolData.Find(targetId);
            return tool && *tool && (*tool)->available.Value() ? One() : BigInteger();
        }
        // Two thresholds are at work: subTarget is the level an animal must have, while the
        // query's target is how many such animals are needed. With instances at levels 2, 4 and 5
        // and a subTarget of 4 the progress is 2. An empty target id counts instances of every
        // config id.
        case Type::PlyfoldExplorationLevel: {
            const auto* levelTable = GameConfigManager::Instance().explorationAnimalLevelTableConfig["default"];
            long count = 0;
            for (const auto& entry : PlyfoldAnimalManager::animalInstances()) {
                const auto& instance = entry.second;
                if (!instance || (!targetId.empty() && instance->configId != targetId)) continue;
                if (BigInteger(PlyfoldExplorationManager::GetAnimalExplorationLevel(instance->explorationExp, levelTable)) >=
                    query.subTarget)
                    ++count;
            }
            return BigInteger(count);
        }
        case Type::ShopPackagePurchased: {
            const auto* package = GameSaveManager::Instance().gameSave->shopData.shopPackageData.find(targetId);
            return package && *package ? BigInteger((*package)->purchasedCount) : BigInteger();
        }
        // Adds up the income levels of all habitats that have a record: two habitats at levels 3
        // and 4 give 7. Null records are skipped.
        case Type::HabitatUpgradeCount: {
            BigInteger sum;
            for (const auto& entry : PlyfoldHabitatManager::habitats())
                if (entry.second) sum += BigInteger(entry.second->incomeLevel.Value());
            return sum;
        }
        case Type::HabitatUnlockCount:
            return BigInteger(static_cast<unsigned long>(PlyfoldHabitatManager::habitats().Count()));
        case Type::PowerupRewardVisualCreate: {
            long count = 0;
            for (const auto& visual : PlyfoldPowerupRewardVisualController::Instance()->InGameItemVisualDatas)
                if (visual && visual->rewardId == targetId) ++count;
            return BigInteger(count);
        }
        case Type::CurrencyPlyfoldAffordable: {
            VirtualItemCost cost;
            return PlyfoldAnimalManager::Instance()->CheckCost(targetId, cost) ? One() : BigInteger();
        }
        case Type::GlobalEffectExists:
            return PlyfoldWorld::Instance()->FindBuff(targetId) ? One() : BigInteger();
        default:
            break;
    }
    // Reading does not start any counting. Until StartRecord has run for this system and an event
    // has arrived, or the developer fulfilment has set the counter, a missing key reads as 0.
    if (IsCountedType(query.type)) {
        const BigInteger* counter = counters.Find(query.recordKey());
        return counter ? *counter : BigInteger();
    }
    return BigInteger();  // a value outside the enumeration
}

// ---- progress streams ----

Observable<BigInteger> UnlockConditionManager::UnlockConditionProgressAsObservable(const UnlockConditionConfig* config,
                                                                                  const std::string& system) {
    return UnlockConditionProgressAsObservable(UnlockConditionQuery(config, SystemOrDefault(system)));
}

// Returns the events after which progress may have changed. An empty observable means that nothing
// publishes this progress, and callers have to test for it before chaining operators. The values
// are not uniform: some streams carry the number that Progress would return, others just a 1 as a
// signal, so a verdict should come from a fresh check and not from the value.
Observable<BigInteger> UnlockConditionManager::UnlockConditionProgressAsObservable(UnlockConditionQuery query) {
    const std::shared_ptr<CounterMap> counters = Record(query.system);
    const std::string targetId = query.targetId;
    // Reads the progress again at the moment of an event. The lambda owns a copy of the query, so
    // it stays usable after this function has returned, and it is mutable because Progress takes
    // the query by non-const reference.
    auto anew = [query]() mutable { return Progress(query); };
    auto toBig = [](int32_t value) { return BigInteger(value); };

    switch (query.type) {
        case Type::HabitatLevel:
            return PlyfoldHabitatManager::Instance()->HabitatLevelAsObservable(targetId).Select(toBig);
        case Type::NormalPlyfoldCount: {
            PlyfoldAnimalManager* animals = PlyfoldAnimalManager::Instance();
            return (targetId.empty() ? animals->AnimalCountByTypeAsObservable(PlyfoldAnimalType::Normal)
                                     : animals->AnimalCountByIdAsObservable(targetId))
                .Select(toBig);
        }
        // These types have no event source here. A purchase count can still be read through
        // Progress, but a change in it is only noticed when somebody checks.
        case Type::NotInUse:
        case Type::NerverUnlock:
        case Type::ShopPackagePurchased:
            return {};
        case Type::CompleteTutorial:
            return TutorialManager::Instance()
                ->OnAddTutorialFinishedDataAsObservable()
                .Where([targetId](const std::string& name) { return name == targetId; })
                .Select([](const std::string&) { return One(); });
        case Type::CurrencyCurrentValue:
            return CurrencyManager::Instance()->GetCurrency(targetId)->AsObservable();
        case Type::CurrencyHabitatAffordable: {
            Currency price;
            PlyfoldHabitatManager::Instance()->CheckUnlockHabitatCost(targetId, price);
            if (price.type.empty()) return {};
            // The price is fixed when the stream is built; each balance published later is
            // compared with this amount. For a price of 100, a balance of 90 passes nothing on and
            // 120 passes on a 1. Every further balance of at least 100 emits another 1.
            const BigInteger amount = price.value;
            return CurrencyManager::Instance()
                ->GetCurrency(price.type)
                ->AsObservable()
                .Where([amount](const BigInteger& balance) { return balance >= amount; })
                .Select([](const BigInteger&) { return One(); });
        }
        // Merges the streams of the members, leaving out those that nothing publishes; if none
        // remains, the composite has no stream either. A value coming out is the progress of the
        // one member that changed, not the number of members met, so it must not be compared with
        // the composite's target.
        case Type::Composite: {
            std::vector<Observable<BigInteger>> members;
            for (const UnlockConditionQuery& member : query.subqueries)
                if (auto stream = UnlockConditionProgressAsObservable(member)) members.push_back(std::move(stream));
            if (members.empty()) return {};
            return engine::rx::Merge(std::move(members));
        }
        case Type::ViewPanelShow: {
            auto showings = ViewManager::Instance()->ViewPanelShowAsObservable(targetId);
            if (!showings) return {};
            return showings.Select([](engine::rx::Unit) { return One(); });
        }
        case Type::HabitatEvoLevel:
            return PlyfoldHabitatManager::Instance()->HabitatEvoLevelAsObservable(targetId).Select(toBig);
        case Type::DecoCount: {
            const auto& decos = DecoManager::decoData().plyfoldDecos;
            using Entry = std::shared_ptr<PlyfoldDecoData>;
            // Covers a decoration that is not owned yet as well as one that is: the first lambda
            // recognises the addition of the wanted key, the second follows the count of the entry
            // once it exists. The paint tool case below is built the same way around its available
            // flag.
            return ConditionalObservable<BigInteger>::CreateDictionaryElementPropertyObservable<std::string, Entry>(
                       decos,
                       [targetId](const engine::rx::DictionaryAddEvent<std::string, Entry>& added) {
                           return added.key == targetId;
                       },
                       [targetId](const engine::rx::ReactiveDictionary<std::string, Entry>& dict) -> Observable<BigInteger> {
                           const Entry* deco = dict.Find(targetId);
                           if (!deco || !*deco) return {};
                           return (*deco)->count.AsObservable().Select([](int32_t count) { return BigInteger(count); });
                       })
                // The addition itself reaches the stream too; it reports the count read anew.
                .Select([anew](const BigInteger&) mutable { return anew(); });
        }
        case Type::PaintTool: {
            const auto& tools = PlyfoldPaintToolDataManager::paintToolDataCollection().collectablePaintToolData;
            using Entry = std::shared_ptr<CollectablePaintToolData>;
            return ConditionalObservable<BigInteger>::CreateDictionaryElementPropertyObservable<std::string, Entry>(
                       tools,
                       [targetId](const engine::rx::DictionaryAddEvent<std::string, Entry>& added) {
                           return added.key == targetId;
                       },
                       [targetId](const engine::rx::ReactiveDictionary<std::string, Entry>& dict) -> Observable<BigInteger> {
                           const Entry* tool = dict.Find(targetId);
                           if (!tool || !*tool) return {};
                           return (*tool)->available.AsObservable().Select(
                               [](bool available) { return available ? One() : BigInteger(); });
                       })
                .Select([anew](const BigInteger&) mutable { return anew(); });
        }
        case Type::PlyfoldExplorationLevel:
            return PlyfoldExplorationManager::Instance()->OnExplorationRewardCollected.AsObservable().Select(
                [anew](const PlyfoldExplorationManager::ExplorationRewardData&) mutable { return anew(); });
        case Type::HabitatUpgradeCount: {
            using Entry = std::shared_ptr<HabitatCurrencyGeneratorData>;
            return ConditionalObservable<BigInteger>::CreateMergedDictionaryElementPropertyObservable<std::string, Entry>(
                       PlyfoldHabitatManager::habitats(),
                       [](const engine::rx::DictionaryAddEvent<std::string, Entry>&) { return true; },
                       [](const std::pair<std::string, Entry>& entry) -> Observable<BigInteger> {
                           if (!entry.second) return {};
                           // Only changes of the level matter here. Without skipping the latest
                           // value, every subscription would first emit the present level of each
                           // habitat although nothing had been upgraded.
                           return entry.second->incomeLevel.SkipLatestValueOnSubscribe().Select(
                               [](int32_t level) { return BigInteger(level); });
                       })
                // Every value, the additions included, is the sum read anew.
                .Select([anew](const BigInteger&) mutable { return anew(); });
        }
        case Type::HabitatUnlockCount:
            return PlyfoldHabitatManager::habitats().ObserveAdd().Select(
                [anew](const engine::rx::DictionaryAddEvent<std::string, std::shared_ptr<HabitatCurrencyGeneratorData>>&) mutable {
                    return anew();
                });
        case Type::PowerupRewardVisualCreate:
            return PlyfoldPowerupRewardVisualController::Instance()
                ->InGameItemVisualDatas.ObserveAdd()
                .Where([targetId](const engine::rx::CollectionAddEvent<std::shared_ptr<PowerupRewardVisualData>>& added) {
                    return added.value && added.value->rewardId == targetId;
                })
                .Select([anew](const engine::rx::CollectionAddEvent<std::shared_ptr<PowerupRewardVisualData>>&) mutable {
                    return anew();
                });
        case Type::CurrencyPlyfoldAffordable: {
            auto affordable = PlyfoldAnimalManager::Instance()->CheckCostAsObservable(targetId);
            if (!affordable) return {};
            return affordable.Select([](bool) { return One(); });
        }
        case Type::GlobalEffectExists:
            return ReactiveHelpers::ObserveValueChange(PlyfoldWorld::Instance()->buffEffectLookup)
                .Select([anew](const auto&) mutable { return anew(); });
        default:
            break;
    }
    // The counter map is shared by all counted types of the system, so changes are filtered by
    // this query's key. The key is computed once and copied into the filter, which keeps the
    // stream independent of the query.
    if (IsCountedType(query.type)) {
        const std::string key = query.recordKey();
        return ReactiveHelpers::ObserveValueChange(*counters)
            .Where([key](const std::tuple<std::string, BigInteger, BigInteger>& change) { return std::get<0>(change) == key; })
            .Select([](const std::tuple<std::string, BigInteger, BigInteger>& change) { return std::get<1>(change); });
    }
    return {};
}

// ---- notifications ----

Observable<std::string> UnlockConditionManager::ConditionUnlockAsObservable(const std::string& configId, bool checkunlock) {
    const UnlockConditionConfig* config = FindConfig(configId);
    if (checkunlock && CheckUnlockCondition(configId, std::string(), true)) {
        return engine::rx::Create<std::string>([configId](engine::rx::ObserverPtr<std::string> observer) {
            engine::Log::Info("ConditionUnlockAsObservable checkunlock OnNext");
            observer->OnNext(configId);
            engine::Log::Info("ConditionUnlockAsObservable checkunlock Finished");
            observer->OnCompleted();
            return engine::rx::Disposable([] { engine::Log::Info("ConditionUnlockAsObservable checkunlock Dispose"); });
        });
    }
    auto progress = UnlockConditionProgressAsObservable(config, kDefaultSystem);
    // A condition whose progress nothing publishes can only be found holding at the call.
    if (!progress) return engine::rx::Never<std::string>();
    // Each progress value is only a trigger; the whole condition is checked again by id, because a
    // composite publishes the progress of a single member. The stream emits for every value that
    // arrives while the condition holds, so a caller that wants one notification has to take the
    // first.
    return progress.Where([configId](const BigInteger&) { return CheckById(configId, std::string(), true); })
        .Select([configId](const BigInteger&) { return configId; });
}

// Gives a single notification for a condition and records its events in the meantime. If the
// condition already holds, nothing is recorded and a one-time observable is returned. Otherwise
// recording starts with this call, not with the caller's subscription. The subject does not
// replay, so a caller has to be subscribed by the time the condition is met.
Observable<engine::rx::Unit> UnlockConditionManager::ConditionUnlockRecordAsObservable(const std::string& unlockConditionId,
                                                                                      const std::string& recordKey) {
    if (CheckUnlockCondition(unlockConditionId, std::string(), true)) return BrindleReactive::Observable::Once();

    auto subject = std::make_shared<engine::rx::Subject<engine::rx::Unit>>();
    StartRecord(UnlockConditionQuery(FindConfig(unlockConditionId), recordKey));
    engine::Ref<UnlockConditionManager> self(this);
    ConditionUnlockAsObservable(unlockConditionId, false)
        .First()
        .Subscribe([self, subject, recordKey](const std::string&) mutable {
            // The manager is asked for through the reference because it may be gone by the time
            // the condition is met; the notification is sent in either case. Recording stops
            // before the subscriber is told, so a subscriber that starts a new recording under the
            // same key does not have it removed straight afterwards.
            if (UnlockConditionManager* manager = self.get()) manager->StopRecord(recordKey);
            subject->OnNext(engine::rx::Unit{});
            subject->OnCompleted();
            subject.reset();
        });
    return subject->AsObservable().First();
}

// ---- texts and developer fulfilment ----

std::optional<std::string> UnlockConditionManager::GetUnlockConditionDesc(const std::string& unlockConditionId) {
    const UnlockConditionConfig* config = FindConfig(unlockConditionId);
    if (!config) return std::nullopt;
    if (config->type != Type::HabitatLevel) return unlockConditionId;
    const HabitatConfig* habitat = GameConfigManager::Instance().habitatConfig[config->targetId];
    // The parameters are keys themselves: the habitat's name key is localised by the call.
    const std::string name = habitat ? habitat->displayName() : std::string();
    const BigInteger& level = config->target.Value();
    // Level 1 has a text of its own that names only the habitat; any other target, such as 5, uses
    // the text that takes the level as well.
    if (level == One()) return LocalizationManager::Localize("plyfold_unlock_by_habitat", {name});
    return LocalizationManager::Localize("plyfold_unlock_by_level_habitat", {name, level.ToString()});
}

// Changes game state so that the condition is met, with no cost and no play. A missing or free
// config needs nothing. The work is done by a lambda that calls itself for composite members; it
// captures itself by reference, so it may only run within this call and must not be stored.
void UnlockConditionManager::DebugUnlockCondition(const UnlockConditionConfig* config, const std::string& system) {
    if (!config || config->free) return;
    UnlockConditionQuery query(config, SystemOrDefault(system));

    // Fulfils one query; composites fulfil their members in order.
    std::function<void(UnlockConditionQuery&)> fulfil = [&fulfil](UnlockConditionQuery& q) {
        const std::string& targetId = q.targetId;
        const int32_t target = ToInt32Clamped(q.target);
        switch (q.type) {
            case Type::HabitatLevel: {
                PlyfoldHabitatManager* habitats = PlyfoldHabitatManager::Instance();
                // A habitat that is already at or above the level is left alone, so fulfilling the
                // condition does not lower it. The same guard protects the evolution level further
                // down.
                if (habitats->GetHabitatLevel(targetId) >= target) return;
                if (const auto* owned = PlyfoldHabitatManager::habitats().Find(targetId); owned && *owned) {
                    (*owned)->incomeLevel.SetValue(target);
                    return;
                }
                auto record = std::make_shared<HabitatCurrencyGeneratorData>();
                record->configId = targetId;
                // The record is filled in completely before AddDebugHabitat hands it on, because
                // that call makes it visible to the simulation and to everything watching the
                // habitats.
                record->incomeLevel.SetValue(target);
                record->incomeMultiplierLevel.SetValue(0);
                AddDebugHabitat(record);
                return;
            }
            case Type::NormalPlyfoldCount: {
                // An empty target stands for the first ordinary animal; it is added when not owned.
                const std::string animalId = targetId.empty() ? std::string("plyfold1") : targetId;
                auto& animals = PlyfoldAnimalManager::animals();
                if (const auto* owned = animals.Find(animalId); owned && *owned) {
                    (*owned)->count.SetValue(target);
                    return;
                }
                auto record = std::make_shared<PlyfoldAnimalData>(animalId);
                record->count.SetValue(target);
                animals.Set(animalId, record);
                return;
            }
            case Type::CurrencyCurrentValue: {
                CurrencyManager* wallet = CurrencyManager::Instance();
                // The whole target is credited, not the difference.
                if (wallet->GetCurrency(targetId)->Value() < q.target) wallet->AddCurrency(Currency(targetId, q.target));
                return;
            }
            case Type::Composite:
                for (UnlockConditionQuery& member : q.subqueries) fulfil(member);
                return;
            case Type::HabitatEvoLevel: {
                PlyfoldHabitatManager* habitats = PlyfoldHabitatManager::Instance();
                if (habitats->GetHabitatEvoLevel(targetId) >= target) return;
                if (const auto* owned = PlyfoldHabitatManager::habitats().Find(targetId); owned && *owned) {
                    (*owned)->incomeMultiplierLevel.SetValue(target);
                    return;
                }
                auto record = std::make_shared<HabitatCurrencyGeneratorData>();
                record->configId = targetId;
                // The new habitat starts at income level 1 and gets the wanted evolution level on
                // top, so the evolution belongs to a habitat that has a level of its own.
                record->incomeLevel.SetValue(1);
                record->incomeMultiplierLevel.SetValue(target);
                AddDebugHabitat(record);
                return;
            }
            case Type::DecoCount: {
                auto& decos = DecoManager::decoData().plyfoldDecos;
                if (const auto* owned = decos.Find(targetId); owned && *owned) {
                    if ((*owned)->count.Value() < target) (*owned)->count.SetValue(target);
                    return;
                }
                auto record = std::make_shared<PlyfoldDecoData>();
                record->configId = targetId;
                record->count.SetValue(target);
                decos.Set(targetId, record);
                return;
            }
            case Type::PaintTool:
                PlyfoldPaintToolDataManager::Instance()->AddPaintTool(targetId);
                return;
            // These types are left unchanged; fulfilling a composite simply passes over such
            // members and goes on with the next.
            case Type::NotInUse:
            case Type::CompleteTutorial:
            case Type::CurrencyHabitatAffordable:
            case Type::NerverUnlock:
            case Type::ViewPanelShow:
            case Type::PlyfoldExplorationLevel:
            case Type::ShopPackagePurchased:
            case Type::CurrencyPlyfoldAffordable:
            case Type::GlobalEffectExists:
                return;
            default:
                break;
        }
        // A value outside the enumeration has no name to form a key from, so it stops here before
        // a counter is written.
        if (!engine::Enum::IsDefined(q.type)) return;
        // The counted types and the live counts of habitats and pickups: only the counted ones
        // read the counter back.
        const std::shared_ptr<CounterMap>& counters = Record(q.system);
        const BigInteger* counter = counters->Find(q.recordKey());
        // The counter is only raised, never lowered: 7 stays 7 for a target of 5, while 3 becomes
        // 5. The unclipped target is written, since the counters are big integers and not int32.
        if (!counter || *counter < q.target) counters->Set(q.recordKey(), q.target);
    };
    fulfil(query);
}

// ---- recording ----

void UnlockConditionManager::Raise(const std::shared_ptr<CounterMap>& counters, const std::string& key,
                                   const BigInteger& amount) {
    // A missing counter counts as zero: raising by 5 and then by 3 gives 5 and then 8. The sum is
    // formed before Set runs, so the pointer into the map is not read after the map has changed.
    const BigInteger* previous = counters->Find(key);
    counters->Set(key, previous ? *previous + amount : amount);
}

// Starts counting events for a query; live types are ignored. Counters are not reset here, so
// counting goes on from the value in the save. Starting the same condition again is harmless,
// because a key already recorded for the system gets no second subscription.
void UnlockConditionManager::StartRecord(UnlockConditionQuery query) {
    // Every caller names its system; one that does not records under Default, with Default's keys.
    if (query.system.empty()) {
        query.system = kDefaultSystem;
        query.set_recordKey(std::string());
    }
    const std::string system = query.system;
    const std::shared_ptr<CounterMap> counters = Record(system);
    engine::rx::CompositeDisposable& group = disposables.try_emplace(system).first->second;
    const std::string key = query.recordKey();

    // A composite has no counter of its own. Each member is started separately, nested composites
    // included, under the system and key that the member itself carries.
    if (query.type == Type::Composite) {
        for (UnlockConditionQuery& member : query.subqueries) StartRecord(member);
        return;
    }
    if (!IsCountedType(query.type)) return;
    // The evolution counter of a system is one key whatever habitat a condition names, so its one
    // subscription counts the evolutions of every habitat recorded so far (of any, once one
    // condition names none).
    std::shared_ptr<EvolutionTargets> evolutionTargets;
    // This runs before the duplicate check below on purpose. If one condition names habitat A and
    // a later one habitat B, the key is already recorded and no new subscription is made; the
    // existing handler shares this target set and so counts B from then on.
    if (query.type == Type::HabitatEvoCount) {
        std::shared_ptr<EvolutionTargets>& targets = evolutionTargets_[system];
        if (!targets) targets = std::make_shared<EvolutionTargets>();
        if (query.targetId.empty())
            targets->any = true;
        else
            targets->habitatIds.insert(query.targetId);
        evolutionTargets = targets;
    }
    std::set<std::string>& recorded = recordedKeys_[system];
    // Without this check a second condition of the same type would add a second handler for the
    // same key, and one event would raise the counter by 2.
    if (recorded.contains(key)) return;

    // The handler owns the key and a share of the counter map, so both stay valid after this call.
    // It accepts any event type and ignores its content: each event counts as one.
    auto raiseOne = [counters, key](const auto&) { Raise(counters, key, One()); };
    auto powerups = [](PowerupType powerupType) {
        return PowerupRewardManager::Instance()->OnPowerupRewardCollected.AsObservable().Where(
            [powerupType](const PowerupRewardCollectArgs& args) {
                return args.powerupReward && args.powerupReward->powerupType == powerupType;
            });
    };

    switch (query.type) {
        case Type::HabitatEvoCount:
            group.Add(PlyfoldHabitatManager::Instance()->HabitatEvoLevelAsObservable().Subscribe(
                [counters, key, evolutionTargets](const PlyfoldHabitatManager::LevelChange& change) {
                    // Only changes that arrive at level 1 or higher count as an evolution; a
                    // change to 0 does not. The target set is read at each event, which is how
                    // habitats added later take effect.
                    if (change.second >= 1 &&
                        (evolutionTargets->any || evolutionTargets->habitatIds.contains(change.first)))
                        Raise(counters, key, One());
                }));
            break;
        case Type::RewardBoxCount:
            group.Add(powerups(PowerupType::Box).Subscribe(raiseOne));
            break;
        case Type::TreasureShipCount:
            group.Add(powerups(PowerupType::TreasureShip).Subscribe(raiseOne));
            break;
        // Both types are raised by the same PhotoMission pickups, each under its own key.
        case Type::PhotoMissionCount:
        case Type::TimeTokenCount:
            group.Add(powerups(PowerupType::PhotoMission).Subscribe(raiseOne));
            break;
        case Type::TreasureChestCount:
            group.Add(powerups(PowerupType::Crane).Subscribe(raiseOne));
            break;
        case Type::CameraMissionReward:
            group.Add(powerups(PowerupType::CameraMission).Subscribe(raiseOne));
            break;
        case Type::PlyfoldHeartCount: {
            SimulationController* simulation = SimulationController::Instance();
            auto hearts = simulation->GetSimulationEntites<HeartCurrencyGenerator>();
            if (hearts.empty()) {
                // No heart generator before the first paper animal: wait for the next entity. The
                // wait belongs to no system, so stopping the system leaves it.
                engine::Ref<UnlockConditionManager> self(this);
                simulation->simulationEntities.ObserveAdd().First().Subscribe(
                    [self, query](const engine::rx::DictionaryAddEvent<std::string, std::shared_ptr<ISimulationEntity>>& added) {
                        if (UnlockConditionManager* manager = self.get()) manager->OnHabitatAdded(added.key, added.value, query);
                    });
                // Returns before the key is marked as recorded. The later attempt through
                // OnHabitatAdded depends on that: with the key marked, StartRecord would leave at
                // the duplicate check and never subscribe.
                return;
            }
            // Unlike the other types, this counter grows by the collected amount and not by one
            // per event: collecting 5 and then 3 adds 8. Only the first generator found is
            // subscribed to.
            group.Add(hearts.front()->OnCurrencyCollected.Subscribe(
                [counters, key](const HeartCurrencyGenerator::CollectedCurrency& collected) {
                    Raise(counters, key, BigInteger(collected.first));
                }));
            break;
        }
        case Type::RewardedAdCount:
            group.Add(VirtualItemManager::Instance()->OnRewardedVideoCostSubtracted.Subscribe(raiseOne));
            break;
        case Type::ExplorationRewardCollectCount:
            group.Add(PlyfoldExplorationManager::Instance()->OnExplorationRewardCollected.Subscribe(raiseOne));
            break;
        case Type::ExplorationStartCount:
            group.Add(PlyfoldExplorationManager::Instance()->OnExplorationStarted.Subscribe(raiseOne));
            break;
        // A type that IsCountedType accepts but this switch does not handle would end here,
        // without a subscription and without being marked as recorded.
        default:
            return;
    }
    // The key is marked only once a subscription is in place, so every way out above leaves the
    // type free for another attempt.
    recorded.insert(key);
}

void UnlockConditionManager::StopRecord(const UnlockConditionQuery& query) { StopRecord(query.system); }

// Ends all recording of one system and discards its counters; a later StartRecord begins with an
// empty map. The subscriptions go first, because their handlers hold the map themselves and would
// otherwise go on raising counters that are no longer in the save.
void UnlockConditionManager::StopRecord(const std::string& system) {
    if (auto group = disposables.find(system); group != disposables.end()) {
        group->second.Dispose();
        disposables.erase(group);
    }
    // Both sets have to be cleared along with the subscriptions. A key left in recordedKeys_ would
    // make the next StartRecord return early with nothing subscribed, and old evolution targets
    // would let habitats of earlier conditions count again.
    recordedKeys_.erase(system);
    evolutionTargets_.erase(system);
    unlockConditionRecord().records.Remove(system);
}

// Continues a heart recording that found no generator. If the added entity is one, StartRecord
// runs again with the original query, now able to find a generator to subscribe to. The query is
// taken by value so that it can be moved on.
void UnlockConditionManager::OnHabitatAdded(const std::string& key, const std::shared_ptr<ISimulationEntity>& entity,
                                            UnlockConditionQuery query) {
    (void)key;
    // The first entity added is usually a habitat's generator; then this run records no hearts
    // for the query.
    if (std::dynamic_pointer_cast<HeartCurrencyGenerator>(entity)) StartRecord(std::move(query));
}

}  // namespace plyfold
