#pragma once

namespace engine {

// The collider shapes scene files and templates may declare ("engine.SphereCollider",
// "engine.BoxCollider", "engine.CapsuleCollider"). Mesh colliders are made in code from the
// model they wrap. Safe to call more than once.
class PhysicsTypes {
public:
    static void Register();
};

}  // namespace engine
