#pragma once

#include "engine/core/OrderedMap.h"
#include "foundation/PlyfoldReactiveProperty.h"
#include "foundation/ReactiveJsonTraits.h"
#include "modes/ActiveDecoData.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace plyfold {

// The saved record of one owned decoration.
struct PlyfoldDecoData {
    // Copies owned; 1 when the record is created.
    PlyfoldReactiveProperty<int32_t> count{1};
    // Render ids of the copies that have a placement record, in the order they got one.
    std::vector<std::string> renderIds;
    std::string configId;
    // Render id to the copy's placement.
    engine::OrderedMap<std::string, std::shared_ptr<ActiveDecoData>> savedDecos;

    template <class V>
    void Fields(V& v) {
        v.Field("count", count);
        v.Field("renderIds", renderIds);
        v.Field("configId", configId);
        v.Field("savedDecos", savedDecos);
    }
};

}  // namespace plyfold
