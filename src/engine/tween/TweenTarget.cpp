/*
 * Records an object with its life block, and for a component its scene object's too, so that
 * alive() can test both later.
 */
#include "engine/tween/TweenTarget.h"

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

TweenTarget::TweenTarget(const Object* object) {
    if (!object) return;
    key_ = object;
    object_ = object;
    life_ = object->life();
    if (auto* component = dynamic_cast<const Component*>(object); component && component->gameObject()) {
        owner_ = component->gameObject();
        ownerLife_ = owner_->life();
    }
}

// Tweens of a transform share their scene object's key; null gives an empty target.
TweenTarget::TweenTarget(const Transform* transform)
    : TweenTarget(transform ? static_cast<const Object*>(transform->gameObject()) : nullptr) {}

}  // namespace engine
