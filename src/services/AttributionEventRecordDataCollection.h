#pragma once

#include "data/GameSaveSection.h"
#include "engine/core/OrderedMap.h"

#include <cstdint>
#include <string>

namespace plyfold {

// Save section of the attribution events: event key to the times it was sent.
struct AttributionEventRecordDataCollection : GameSaveSection {
    engine::OrderedMap<std::string, int32_t> records;

    template <class V>
    void Fields(V& v) {
        v.Field("records", records);
    }
};

}  // namespace plyfold
