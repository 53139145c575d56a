#pragma once

#include "foundation/PlyfoldReactiveProperty.h"
#include "foundation/ReactiveJsonTraits.h"

#include <cstdint>

namespace plyfold {

// The saved position of one quest chain.
struct QuestData {
    // Index of the active quest within its group's list.
    PlyfoldReactiveProperty<int32_t> questIdx{0};

    template <class V>
    void Fields(V& v) {
        v.Field("questIdx", questIdx);
    }
};

}  // namespace plyfold
