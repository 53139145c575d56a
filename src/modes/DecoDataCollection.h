#pragma once

#include "data/GameSaveSection.h"
#include "engine/rx/ReactiveDictionary.h"
#include "foundation/ReactiveJsonTraits.h"
#include "modes/PlyfoldDecoData.h"

#include <memory>
#include <string>

namespace plyfold {

// Save section of the owned decorations: decoration id to its record.
struct DecoDataCollection : GameSaveSection {
    engine::rx::ReactiveDictionary<std::string, std::shared_ptr<PlyfoldDecoData>> plyfoldDecos;

    template <class V>
    void Fields(V& v) {
        v.Field("plyfoldDecos", plyfoldDecos);
    }
};

}  // namespace plyfold
