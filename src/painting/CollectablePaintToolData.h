#pragma once

#include "foundation/PlyfoldReactiveProperty.h"
#include "foundation/ReactiveJsonTraits.h"

#include <string>

namespace plyfold {

struct PaintToolConfig;

// The saved state of one collectable paint tool.
struct CollectablePaintToolData {
    std::string id;
    PlyfoldReactiveProperty<bool> available{false};

    // The table record of `id`, looked up on every access so that a table loaded later is seen;
    // none when the table lacks it (the lookup logs its missing-key line).
    const PaintToolConfig* config() const;

    template <class V>
    void Fields(V& v) {
        v.Field("id", id);
        v.Field("available", available);
    }
};

}  // namespace plyfold
