/*
 * Answers questions about layers and collider shapes without changing the scene. The two overlap
 * queries take size and placement from the given collider and pass them to the current physics
 * world. Layer masks come from a cached table, and the bottom corners are plain arithmetic that
 * needs no world.
 */
#include "foundation/PhysicsUtil.h"

#include "engine/core/Exception.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"

#include <string>

namespace plyfold {

int PhysicsUtil::GetCollisionMaskForLayer(int layer) {
    // The table is filled before the layer is checked, so the first call needs a current physics
    // world even for a bad layer. Later changes to the settings are not seen. If filling throws,
    // the next call tries again.
    static const std::array<int, 32> collisionMask = [] {
        std::array<int, 32> table{};
        auto& physics = engine::PhysicsWorld::Current();
        for (int i = 0; i < 32; ++i) table[static_cast<size_t>(i)] = physics.GetLayerCollisionMask(i);
        return table;
    }();
    if (layer < 0 || layer > 31)
        throw engine::ArgumentOutOfRangeException("A physics layer must be from 0 to 31: " + std::to_string(layer));
    return collisionMask[static_cast<size_t>(layer)];
}

std::vector<engine::Collider*> PhysicsUtil::OverlapSphere(const engine::SphereCollider* collider, int mask) {
    if (!collider) throw engine::ArgumentException("OverlapSphere needs a sphere collider.");
    const engine::Transform& t = collider->transform();
    return engine::PhysicsWorld::Current().OverlapSphere(t.position(), collider->radius() * t.lossyScale().x, mask,
                                                         engine::QueryTriggerInteraction::Collide);
}

std::vector<engine::Collider*> PhysicsUtil::OverlapBox(const engine::BoxCollider* collider, int mask) {
    if (!collider) throw engine::ArgumentException("OverlapBox needs a box collider.");
    const engine::Transform& t = collider->transform();
    // The query takes half extents: size 2 with world scale 3 on an axis gives 3.
    return engine::PhysicsWorld::Current().OverlapBox(t.position() + collider->center(),
                                                      collider->size() * 0.5f * t.lossyScale(), t.rotation(), mask,
                                                      engine::QueryTriggerInteraction::Collide);
}

std::array<glm::vec3, 4> PhysicsUtil::GetBottomVertices(const engine::BoxCollider* col) {
    if (!col) throw engine::ArgumentException("GetBottomVertices needs a box collider.");
    const glm::vec3 p = col->transform().position(), c = col->center(), s = col->size();
    // Position 1, centre 0.5 and size 2 put the bottom at 0.5.
    const float y = p.y + c.y - s.y * 0.5f;
    const float x0 = p.x + c.x, z0 = p.z + c.z, sx = s.x * 0.5f, sz = s.z * 0.5f;
    return {glm::vec3(x0 - sx, y, z0 - sz), glm::vec3(x0 - sx, y, z0 + sz), glm::vec3(x0 + sx, y, z0 + sz),
            glm::vec3(x0 + sx, y, z0 - sz)};
}

}  // namespace plyfold
