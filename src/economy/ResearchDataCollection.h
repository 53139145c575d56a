#pragma once

#include "data/GameSaveSection.h"
#include "engine/rx/ReactiveDictionary.h"
#include "foundation/ReactiveJsonTraits.h"
#include "foundation/PlyfoldReactiveProperty.h"

#include <cstdint>
#include <string>

namespace plyfold {

// Save section of research.
struct ResearchDataCollection : GameSaveSection {
    PlyfoldReactiveProperty<int32_t> currentTier{0};
    // Research id to its level (absent: 0).
    engine::rx::ReactiveDictionary<std::string, int32_t> researchLevel;

    template <class V>
    void Fields(V& v) {
        v.Field("currentTier", currentTier);
        v.Field("researchLevel", researchLevel);
    }
};

}  // namespace plyfold
