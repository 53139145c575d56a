/*
 * Declares a switch that pairs each index with an authored size. The length of that list is the
 * number of states, so an empty list leaves the target's size as it is.
 */
#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "ui/GraphicSwitch.h"

#include <glm/vec2.hpp>
#include <vector>

namespace plyfold {

// The size delta of a rectangle per state.
class GraphicSizeSwitch : public GraphicSwitch {
public:
    engine::Ref<engine::RectTransform> targetTransform;
    std::vector<glm::vec2> sizes;

    int NumOfOptions() override { return static_cast<int>(sizes.size()); }
    using GraphicSwitch::Switch;
    void Switch(int idx) override;

    template <class V>
    void Fields(V& v) {
        GraphicSwitch::Fields(v);
        v.Field("targetTransform", targetTransform);
        v.Field("sizes", sizes);
    }
};

}  // namespace plyfold
