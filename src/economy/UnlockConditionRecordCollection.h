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
    // The names of record systems; only Default is used as a system by itself ("Quest" is followed
    // by the quest group).
    struct UnlockConditionRecordKeys {
        static inline const std::string Default = "Default";
        static inline const std::string Quest = "Quest";
        static inline const std::string Shop = "Shop";
    };

    engine::OrderedMap<std::string, std::shared_ptr<engine::rx::ReactiveDictionary<std::string, engine::BigInteger>>> records;

    template <class V>
    void Fields(V& v) {
        v.Field("records", records);
    }
};

}  // namespace plyfold
