#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class Transform;

// A collider's place in the world as the collision world last read it from its transform.
struct ColliderPose {
    glm::mat4 matrix{1.0f};   // local to world, scale and parents included
    glm::mat4 inverse{1.0f};  // world to local; meaningful only when invertible
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};  // the accumulated (lossy) scale
    // +1, or -1 when the matrix mirrors (an odd number of negative scales): the winding of
    // triangles, and so which side is their front, flips with it.
    float handedness = 1.0f;
    // False for a scale of zero on some axis or values that are not finite: nothing can hit it.
    bool invertible = true;

    static ColliderPose Of(const Transform& transform);

    // A world point of the collider's local space.
    glm::vec3 ToWorld(const glm::vec3& local) const { return glm::vec3(matrix * glm::vec4(local, 1.0f)); }
    glm::vec3 ToLocal(const glm::vec3& world) const { return glm::vec3(inverse * glm::vec4(world, 1.0f)); }
    // A world direction in local space, not normalised: a parameter t along a world ray of unit
    // direction is the same t along the local ray, so local hits give world distances.
    glm::vec3 DirectionToLocal(const glm::vec3& world) const { return glm::mat3(inverse) * world; }
    // A local surface normal as a unit world normal (the inverse transpose keeps it
    // perpendicular to the surface under non-uniform scale).
    glm::vec3 NormalToWorld(const glm::vec3& local) const;
};

}  // namespace engine
