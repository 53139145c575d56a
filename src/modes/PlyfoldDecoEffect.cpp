/*
 * Keeps the animators below a decoration switched off from its creation until the PlyfoldDeco on
 * the same object reports its activation.
 */
#include "modes/PlyfoldDecoEffect.h"

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "modes/PlyfoldDeco.h"

#include <vector>

namespace plyfold {

void PlyfoldDecoEffect::OnCreated() {
    deco_ = GetComponent<PlyfoldDeco>();
    // Comes before the subscription, so an object without a PlyfoldDeco keeps its animators off:
    // nothing here turns them on again.
    SetAnimatorsEnabled(false);
    if (PlyfoldDeco* deco = deco_.get()) {
        engine::Ref<PlyfoldDecoEffect> self(this);
        activated_ = deco->OnActivated.Subscribe([self](engine::rx::Unit) {
            if (self) self->SetAnimatorsEnabled(true);
        });
    }
}

void PlyfoldDecoEffect::SetAnimatorsEnabled(bool enabled) {
    // The engine has no trail renderers; the animators are what a decoration moves with.
    for (engine::Animator* animator : gameObject()->GetComponentsInChildren<engine::Animator>(true)) animator->set_enabled(enabled);
}

void PlyfoldDecoEffect::Teardown() {
    activated_.Dispose();
    Component::Teardown();
}

}  // namespace plyfold
