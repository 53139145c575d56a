#pragma once

#include "data/config/PendingTypes.h"

namespace plyfold {

// One quantity a gacha outcome may come with, drawn by weight.
struct GachaOutcomeQuantity {
    float probability = 0;  // weight
    config_pending::BigIntegerWrapper quantity;

    template <class V>
    void Fields(V& v) {
        v.Field("probability", probability);
        v.Field("quantity", quantity);
    }
};

}  // namespace plyfold
