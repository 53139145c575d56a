/*
 * Keeps two tunable scale limits, 0.8 and 1.2 unless changed, read through static getters on the
 * singleton and offered by name to a field visitor.
 */
#pragma once

#include "foundation/Singleton.h"

namespace plyfold {

// The scale range the decoration control panel offers.
class GameUISettings : public Singleton<GameUISettings> {
public:
    float decoScaleMinValue = 0.8f;
    float decoScaleMaxValue = 1.2f;

    static float DecoScaleMinValue() { return Instance()->decoScaleMinValue; }
    static float DecoScaleMaxValue() { return Instance()->decoScaleMaxValue; }

    template <class V>
    void Fields(V& v) {
        v.Field("decoScaleMinValue", decoScaleMinValue);
        v.Field("decoScaleMaxValue", decoScaleMaxValue);
    }
};

}  // namespace plyfold
