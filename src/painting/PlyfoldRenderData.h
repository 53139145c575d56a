#pragma once

#include "engine/core/OrderedMap.h"
#include "foundation/PlyfoldReactiveProperty.h"
#include "foundation/ReactiveJsonTraits.h"

#include <cstdint>
#include <memory>
#include <string>

namespace plyfold {

// The saved appearance of one animal instance or placed decoration copy, keyed by its render id.
// Texts that are not set are empty.
struct PlyfoldRenderData {
    std::string id;
    // Set once the instance has been painted; the first part of its paint file names.
    std::string paintableId;
    std::string frontPaperPatternId;
    std::string backPaperPatternId;
    // Shading variant, 0 or 1.
    int32_t occIndex = 0;
    bool specialPaintEnabled = false;
    // The instance is shown in the world.
    PlyfoldReactiveProperty<bool> active{true};
    std::string name;
    // Marker name on the model to the equipment worn there.
    engine::OrderedMap<std::string, std::string> equipmentDict;

    // A deep copy with a reactive `active` of its own: changes to the copy never reach this record.
    std::shared_ptr<PlyfoldRenderData> Copy() const { return std::make_shared<PlyfoldRenderData>(*this); }

    template <class V>
    void Fields(V& v) {
        v.Field("id", id);
        v.Field("paintableId", paintableId);
        v.Field("frontPaperPatternId", frontPaperPatternId);
        v.Field("backPaperPatternId", backPaperPatternId);
        v.Field("occIndex", occIndex);
        v.Field("specialPaintEnabled", specialPaintEnabled);
        v.Field("active", active);
        v.Field("name", name);
        v.Field("equipmentDict", equipmentDict);
    }
};

}  // namespace plyfold
