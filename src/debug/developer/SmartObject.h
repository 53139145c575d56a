#pragma once

#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/SceneReferences.h"
#include "engine/scene/Component.h"

#include <glm/vec3.hpp>

namespace engine {
class Transform;
}

namespace plyfold::devtools::WorldBuilding {

// Keeps its children on a ring for level builders: every frame the children stand `distance`
// away at equal angles, the first along the object's forward vector, each facing outward and
// set down on the ground below its box collider (tilted to the ground's slope).
class SmartObject : public engine::Component {
public:
    float distance = 10.0f;
    // Degrees about the object's up vector added to every child's facing.
    float rotationOffset = 0.0f;
    // What the authoring tool places as a new child; the ring itself never reads it.
    engine::AssetRef<engine::ObjectTemplate> template_;

    template <class V>
    void Fields(V& v) {
        v.Field("distance", distance);
        v.Field("rotationOffset", rotationOffset);
        v.Field("template", template_);
    }

    struct Grounding {
        glm::vec3 normal{0.0f, 1.0f, 0.0f};
        glm::vec3 center{0.0f};
    };
    // Where the child rests: a ray straight down from each bottom corner of its box collider
    // (raised by 100) that hits something pulls the centre and the normal halfway towards the hit,
    // so a later hit weighs more. Without a box collider the child stays where it is, upright. The
    // child's own colliders are off while the rays are cast so they never hit the child itself.
    static Grounding Ground(engine::Transform& child);

    // One pass of the ring arrangement (what every frame does).
    void Arrange();

protected:
    void Update() override { Arrange(); }
};

}  // namespace plyfold::devtools::WorldBuilding
