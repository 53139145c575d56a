#pragma once

#include "engine/scene/Transform.h"
#include "ui/GraphicSwitch.h"

#include <vector>

namespace plyfold {

// A uniform local scale per state.
class TransformSizeSwitch : public GraphicSwitch {
public:
    // The own transform when unset (taken on every enable).
    engine::Transform* targetTransform = nullptr;
    std::vector<float> sizeFactors;

    int NumOfOptions() override { return static_cast<int>(sizeFactors.size()); }
    using GraphicSwitch::Switch;
    void Switch(int idx) override;
    void OnActivate() override;

    template <class V>
    void Fields(V& v) {
        GraphicSwitch::Fields(v);
        v.Field("sizeFactors", sizeFactors);
    }
};

}  // namespace plyfold
