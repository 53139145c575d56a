/*
 * Turns a condition id into a live subscription: the config table gives the record, the condition
 * manager gives its progress stream, and the caller's callback is attached to that stream.
 */
#include "debug/developer/ConditionProgressLog.h"

#include "data/config/GameConfigManager.h"
#include "economy/UnlockConditionManager.h"
#include "engine/core/BigInteger.h"
#include "engine/core/Log.h"

#include <utility>

namespace plyfold::devtools {

engine::rx::Disposable ConditionProgressLog::Follow(const std::string& conditionId,
                                                    std::function<void(const engine::BigInteger&)> onProgress) {
    const UnlockConditionConfig* condition = GameConfigManager::Instance().unlockConditionConfig[conditionId];
    auto progress = UnlockConditionManager::Instance()->UnlockConditionProgressAsObservable(condition, "Default");
    if (!progress) {
        engine::Log::Warning("[Developer] " + conditionId + " has no progress to follow");
        return {};
    }
    // The callback lives on in the subscription, so whatever it captures must stay valid until
    // that ends.
    return progress.Subscribe(std::move(onProgress));
}

}  // namespace plyfold::devtools
