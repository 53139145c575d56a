/*
 * Each frame moves the object to the first pointer in the input manager's list that has not ended,
 * or to the position recorded in Start when there is none.
 */
#include "camera/FollowTouch.h"

#include "engine/input/InputManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace plyfold {

void FollowTouch::Start() { origPos_ = transform().position(); }

void FollowTouch::Update() {
    if (!gameObject()->activeInHierarchy()) return;
    engine::InputManager* input = engine::InputManager::CurrentOrNull();
    if (input) {
        for (const engine::Pointer& p : input->pointers()) {
            if (p.ended()) continue;
            transform().set_position(glm::vec3(p.position, 0.0f));
            return;
        }
    }
    transform().set_position(origPos_);
}

}  // namespace plyfold
