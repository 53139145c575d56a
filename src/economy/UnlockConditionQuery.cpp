#include "economy/UnlockConditionQuery.h"

#include "data/config/GameConfigManager.h"
#include "economy/UnlockConditionManager.h"
#include "economy/config/UnlockConditionConfig.h"

namespace plyfold {

UnlockConditionQuery::UnlockConditionQuery(const UnlockConditionConfig* config, std::string system_)
    : system(std::move(system_)) {
    if (config) {
        id = config->id;
        type = config->type;
        target = config->target.Value();
        targetId = config->targetId;
        subTarget = config->subTarget.Value();
        operation = config->operation;

        if (!config->compositeIds.empty()) {
            auto& table = GameConfigManager::Instance().unlockConditionConfig;
            subqueries.reserve(config->compositeIds.size());
            // A member id the table lacks is logged by the table and built from no record: a
            // HabitatLevel query of no habitat with target 0, which holds (as a missing condition
            // does everywhere else).
            for (const std::string& memberId : config->compositeIds) subqueries.emplace_back(table[memberId], system);
            if (operation == UnlockConditionOperation::CompositeAny) {
                operation = UnlockConditionOperation::GreaterOrEqual;
            } else if (operation == UnlockConditionOperation::CompositeAll) {
                operation = UnlockConditionOperation::GreaterOrEqual;
                target = engine::BigInteger(static_cast<long>(subqueries.size()));
            }
        }
        free = config->free;
    }
    // The record key (system + "_" + type name) is made on its first read: most checks never
    // read it.
}

const std::string& UnlockConditionQuery::recordKey() {
    if (recordKey_.empty()) recordKey_ = UnlockConditionManager::GetRecordKey(system, type);
    return recordKey_;
}

}  // namespace plyfold
