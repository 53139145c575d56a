#pragma once

#include "data/GameSaveSection.h"
#include "engine/rx/ReactiveCollection.h"
#include "foundation/ReactiveJsonTraits.h"
#include "foundation/PlyfoldReactiveProperty.h"
#include "world/PlyfoldItemData.h"

#include <cstdint>

namespace plyfold {

// Save section of the material box.
struct MaterialBoxDataCollection : GameSaveSection {
    // 0 until the first upgrade.
    PlyfoldReactiveProperty<int32_t> level{0};
    // The slots in order.
    engine::rx::ReactiveCollection<PlyfoldItemData> items;

    template <class V>
    void Fields(V& v) {
        v.Field("level", level);
        v.Field("items", items);
    }
};

}  // namespace plyfold
