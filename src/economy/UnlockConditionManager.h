#pragma once

#include "economy/config/UnlockConditionConfig.h"
#include "foundation/Singleton.h"

#include <string>

namespace plyfold {

// The unlock-condition engine, as far as the roster's unlock checks ask it.
// Stub (no condition is met yet): the full version adds the condition checks by type, the event
// counters, progress streams and descriptions.
class UnlockConditionManager : public Singleton<UnlockConditionManager> {
public:
    // No record gives unlockIfNull.
    bool CheckUnlockCondition(const UnlockConditionConfig* config, const std::string& system, bool unlockIfNull) {
        (void)system;
        return config ? false : unlockIfNull;
    }
};

}  // namespace plyfold
