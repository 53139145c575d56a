#pragma once

#include "engine/physics/ColliderPose.h"

#include <btBulletCollisionCommon.h>

#include <memory>

namespace engine {

// The collision world's side of one enabled collider: its Bullet object and shape, and the
// pose they were placed with. Internal to the physics folder.
struct ColliderBody {
    btCollisionObject object;
    std::unique_ptr<btCollisionShape> shape;
    ColliderPose pose;
    bool inBullet = false;    // the object is in the Bullet world (it has a shape and a pose)
    bool shapeDirty = true;   // rebuild the shape at the next sync
};

}  // namespace engine
