/*
 * Declares a switch that picks a local scale from a table by the base's current index.
 */
#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "ui/GraphicSwitch.h"

#include <glm/vec3.hpp>
#include <vector>

namespace plyfold {

// The local scale of a rectangle per state.
class GraphicScaleSwitch : public GraphicSwitch {
public:
    // Has no fallback to the switch's own object: while unset, a switch moves the index but scales
    // nothing.
    engine::Ref<engine::RectTransform> targetTransform;
    // One entry per state, with all three axes replaced together.
    std::vector<glm::vec3> scale;

    int NumOfOptions() override { return static_cast<int>(scale.size()); }
    using GraphicSwitch::Switch;
    void Switch(int idx) override;

    template <class V>
    void Fields(V& v) {
        GraphicSwitch::Fields(v);
        v.Field("targetTransform", targetTransform);
        v.Field("scale", scale);
    }
};

}  // namespace plyfold
