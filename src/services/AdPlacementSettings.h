#pragma once

#include "engine/assets/AssetObject.h"
#include "foundation/DictionaryStringString.h"

#include <string>

namespace plyfold {

// The authored table from advert placement ("offline", "freeGacha", ... and "test") to the
// advertising network's ad unit id. A placement without an id never loads.
class AdPlacementSettings : public engine::AssetObject {
public:
    DictionaryStringString PlacementIdAdUnitIdDict;

    // The ad unit id of the placement; empty when it has none.
    std::string AdUnitIdOf(const std::string& placement) const;

    template <class V>
    void Fields(V& v) {
        AssetObject::Fields(v);
        v.Field("PlacementIdAdUnitIdDict", PlacementIdAdUnitIdDict);
    }
};

}  // namespace plyfold
