#pragma once

#include <glm/vec3.hpp>

#include <array>
#include <vector>

namespace engine {
class BoxCollider;
class Collider;
class SphereCollider;
}  // namespace engine

namespace plyfold {

// The physics settings' layer collision table as masks, overlap queries shaped like a sphere or
// box collider, and the bottom corners of a box collider. Mostly for authoring and tools.
class PhysicsUtil {
public:
    // Bit k set when the physics settings let `layer` collide with layer k. The table of all 32
    // layers is read once, at the first call, and kept for the whole run. A layer outside 0 to 31
    // throws engine::ArgumentOutOfRangeException.
    static int GetCollisionMaskForLayer(int layer);

    // The colliders (triggers included) on the layers of `mask` overlapping a sphere at the
    // collider's world position (its own centre offset is not added) with its radius times the
    // world scale x.
    static std::vector<engine::Collider*> OverlapSphere(const engine::SphereCollider* collider, int mask);
    // The same for a box centred at the world position plus the collider's centre (as it is, not
    // turned or scaled), half extents size / 2 times the world scale per axis, turned by the
    // world rotation.
    static std::vector<engine::Collider*> OverlapBox(const engine::BoxCollider* collider, int mask);
    // The four bottom corners of the box, ignoring rotation and scale: at height position.y +
    // centre.y - size.y / 2, in the order (-x, -z), (-x, +z), (+x, +z), (+x, -z) around the
    // centre's x and z.
    static std::array<glm::vec3, 4> GetBottomVertices(const engine::BoxCollider* col);
    // The three above throw engine::ArgumentException for a missing collider.
};

}  // namespace plyfold
