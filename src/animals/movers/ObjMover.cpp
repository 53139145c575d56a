#include "animals/movers/ObjMover.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <cmath>

namespace plyfold {

void ObjMover::Start() {
    if (engine::GameObject* obj = m_obj.get()) m_origin = obj->transform().position();
    m_angle = m_phase0;
}

void ObjMover::Update() {
    engine::GameObject* obj = m_obj.get();
    if (!obj) return;
    obj->transform().set_position(m_origin + glm::vec3(m_radius * std::cos(m_angle), 0, m_radius * std::sin(m_angle)));
    // By the frame's time: a fixed step per frame would make the speed follow the frame rate.
    m_angle += m_speed * static_cast<float>(engine::Time::deltaTime());
}

}  // namespace plyfold
