#pragma once

#include "foundation/PlyfoldReactiveProperty.h"
#include "foundation/ReactiveJsonTraits.h"

#include <cstdint>

namespace plyfold {

// The saved state of one activated event pass.
struct EventMissionData {
    // Position of the current mission in the pass's sorted chain.
    PlyfoldReactiveProperty<int32_t> missionIdx{0};

    template <class V>
    void Fields(V& v) {
        v.Field("missionIdx", missionIdx);
    }
};

}  // namespace plyfold
