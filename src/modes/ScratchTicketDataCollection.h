#pragma once

#include "data/GameSaveSection.h"
#include "engine/core/OrderedMap.h"
#include "modes/ScratchTicketData.h"

#include <memory>
#include <string>

namespace plyfold {

// Save section of the scratch tickets: configuration id to its state.
struct ScratchTicketDataCollection : GameSaveSection {
    engine::OrderedMap<std::string, std::shared_ptr<ScratchTicketData>> data;

    template <class V>
    void Fields(V& v) {
        v.Field("data", data);
    }
};

}  // namespace plyfold
