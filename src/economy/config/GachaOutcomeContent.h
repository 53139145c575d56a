#pragma once

#include "data/config/JsonStringObject.h"
#include "economy/config/GachaOutcomeQuantity.h"
#include "economy/config/VirtualItemType.h"

#include <optional>
#include <string>
#include <vector>

namespace plyfold {

// One outcome of a gacha pull: the reward it grants and the quantities it may come with.
struct GachaOutcomeContent {
    std::string id;                                               // the outcome's identity for distinct pulls
    float probability = 0;                                        // weight
    VirtualItemType virtualItemType = VirtualItemType::Currency;  // None draws nothing
    std::string currencyType;  // the reward's metadata string: currency key, paint tool id, gacha id ...
    std::optional<JsonStringObject> parameters;
    bool isFallback = false;
    std::vector<GachaOutcomeQuantity> quantitySettings;
    std::string tag;  // "bonus" marks bonus rewards on the odds page

    template <class V>
    void Fields(V& v) {
        v.Field("id", id);
        v.Field("probability", probability);
        v.Field("virtualItemType", virtualItemType);
        v.Field("currencyType", currencyType);
        v.Field("parameters", parameters);
        v.Field("isFallback", isFallback);
        v.Field("quantitySettings", quantitySettings);
        v.Field("tag", tag);
    }
};

}  // namespace plyfold
