#include "painting/PlyfoldParticlePowderMover.h"

#include "engine/input/InputManager.h"
#include "engine/physics/PlaneRaycast.h"
#include "engine/scene/Transform.h"

namespace plyfold {

glm::vec3 PlyfoldParticlePowderMover::EmitterPosition(const engine::Camera& camera, const engine::Plane& plane,
                                                      glm::vec2 screen) {
    const engine::Ray ray = camera.ScreenPointToRay(glm::vec3(screen, 0.0f));
    float enter = 0.0f;
    engine::PlaneRaycast(plane, ray, enter);
    // The ray starts on the near plane, so its own point at the crossing lies on the emitter's
    // plane; taking the distance as a depth from the camera would hold the emitter a near-plane's
    // distance above it.
    return ray.GetPoint(enter);
}

void PlyfoldParticlePowderMover::Start() {
    cam = engine::Camera::main();
    plane = engine::Plane(glm::vec3(0, 1, 0), glm::vec3(0, height, 0));
}

void PlyfoldParticlePowderMover::Update() {
    engine::InputManager* input = engine::InputManager::CurrentOrNull();
    if (!cam || !input) return;
    transform().set_position(EmitterPosition(*cam, plane, input->mousePosition()));
}

}  // namespace plyfold
