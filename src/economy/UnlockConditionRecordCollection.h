#pragma once

#include "data/GameSaveSection.h"
#include "engine/core/BigInteger.h"
#include "engine/core/OrderedMap.h"
#include "engine/rx/ReactiveDictionary.h"
#include "foundation/ReactiveJsonTraits.h"

#include <memory>
#include <string>

namespace plyfold {

// Save section of the unlock-condition counters: record system to its counters by key.
struct UnlockConditionRecordCollection : GameSaveSection {
    engine::OrderedMap<std::string, std::shared_ptr<engine::rx::ReactiveDictionary<std::string, engine::BigInteger>>> records;

    template <class V>
    void Fields(V& v) {
        v.Field("records", records);
    }
};

}  // namespace plyfold
