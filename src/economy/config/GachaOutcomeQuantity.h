#pragma once

#include "economy/BigIntegerWrapper.h"

namespace plyfold {

// One quantity a gacha outcome may come with, drawn by weight.
struct GachaOutcomeQuantity {
    float probability = 0;  // weight
    BigIntegerWrapper quantity;

    template <class V>
    void Fields(V& v) {
        v.Field("probability", probability);
        v.Field("quantity", quantity);
    }
};

}  // namespace plyfold
