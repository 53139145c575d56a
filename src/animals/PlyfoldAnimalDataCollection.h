#pragma once

#include "animals/PlyfoldAnimalData.h"
#include "animals/PlyfoldAnimalInstanceData.h"
#include "data/GameSaveSection.h"
#include "engine/core/OrderedMap.h"
#include "engine/rx/ReactiveDictionary.h"
#include "foundation/ReactiveJsonTraits.h"

#include <memory>
#include <string>

namespace plyfold {

// Save section of the animal roster.
struct PlyfoldAnimalDataCollection : GameSaveSection {
    // Configuration id to the owned kind.
    engine::rx::ReactiveDictionary<std::string, std::shared_ptr<PlyfoldAnimalData>> plyfoldAnimals;
    // Render id to the instance.
    engine::OrderedMap<std::string, std::shared_ptr<PlyfoldAnimalInstanceData>> plyfoldAnimalInstanceData;

    template <class V>
    void Fields(V& v) {
        v.Field("plyfoldAnimals", plyfoldAnimals);
        v.Field("plyfoldAnimalInstanceData", plyfoldAnimalInstanceData);
    }
};

}  // namespace plyfold
