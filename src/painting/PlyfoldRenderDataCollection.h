#pragma once

#include "data/GameSaveSection.h"
#include "engine/rx/ReactiveDictionary.h"
#include "foundation/ReactiveJsonTraits.h"
#include "painting/PlyfoldRenderData.h"

#include <memory>
#include <string>

namespace plyfold {

// Save section of the appearance records: render id to its record.
struct PlyfoldRenderDataCollection : GameSaveSection {
    engine::rx::ReactiveDictionary<std::string, std::shared_ptr<PlyfoldRenderData>> renderData;

    template <class V>
    void Fields(V& v) {
        v.Field("renderData", renderData);
    }
};

}  // namespace plyfold
