#pragma once

#include "foundation/PlyfoldReactiveProperty.h"
#include "foundation/ReactiveJsonTraits.h"

#include <string>

namespace plyfold {

// The saved state of one collectable paint tool.
struct CollectablePaintToolData {
    std::string id;
    PlyfoldReactiveProperty<bool> available{false};

    template <class V>
    void Fields(V& v) {
        v.Field("id", id);
        v.Field("available", available);
    }
};

}  // namespace plyfold
