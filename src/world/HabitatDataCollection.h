#pragma once

#include "data/GameSaveSection.h"
#include "engine/rx/ReactiveDictionary.h"
#include "foundation/ReactiveJsonTraits.h"
#include "world/HabitatCurrencyGeneratorData.h"

#include <memory>
#include <string>

namespace plyfold {

// Save section of the owned habitats, by configuration id in unlock order.
struct HabitatDataCollection : GameSaveSection {
    engine::rx::ReactiveDictionary<std::string, std::shared_ptr<HabitatCurrencyGeneratorData>> habitats;

    template <class V>
    void Fields(V& v) {
        v.Field("habitats", habitats);
    }
};

}  // namespace plyfold
