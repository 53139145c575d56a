#pragma once

#include "data/config/DataAsset.h"
#include "data/config/StaticGameConfig.h"
#include "foundation/DictionaryStringInt.h"

#include <cstdint>
#include <string>

namespace plyfold {

struct DecoConfig;

// A crafting recipe: the decoration it makes, its time and its materials.
struct RecipeConfig : public StaticGameConfig {
    std::string resultId;           // the DecoConfig id crafted
    int64_t time = 0;               // seconds
    DictionaryStringInt materials;  // material item id to count

    // The decoration record, looked up at every call; none for an unknown id.
    const DecoConfig* result() const;

    template <class V>
    void Fields(V& v) {
        StaticGameConfig::Fields(v);
        v.Field("resultId", resultId);
        v.Field("time", time);
        v.Field("materials", materials);
    }
};

using RecipeConfigAsset = DataAsset<RecipeConfig>;

}  // namespace plyfold
