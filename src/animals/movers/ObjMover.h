#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <glm/vec3.hpp>

namespace engine {
class GameObject;
}

namespace plyfold {

// Moves an object round a circle about where it started, at m_speed radians per second.
class ObjMover : public engine::Component {
public:
    engine::Ref<engine::GameObject> m_obj;
    float m_radius = 0;
    float m_speed = 0;   // radians per second
    float m_phase0 = 0;  // radians
    glm::vec3 m_origin{0.0f};
    float m_angle = 0;

    template <class V>
    void Fields(V& v) {
        v.Field("m_obj", m_obj);
        v.Field("m_radius", m_radius);
        v.Field("m_speed", m_speed);
        v.Field("m_phase0", m_phase0);
    }

protected:
    void Start() override;
    void Update() override;
};

}  // namespace plyfold
