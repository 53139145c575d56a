#pragma once

#include "engine/core/Event.h"
#include "ui/GraphicSwitch.h"

namespace plyfold {

// Maps an index 0..maxStep (inclusive) onto minValue..maxValue and raises the value.
class ValueSwitch : public GraphicSwitch {
public:
    int maxStep = 100;
    float minValue = 0;
    float maxValue = 1;
    // The last value raised.
    float currentValue = 0;
    engine::Event<float> onValueChanged;

    bool ShowSwitchControl() const override { return false; }
    int NumOfOptions() override { return maxStep; }
    using GraphicSwitch::Switch;
    // Its own index rule: an index above maxStep is stored as maxStep, not as 0.
    void Switch(int idx) override;

    template <class V>
    void Fields(V& v) {
        GraphicSwitch::Fields(v);
        v.Field("maxStep", maxStep);
        v.Field("minValue", minValue);
        v.Field("maxValue", maxValue);
    }
};

}  // namespace plyfold
