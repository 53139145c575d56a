/*
 * Installs a move handler on this object's Animator at creation; the handler adds the clip's
 * position and rotation deltas to a transform. The target is read on each call, so set_target
 * takes effect even after the handler is in place.
 */
#include "animals/movers/RootMotion.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace plyfold {

void RootMotion::OnCreated() {
    animator = GetComponent<engine::Animator>();
    if (!animator) return;
    if (!animator->hasAvatar()) engine::Log::Error("Animator avatar is null " + gameObject()->name());
    // The handler keeps a Ref and checks it on each call, so it does not rely on a bare pointer to
    // this component.
    engine::Ref<RootMotion> self(this);
    animator->SetMoveHandler([self](engine::Animator& a) {
        if (RootMotion* r = self.get()) r->OnAnimatorMove(a);
    });
}

void RootMotion::OnAnimatorMove(engine::Animator& a) {
    engine::Transform& moved = target ? *target : a.transform();
    moved.set_position(moved.position() + a.deltaPosition());
    // Multiplied on the right, the delta turns about the object's own axes, whereas the position
    // delta above is added as it stands.
    moved.set_rotation(moved.rotation() * a.deltaRotation());
}

}  // namespace plyfold
