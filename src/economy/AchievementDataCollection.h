#pragma once

#include "data/GameSaveSection.h"
#include "engine/core/BigInteger.h"
#include "engine/rx/ReactiveDictionary.h"
#include "foundation/ReactiveJsonTraits.h"

#include <string>

namespace plyfold {

// Save section of the achievements.
struct AchievementDataCollection : GameSaveSection {
    // Achievement id to the levels claimed so far (absent: 0).
    engine::rx::ReactiveDictionary<std::string, engine::BigInteger> level;

    template <class V>
    void Fields(V& v) {
        v.Field("level", level);
    }
};

}  // namespace plyfold
