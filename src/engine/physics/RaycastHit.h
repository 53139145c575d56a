#pragma once

#include <glm/glm.hpp>

namespace engine {

class Collider;
class GameObject;
class Transform;

// What a ray or sweep struck. The collider pointer is good for the frame the query ran in.
struct RaycastHit {
    // Where the ray met the surface, in world space.
    glm::vec3 point{0.0f};
    // Unit surface normal at the hit, facing the side the ray came from.
    glm::vec3 normal{0.0f};
    // From the ray's origin to the point, in world units.
    float distance = 0.0f;
    Collider* collider = nullptr;
    // For a (non-convex) mesh collider: the struck triangle, counted over every triangle run of
    // the mesh in order (Mesh::triangles() / 3), the point's weights on its three corners, and the
    // texture coordinates of channels 0 and 1 interpolated by those weights. -1 and zeros for
    // every other shape, and zeros for a channel the mesh lacks.
    int triangleIndex = -1;
    glm::vec3 barycentricCoordinate{0.0f};
    glm::vec2 textureCoord{0.0f};
    glm::vec2 textureCoord2{0.0f};

    // The collider's object and transform; nullptr for an empty hit.
    GameObject* gameObject() const;
    Transform* transform() const;
};

}  // namespace engine
