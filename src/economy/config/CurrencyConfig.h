#pragma once

#include "data/config/DataAsset.h"
#include "data/config/StaticGameConfig.h"
#include "economy/config/CurrencyConfigType.h"

#include <string>

namespace plyfold {

// A currency, or a family of currency keys that share a prefix (cards, tickets).
struct CurrencyConfig : public StaticGameConfig {
    CurrencyConfigType type = CurrencyConfigType::Normal;
    std::string prefix;  // what every key of the family starts with

    template <class V>
    void Fields(V& v) {
        StaticGameConfig::Fields(v);
        v.Field("type", type);
        v.Field("prefix", prefix);
    }
};

using CurrencyConfigAsset = DataAsset<CurrencyConfig>;

}  // namespace plyfold
