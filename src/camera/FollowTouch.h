#pragma once

#include "engine/scene/Component.h"

#include <glm/vec3.hpp>

namespace plyfold {

// Puts its object at the pointer's screen position (x, y in pixels, z 0) while a finger or the
// primary mouse button is down, and back where it started otherwise.
class FollowTouch : public engine::Component {
public:
    const glm::vec3& origPos() const { return origPos_; }

protected:
    void Start() override;
    void Update() override;

private:
    glm::vec3 origPos_{0.0f};
};

}  // namespace plyfold
