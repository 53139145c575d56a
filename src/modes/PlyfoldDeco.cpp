/*
 * Finds the parts of a decoration and runs its tap-to-toggle animation. A tap reaches OnTapped,
 * which changes animatorEnableProperty and ramps the animator's speed; OnAnimatorEnabled listens
 * to that property and switches the animator and its effect. HandlePressToggleAnimator wires this
 * up on enable, and disabling drops the handlers and any running ramp. The collider and renderer
 * are cached in references and searched for again once gone.
 */
#include "modes/PlyfoldDeco.h"

#include "camera/ParticleLOD.h"
#include "camera/SelectionControl.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ComponentObservables.h"
#include "engine/scene/GameObject.h"
#include "foundation/ReactiveHelpers.h"
#include "modes/DecorationController.h"
#include "world/ParticlePlayer.h"
#include "world/PlyfoldVFXManager.h"

#include <vector>

namespace plyfold {

// A failed search is not remembered, so it runs again on the next call. With several colliders, a
// child named "oak_bottom" is chosen over "oak_top".
engine::Collider* PlyfoldDeco::DecoCollider() {
    if (engine::Collider* cached = decoCollider_.get()) return cached;
    std::vector<engine::Collider*> colliders = gameObject()->GetComponentsInChildren<engine::Collider>(true);
    engine::Collider* chosen = nullptr;
    if (colliders.size() == 1) {
        chosen = colliders.front();
    } else {
        for (engine::Collider* collider : colliders)
            if (collider->gameObject()->name().find("_bottom") != std::string::npos) {
                chosen = collider;
                break;
            }
    }
    decoCollider_ = chosen;
    return chosen;
}

engine::Renderer* PlyfoldDeco::DecoRenderer() {
    if (engine::Renderer* cached = decoRenderer_.get()) return cached;
    decoRenderer_ = gameObject()->GetComponentInChildren<engine::Renderer>(true);
    return decoRenderer_.get();
}

engine::Transform* PlyfoldDeco::DecoTransform() { return &gameObject()->transform(); }

void PlyfoldDeco::OnCreated() { animator_ = gameObject()->GetComponentInChildren<engine::Animator>(true); }

void PlyfoldDeco::Start() {
    if (DecoId.empty()) DecoId = gameObject()->name();
}

void PlyfoldDeco::OnEnabled() {
    // Covers an animator that was not there yet when OnCreated looked.
    if (!animator_) animator_ = gameObject()->GetComponentInChildren<engine::Animator>(true);
    if (animator_ && pressToggleAnimator) HandlePressToggleAnimator();
}

void PlyfoldDeco::HandlePressToggleAnimator() {
    // Clearing first keeps a second call from doubling the handlers, which would make one tap
    // toggle twice.
    enabledSubscriptions_.Clear();
    engine::Animator* anim = animator_.get();
    if (!anim) return;
    // Takes over the animator's own state before subscribing, so the handler does not work from a
    // stale value.
    animatorEnableProperty.SetValue(anim->enabled());
    engine::Ref<PlyfoldDeco> self(this);
    enabledSubscriptions_.Add(animatorEnableProperty.Subscribe([self](bool on) {
        if (self) self->OnAnimatorEnabled(on);
    }));
    if (SelectionControl::Exists())
        enabledSubscriptions_.Add(SelectionControl::Instance()->onSelectableTapped.Subscribe([self](engine::GameObject* tapped) {
            if (!self) return;
            // Decoration mode takes world taps for itself.
            if (DecorationController::Exists() &&
                DecorationController::Instance()->State() != DecorationController::DecoState::None)
                return;
            engine::Collider* collider = self->DecoCollider();
            if (collider && tapped == collider->gameObject()) self->OnTapped();
        }));
}

void PlyfoldDeco::OnAnimatorEnabled(bool on) {
    if (engine::Animator* anim = animator_.get()) anim->set_enabled(on);
    if (on) {
        if (pressPlayVFX.empty() || !PlyfoldVFXManager::Exists()) return;
        // The offset is added in world axes and does not turn with the decoration.
        const glm::vec3 at = DecoTransform()->position() + vfxOffset;
        ParticlePlayer* player = PlyfoldVFXManager::Instance()->AddParticleEffect(pressPlayVFX, at, 0.0f);
        if (!player) return;
        // The player may already carry the component, so it is added only when absent.
        if (!player->GetComponent<ParticleLOD>()) player->gameObject()->AddComponent<ParticleLOD>();
        player->transform().SetParent(DecoTransform(), true);
        vfx_ = player;
    } else if (ParticlePlayer* player = vfx_.get()) {
        // Particles already out finish their lives.
        player->Stop(engine::ParticleStopBehavior::StopEmitting);
        vfx_ = nullptr;
    }
}

void PlyfoldDeco::OnTapped() {
    engine::Animator* anim = animator_.get();
    if (!anim) return;
    const bool wasOn = animatorEnableProperty.Value();
    std::function<void()> finish;
    engine::Ref<PlyfoldDeco> self(this);
    // Stopping waits for the ramp: finish sets the property to false after the speed has gone from
    // 1 to 0, so the motion slows down before the animator is disabled. Starting sets it to true
    // first, as a disabled animator would not show the rising speed.
    if (wasOn) {
        finish = [self] {
            if (self) self->animatorEnableProperty.SetValue(false);
        };
    } else {
        animatorEnableProperty.SetValue(true);
    }
    // Ends the previous ramp, or two of them would write the speed at once.
    animatorDisposable_.Dispose();
    engine::Ref<engine::Animator> animRef(anim);
    animatorDisposable_ = ReactiveHelpers::Lerp(
        wasOn ? 1.0f : 0.0f, wasOn ? 0.0f : 1.0f, 1.0f,
        [animRef](float speed) {
            if (animRef) animRef->set_speed(speed);
        },
        finish, engine::OnDisableAsObservable(this));
}

void PlyfoldDeco::OnDisabled() {
    // Clear leaves the composite usable for the next enable; Teardown disposes it for good.
    enabledSubscriptions_.Clear();
    animatorDisposable_.Dispose();
}

void PlyfoldDeco::Teardown() {
    enabledSubscriptions_.Dispose();
    animatorDisposable_.Dispose();
    Component::Teardown();
}

}  // namespace plyfold
