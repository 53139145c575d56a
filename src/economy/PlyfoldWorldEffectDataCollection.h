#pragma once

#include "data/GameSaveSection.h"
#include "economy/PlyfoldBuff.h"
#include "engine/rx/ReactiveCollection.h"
#include "foundation/ReactiveJsonTraits.h"

#include <memory>

namespace plyfold {

// Save section of the world buffs, in the order added.
struct PlyfoldWorldEffectDataCollection : GameSaveSection {
    engine::rx::ReactiveCollection<std::shared_ptr<PlyfoldBuff>> buffs;

    template <class V>
    void Fields(V& v) {
        v.Field("buffs", buffs);
    }
};

}  // namespace plyfold
