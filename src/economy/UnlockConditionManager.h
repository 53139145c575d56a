#pragma once

#include "data/config/GameConfigManager.h"
#include "economy/UnlockConditionQuery.h"
#include "economy/config/UnlockConditionConfig.h"
#include "engine/core/BigInteger.h"
#include "engine/rx/Factories.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Unit.h"
#include "foundation/BrindleReactive.h"
#include "foundation/Singleton.h"

#include <string>

namespace plyfold {

// The unlock-condition engine, as far as the roster's unlock checks and the progression features ask it.
// Stub (only free conditions hold, nothing is counted or streamed): the full version adds the condition
// checks by type, the event counters, progress streams and descriptions.
class UnlockConditionManager : public Singleton<UnlockConditionManager> {
public:
    // No record gives unlockIfNull.
    bool CheckUnlockCondition(const UnlockConditionConfig* config, const std::string& system, bool unlockIfNull) {
        (void)system;
        return config ? config->free : unlockIfNull;
    }
    bool CheckUnlockCondition(UnlockConditionQuery& query) { return query.free; }

    engine::BigInteger GetUnlockConditionProgress(UnlockConditionQuery& query) {
        return query.free ? query.target : engine::BigInteger();
    }
    engine::BigInteger GetUnlockConditionProgress(const UnlockConditionConfig* config, const std::string& system) {
        UnlockConditionQuery query(config, system);
        return GetUnlockConditionProgress(query);
    }

    // None: nothing publishes progress yet.
    engine::rx::Observable<engine::BigInteger> UnlockConditionProgressAsObservable(const UnlockConditionConfig*,
                                                                                 const std::string&) {
        return {};
    }
    engine::rx::Observable<engine::BigInteger> UnlockConditionProgressAsObservable(UnlockConditionQuery) { return {}; }

    // One value at once when the condition holds (an empty id holds); otherwise never.
    engine::rx::Observable<engine::rx::Unit> ConditionUnlockRecordAsObservable(const std::string& unlockConditionId,
                                                                               const std::string& recordKey) {
        (void)recordKey;
        const UnlockConditionConfig* config =
            unlockConditionId.empty() ? nullptr : GameConfigManager::Instance().unlockConditionConfig[unlockConditionId];
        if (CheckUnlockCondition(config, std::string(), true)) return BrindleReactive::Observable::Once();
        return engine::rx::Never<engine::rx::Unit>();
    }

    void StartRecord(UnlockConditionQuery) {}
    void StopRecord(const std::string&) {}
};

}  // namespace plyfold
