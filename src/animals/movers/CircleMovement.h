#pragma once

#include "engine/scene/Component.h"

#include <glm/vec3.hpp>

namespace plyfold {

// Moves a decoration round a circle that passes through where it started.
class CircleMovement : public engine::Component {
public:
    float radius = 1;
    float speed = 1;  // units per second along the circle
    bool lookAt = true;
    float t = 0;
    glm::vec3 center{0.0f};

    template <class V>
    void Fields(V& v) {
        v.Field("radius", radius);
        v.Field("speed", speed);
        v.Field("lookAt", lookAt);
        v.Field("t", t);
    }

protected:
    void Start() override;
    void Update() override;
};

}  // namespace plyfold
