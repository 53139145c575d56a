#pragma once

#include "engine/scene/Component.h"

#include <glm/vec3.hpp>

namespace plyfold {

// Spins a decoration in its own space, by the frame's time (the engine keeps no smoothed one).
class Rotate : public engine::Component {
public:
    float rotateSpeed = 360;
    glm::vec3 rotateEuler{0, 0, 1};

    template <class V>
    void Fields(V& v) {
        v.Field("rotateSpeed", rotateSpeed);
        v.Field("rotateEuler", rotateEuler);
    }

protected:
    void Update() override;
};

}  // namespace plyfold
