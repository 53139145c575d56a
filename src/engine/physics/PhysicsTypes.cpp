/*
 * Registers the sphere, box and capsule colliders under their scene-file names, using a once flag
 * so that repeated or concurrent calls to Register() register them a single time.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/assets/ComponentTypes.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"

#include <mutex>

namespace engine {

void PhysicsTypes::Register() {
    static std::once_flag once;
    std::call_once(once, [] {
        ComponentTypes::Register<SphereCollider>("engine.SphereCollider");
        ComponentTypes::Register<BoxCollider>("engine.BoxCollider");
        ComponentTypes::Register<CapsuleCollider>("engine.CapsuleCollider");
    });
}

}  // namespace engine
