/*
 * Adds the held keys up into one velocity and passes the frame's step to TurnThenMove, which
 * spends the frame on either turning or moving.
 */
#include "animals/movers/PlyfoldKeyboardMover.h"

#include "engine/core/Time.h"
#include "engine/input/InputManager.h"

namespace plyfold {

void PlyfoldKeyboardMover::UpdateAction() {
    engine::InputManager* input = engine::InputManager::CurrentOrNull();
    if (!input) return;
    glm::vec3 v(0.0f);
    // The sum is not normalised: W and D at speed 2 give (2, 0, 2), about 2.83 units per second.
    if (input->KeyHeld(engine::Key::W)) v.z += speed;
    if (input->KeyHeld(engine::Key::S)) v.z -= speed;
    if (input->KeyHeld(engine::Key::A)) v.x -= speed;
    if (input->KeyHeld(engine::Key::D)) v.x += speed;
    if (input->KeyHeld(engine::Key::Q)) v.y += speed;
    if (input->KeyHeld(engine::Key::E)) v.y -= speed;
    // Opposite keys cancel to exactly zero, and the frame then ends without a turn or a move.
    if (v == glm::vec3(0.0f)) return;
    const float dt = static_cast<float>(engine::Time::deltaTime());
    TurnThenMove(v * dt, dt);
}

}  // namespace plyfold
