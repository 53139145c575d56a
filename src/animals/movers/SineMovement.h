#pragma once

#include "engine/scene/Component.h"

#include <glm/vec3.hpp>

namespace plyfold {

// Sways a decoration about where it started: a sine per axis.
class SineMovement : public engine::Component {
public:
    glm::vec3 amount{0.0f};
    glm::vec3 speed{0.0f};
    float offset = 0;
    glm::vec3 initPosition{0.0f};

    template <class V>
    void Fields(V& v) {
        v.Field("amount", amount);
        v.Field("speed", speed);
        v.Field("offset", offset);
    }

protected:
    void Start() override;
    void Update() override;
};

}  // namespace plyfold
