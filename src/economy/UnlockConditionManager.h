#pragma once

#include "economy/BigIntegerWrapper.h"
#include "economy/UnlockConditionQuery.h"
#include "economy/UnlockConditionRecordCollection.h"
#include "economy/config/UnlockConditionType.h"
#include "engine/core/BigInteger.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Observable.h"
#include "engine/rx/ReactiveDictionary.h"
#include "engine/rx/Unit.h"
#include "foundation/Singleton.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace plyfold {

struct UnlockConditionConfig;
class ISimulationEntity;

// Evaluates and observes the unlock conditions that gate nearly every feature, and keeps the saved
// event counters of the counted condition types.
//
// Three questions about any condition: its progress, whether it holds, and when its progress
// moves; on top of them a notification when a condition comes to hold, a one-shot notification
// that records counters meanwhile, the unlock text of habitat-level conditions and a developer
// fulfilment. Where an operation takes a record system, an empty one means "Default".
//
// Counters live in the save section unlockConditionRecord, one map per record system, under the
// query's record key (system + "_" + type name). A feature starts the recording of a condition
// under its own system and stops it by system. Every counter key of a system is fed by one
// subscription at most, however many conditions record it: a second recording of the same key
// adds nothing, so that no event is counted twice (a second evolution condition in a system only
// widens the habitats that its one counter counts).
//
// The manager keeps no state of its own besides the recordings; every check builds a fresh query.
// Main thread only.
class UnlockConditionManager : public Singleton<UnlockConditionManager> {
public:
    using CounterMap = engine::rx::ReactiveDictionary<std::string, engine::BigInteger>;

    // The subscriptions of the running recordings, by record system.
    std::map<std::string, engine::rx::CompositeDisposable> disposables;

    // The save section of the current save record, read through the save manager every time.
    static UnlockConditionRecordCollection& unlockConditionRecord();

    // The counter key of a type in a system: system + "_" + the type's name (a value outside the
    // enumeration by its decimal digits).
    static std::string GetRecordKey(const std::string& system, UnlockConditionType type);

    // Checks. An empty id, or an id the table lacks (logged), answers unlockIfNull.
    bool CheckUnlockCondition(const std::string& unlockConditionConfigId, const std::string& system, bool unlockIfNull);
    bool CheckUnlockCondition(const UnlockConditionConfig* config, const std::string& system, bool unlockIfNull);
    // An ad-hoc condition: progress of the type on the target id at least the target.
    bool CheckUnlockCondition(UnlockConditionType type, const std::string& targetId, const BigIntegerWrapper& target,
                              const std::string& system);
    bool CheckUnlockCondition(UnlockConditionQuery& query);

    engine::BigInteger GetUnlockConditionProgress(UnlockConditionQuery& query);
    // The query is built for the system as given.
    engine::BigInteger GetUnlockConditionProgress(const UnlockConditionConfig* config, const std::string& system);

    // The counter map of the query's system, created empty in the save section when missing.
    CounterMap& GetRecord(const UnlockConditionQuery& query);

    // The progress stream of a condition; none (an empty Observable) for the types whose progress
    // nothing publishes.
    engine::rx::Observable<engine::BigInteger> UnlockConditionProgressAsObservable(const UnlockConditionConfig* config,
                                                                                 const std::string& system);
    engine::rx::Observable<engine::BigInteger> UnlockConditionProgressAsObservable(UnlockConditionQuery query);

    // The id, each time the condition holds after its progress moved. With checkunlock, a condition
    // that holds already gives a stream that emits the id once and completes. Never none: a
    // condition without a progress stream gives a stream that never emits.
    engine::rx::Observable<std::string> ConditionUnlockAsObservable(const std::string& configId, bool checkunlock);
    // One value once the condition holds, recording its counters under the system `recordKey`
    // meanwhile (the recording stops when it holds).
    engine::rx::Observable<engine::rx::Unit> ConditionUnlockRecordAsObservable(const std::string& unlockConditionId,
                                                                               const std::string& recordKey);

    // The unlock text: none without a record, the id for every type but HabitatLevel.
    std::optional<std::string> GetUnlockConditionDesc(const std::string& unlockConditionId);

    // Developer tool: changes the game state until the condition holds, where the type allows it.
    void DebugUnlockCondition(const UnlockConditionConfig* config, const std::string& system);

    // Starts counting the events of the query's type (of every member of a composite) into its
    // system's counters; a key already recorded in the system is left as it is.
    void StartRecord(UnlockConditionQuery query);
    // Ends every recording of the system and removes its counters.
    void StopRecord(const UnlockConditionQuery& query);
    void StopRecord(const std::string& system);

    // The wait for the heart generator: records again once the entity added is the heart generator.
    void OnHabitatAdded(const std::string& key, const std::shared_ptr<ISimulationEntity>& entity,
                        UnlockConditionQuery query);

    // True for the eleven types whose progress is a saved counter.
    static bool IsCountedType(UnlockConditionType type);

private:
    // The evaluation reads only the save and the owners, never the manager, so that streams may
    // run it after the manager is gone.
    static bool Check(UnlockConditionQuery& query);
    static bool CheckById(const std::string& unlockConditionConfigId, const std::string& system, bool unlockIfNull);
    static engine::BigInteger Progress(UnlockConditionQuery& query);
    static const std::shared_ptr<CounterMap>& Record(const std::string& system);
    static const std::string& SystemOrDefault(const std::string& system);
    static void Raise(const std::shared_ptr<CounterMap>& counters, const std::string& key, const engine::BigInteger& amount);

    // The habitats whose evolutions a system's evolution counter counts.
    struct EvolutionTargets {
        bool any = false;
        std::set<std::string> habitatIds;
    };

    // The counter keys fed by a subscription, by record system.
    std::map<std::string, std::set<std::string>> recordedKeys_;
    std::map<std::string, std::shared_ptr<EvolutionTargets>> evolutionTargets_;
};

}  // namespace plyfold
