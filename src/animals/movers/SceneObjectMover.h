#pragma once

#include "engine/scene/Component.h"

#include <glm/vec3.hpp>

namespace plyfold {

// The base of the movers that move their own object, turning to face the way they go first.
class SceneObjectMover : public engine::Component {
public:
    float speed = 1;              // units per second
    bool rotation = true;         // turn to face the direction of travel before moving
    float rotationSpeed = 360;    // degrees per second

    template <class V>
    void Fields(V& v) {
        v.Field("speed", speed);
        v.Field("rotation", rotation);
        v.Field("rotationSpeed", rotationSpeed);
    }

protected:
    void Update() override { UpdateAction(); }
    virtual void UpdateAction() = 0;
    // Applies this frame's step v: turns first while the heading is 1 degree or more off, else moves.
    void TurnThenMove(const glm::vec3& v, float deltaTime);
};

}  // namespace plyfold
