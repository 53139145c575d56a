#pragma once

#include "engine/scene/Transform.h"
#include "ui/GraphicSwitch.h"

#include <glm/vec3.hpp>
#include <vector>

namespace plyfold {

// A local rotation per state: the axis times the state's angle in degrees.
class TransformRotateSwitch : public GraphicSwitch {
public:
    // The own transform when unset (taken on every enable).
    engine::Transform* targetTransform = nullptr;
    std::vector<float> rotateValues;
    glm::vec3 rotateAxis{0, 0, 1};

    int NumOfOptions() override { return static_cast<int>(rotateValues.size()); }
    using GraphicSwitch::Switch;
    void Switch(int idx) override;
    void OnActivate() override;

    template <class V>
    void Fields(V& v) {
        GraphicSwitch::Fields(v);
        v.Field("rotateValues", rotateValues);
        v.Field("rotateAxis", rotateAxis);
    }
};

}  // namespace plyfold
