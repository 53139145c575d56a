/*
 * Moves the object directly from the held keys, one step per key. It does not go through
 * TurnThenMove, so the object keeps its rotation and the inherited turning settings have no effect
 * here.
 */
#include "animals/movers/CameraMover.h"

#include "engine/core/Time.h"
#include "engine/input/InputManager.h"
#include "foundation/TransformUtil.h"

namespace plyfold {

void CameraMover::UpdateAction() {
    engine::InputManager* input = engine::InputManager::CurrentOrNull();
    if (!input) return;
    // At speed 3 and a frame of 0.02 s a step is 0.06 units; W and D together apply it on both
    // axes, about 0.085 in all, while W and S cancel out.
    const float step = speed * static_cast<float>(engine::Time::deltaTime());
    engine::Transform& t = transform();
    if (input->KeyHeld(engine::Key::W)) TransformUtil::IncrementPositionZ(t, step);
    if (input->KeyHeld(engine::Key::S)) TransformUtil::IncrementPositionZ(t, -step);
    if (input->KeyHeld(engine::Key::A)) TransformUtil::IncrementPositionX(t, -step);
    if (input->KeyHeld(engine::Key::D)) TransformUtil::IncrementPositionX(t, step);
    if (input->KeyHeld(engine::Key::Q)) TransformUtil::IncrementPositionY(t, step);
    if (input->KeyHeld(engine::Key::E)) TransformUtil::IncrementPositionY(t, -step);
}

}  // namespace plyfold
