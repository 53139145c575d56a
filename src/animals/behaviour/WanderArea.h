#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <glm/vec3.hpp>

namespace engine {
class Collider;
}

namespace plyfold {

// The volume a scene wanderer keeps to.
class WanderArea : public engine::Component {
public:
    engine::Ref<engine::Collider> areaCollider;

    template <class V>
    void Fields(V& v) {
        v.Field("areaCollider", areaCollider);
    }

    // Inside the collider or on its surface; a point with an infinite x (no point) is never inside.
    bool IsInside(const glm::vec3& p) const;
};

}  // namespace plyfold
