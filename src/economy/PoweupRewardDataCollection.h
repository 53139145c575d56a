#pragma once

#include "data/GameSaveSection.h"
#include "economy/Timer.h"
#include "engine/rx/ReactiveDictionary.h"
#include "foundation/ReactiveJsonTraits.h"

#include <memory>
#include <string>

namespace plyfold {

// Save section of the power-up reward slots: power-up id to the slot's timer.
struct PoweupRewardDataCollection : GameSaveSection {
    engine::rx::ReactiveDictionary<std::string, std::shared_ptr<Timer>> timers;

    template <class V>
    void Fields(V& v) {
        v.Field("timers", timers);
    }
};

}  // namespace plyfold
