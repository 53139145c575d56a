/*
 * Picks the destination that DestinationMover walks to. While the left button is held, each frame
 * casts a ray from the main camera through the pointer and takes the hit point, so dragging steers
 * the walk. After release the last point stays in force until the base class arrives there and
 * clears it.
 */
#include "animals/movers/PlyfoldPointAndClickMover.h"

#include "engine/Engine.h"
#include "engine/input/InputManager.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"

namespace plyfold {

void PlyfoldPointAndClickMover::GetDestination() {
    engine::InputManager* input = engine::InputManager::CurrentOrNull();
    engine::Camera* camera = engine::Camera::main();
    // Leaving here does not stop the object: an earlier destination is kept and the walk goes on.
    if (!input || !camera || !input->MouseButtonHeld(engine::MouseButton::Left)) return;
    const glm::vec2 pointer = input->mousePosition();
    const engine::Ray ray = camera->ScreenPointToRay({pointer.x, pointer.y, camera->farClipPlane()});
    engine::RaycastHit hit;
    // Empty space under the pointer leaves the destination as it was.
    if (engine::Engine::Current().physics().Raycast(ray, hit, camera->farClipPlane(), engine::PhysicsWorld::kAllLayers,
                                                    engine::QueryTriggerInteraction::Collide))
        destination = hit.point;
}

}  // namespace plyfold
