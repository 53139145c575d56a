#pragma once

#include "animals/config/PlyfoldAnimalType.h"

#include <string>

namespace plyfold {

// Which paper animals an exploration area admits: None admits every category, an empty group
// every visual group.
struct PlyfoldAnimalFilter {
    PlyfoldAnimalType type = PlyfoldAnimalType::None;
    std::string groupId;

    template <class V>
    void Fields(V& v) {
        v.Field("type", type);
        v.Field("groupId", groupId);
    }
};

}  // namespace plyfold
