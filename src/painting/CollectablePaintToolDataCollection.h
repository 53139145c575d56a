#pragma once

#include "data/GameSaveSection.h"
#include "engine/rx/ReactiveDictionary.h"
#include "foundation/ReactiveJsonTraits.h"
#include "painting/CollectablePaintToolData.h"

#include <memory>
#include <string>

namespace plyfold {

// Save section of the collectable paint tools: tool id to its state.
struct CollectablePaintToolDataCollection : GameSaveSection {
    engine::rx::ReactiveDictionary<std::string, std::shared_ptr<CollectablePaintToolData>> collectablePaintToolData;

    template <class V>
    void Fields(V& v) {
        v.Field("collectablePaintToolData", collectablePaintToolData);
    }
};

}  // namespace plyfold
