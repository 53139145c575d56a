#pragma once

#include "engine/scene/Object.h"

#include <memory>

namespace engine {

class Transform;

// What a tween animates, for killing its tweens together and for safety: a tween whose target
// is destroyed is dropped at once, and none of its setters or callbacks runs again.
//
// Targets are scene objects and components (destroyed when destroyed or scheduled for
// destruction; a component also with its scene object), transforms (their scene object),
// shared objects such as materials (gone when the last owner lets go), or a bare key that only
// groups tweens. An empty target is always alive.
class TweenTarget {
public:
    TweenTarget() = default;
    TweenTarget(const Object* object);                                    // NOLINT(implicit)
    TweenTarget(const Transform* transform);                              // NOLINT(implicit)
    TweenTarget(const Transform& transform) : TweenTarget(&transform) {}  // NOLINT(implicit)
    template <class T>
    TweenTarget(const std::shared_ptr<T>& shared)  // NOLINT(implicit)
        : key_(static_cast<const void*>(shared.get())), shared_(shared), weak_(shared != nullptr) {}
    // Groups tweens under `key` without any liveness.
    static TweenTarget Key(const void* key) {
        TweenTarget t;
        t.key_ = key;
        return t;
    }

    bool empty() const { return key_ == nullptr; }
    const void* key() const { return key_; }

    bool alive() const {
        if (object_ && !Alive(life_, object_)) return false;
        if (owner_ && !Alive(ownerLife_, owner_)) return false;
        return !weak_ || !shared_.expired();
    }

    // Targets are the same when they name the same thing.
    friend bool operator==(const TweenTarget& a, const TweenTarget& b) { return a.key_ == b.key_; }

private:
    static bool Alive(const std::shared_ptr<detail::LifeBlock>& life, const Object* object) {
        return life->object && !object->IsDestroyed() && !object->IsPendingDestroy();
    }

    const void* key_ = nullptr;
    const Object* object_ = nullptr;
    std::shared_ptr<detail::LifeBlock> life_;
    const Object* owner_ = nullptr;  // the scene object of a component
    std::shared_ptr<detail::LifeBlock> ownerLife_;
    std::weak_ptr<const void> shared_;
    bool weak_ = false;
};

}  // namespace engine
