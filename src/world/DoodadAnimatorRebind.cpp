/*
 * Finds the animator at creation and rebinds it on later setups; the first setup only clears
 * `first`, because a new copy has no earlier state.
 */
#include "world/DoodadAnimatorRebind.h"

#include "engine/scene/GameObject.h"
#include "engine/anim/Animator.h"

namespace plyfold {

void DoodadAnimatorRebind::OnCreated() {
    animator = gameObject()->GetComponentInChildren<engine::Animator>(true);
    if (animator) animator->set_keepAnimatorStateOnDisable(true);
}

void DoodadAnimatorRebind::Setup() {
    if (!first && animator) animator->Rebind();
    first = false;
}

}  // namespace plyfold
