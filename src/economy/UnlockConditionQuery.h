#pragma once

#include "economy/config/UnlockConditionConfig.h"
#include "economy/config/UnlockConditionOperation.h"
#include "economy/config/UnlockConditionType.h"
#include "engine/core/BigInteger.h"

#include <string>
#include <utility>
#include <vector>

namespace plyfold {

// The run-time form of an unlock condition, bound to the record system whose counters it reads.
// Stub (no members of composites, no record keys): the full version builds composites and the
// counter key of the query.
class UnlockConditionQuery {
public:
    std::string id;
    std::string system;
    UnlockConditionType type = UnlockConditionType::HabitatLevel;
    engine::BigInteger target;
    engine::BigInteger subTarget;
    std::string targetId;
    std::vector<UnlockConditionQuery> subqueries;
    bool free = false;
    UnlockConditionOperation operation = UnlockConditionOperation::GreaterOrEqual;

    UnlockConditionQuery() = default;
    UnlockConditionQuery(const UnlockConditionConfig* config, std::string system_) : system(std::move(system_)) {
        if (!config) return;
        id = config->id;
        type = config->type;
        target = config->target.Value();
        subTarget = config->subTarget.Value();
        targetId = config->targetId;
        free = config->free;
        operation = config->operation;
    }
};

}  // namespace plyfold
