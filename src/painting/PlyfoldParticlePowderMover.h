#pragma once

#include "engine/core/Ray.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace plyfold {

// Keeps a powder tool's particle emitter under the pointer, on a level plane above the model, so
// that the particles fall where the player points.
class PlyfoldParticlePowderMover : public engine::Component {
public:
    engine::Ref<engine::Camera> cam;
    engine::Plane plane;
    // World height of the emitter's plane.
    float height = 2.0f;

    // Where the emitter goes for a pointer at `screen`: where the camera's ray through it crosses
    // the plane (the ray's start for a ray parallel to the plane).
    static glm::vec3 EmitterPosition(const engine::Camera& camera, const engine::Plane& plane, glm::vec2 screen);

protected:
    void Start() override;
    void Update() override;
};

}  // namespace plyfold
