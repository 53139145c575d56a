#pragma once

#include "data/config/DataAsset.h"
#include "data/config/StaticGameConfig.h"

#include <string>
#include <vector>

namespace plyfold {

// A kind of facility; the record id is the facility's configId.
struct InteractableConfig : public StaticGameConfig {
    std::vector<std::string> plyfold;  // interaction ids of the animal kinds that may use it

    template <class V>
    void Fields(V& v) {
        StaticGameConfig::Fields(v);
        v.Field("plyfold", plyfold);
    }
};

using InteractableConfigAsset = DataAsset<InteractableConfig>;

}  // namespace plyfold
