#pragma once

#include "data/config/DataAsset.h"
#include "data/config/StaticGameConfig.h"
#include "painting/config/PaintToolType.h"

#include <cstdint>

namespace plyfold {

// A collectable paint tool; for equipment its id is also the AnimalEquipmentConfig id.
struct PaintToolConfig : public StaticGameConfig {
    PaintToolType type = PaintToolType::Sticker;
    bool free = false;  // available from the start
    int32_t index = 0;  // display order

    template <class V>
    void Fields(V& v) {
        StaticGameConfig::Fields(v);
        v.Field("type", type);
        v.Field("free", free);
        v.Field("index", index);
    }
};

using PaintToolConfigAsset = DataAsset<PaintToolConfig>;

}  // namespace plyfold
