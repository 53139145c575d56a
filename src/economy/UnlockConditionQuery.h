#pragma once

#include "economy/config/UnlockConditionOperation.h"
#include "economy/config/UnlockConditionType.h"
#include "engine/core/BigInteger.h"

#include <string>
#include <vector>

namespace plyfold {

struct UnlockConditionConfig;

// The run-time form of an unlock condition: a record (or an ad-hoc condition) bound to the record
// system whose counters it reads and writes. Built fresh for every check.
class UnlockConditionQuery {
public:
    // The record's id; empty for an ad-hoc query.
    std::string id;
    std::string system;
    UnlockConditionType type = UnlockConditionType::HabitatLevel;
    engine::BigInteger target;
    engine::BigInteger subTarget;
    std::string targetId;
    // The members of a composite, built for the same system; empty otherwise.
    std::vector<UnlockConditionQuery> subqueries;
    bool free = false;
    UnlockConditionOperation operation = UnlockConditionOperation::GreaterOrEqual;

    // Every field empty or 0; callers fill type, targetId, target and system themselves.
    UnlockConditionQuery() = default;
    // The query of a record for a system; none builds an empty query for the system. Composite
    // operations become GreaterOrEqual over the count of members that hold.
    UnlockConditionQuery(const UnlockConditionConfig* config, std::string system_);

    // The key of the query's counter, system + "_" + the type's name; computed on the first read
    // when none was set.
    const std::string& recordKey();
    void set_recordKey(std::string key) { recordKey_ = std::move(key); }

private:
    std::string recordKey_;
};

}  // namespace plyfold
