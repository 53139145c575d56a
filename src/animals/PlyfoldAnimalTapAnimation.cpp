/*
 * Turns a world tap on the animal into a poke effect and a randomly chosen tap clip. Initialize
 * gathers the collider, the entity and the matching clips and subscribes to taps; a tap on that
 * collider's object reaches OnTapped, which decides by the behaviour state whether PlayTapAnim
 * runs. PlayTapAnim may resume a frame later, so it looks the entity and animator up again after
 * the wait.
 */
#include "animals/PlyfoldAnimalTapAnimation.h"

#include "animals/PlyfoldAnimalEntity.h"
#include "animals/anim/AnimationClipDataHolder.h"
#include "animals/behaviour/PlyfoldBehaviour.h"
#include "camera/SelectionControl.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/TaskScheduler.h"
#include "foundation/RandomUtil.h"
#include "modes/DecorationController.h"
#include "world/PlyfoldVFXManager.h"

namespace plyfold {

namespace {
// The object itself is tested before its children, and the first match in child order wins.
engine::GameObject* FindDepthFirst(engine::GameObject& go, const std::string& name) {
    if (go.name() == name) return &go;
    for (engine::Transform* child : go.transform().children())
        if (engine::GameObject* found = FindDepthFirst(*child->gameObject(), name)) return found;
    return nullptr;
}
}  // namespace

// Can run again on the same object: everything but the subscription is gathered afresh, and the
// tap callback reads the members at tap time, so it follows the new collider.
void PlyfoldAnimalTapAnimation::Initialize() {
    animCollider_ = nullptr;
    for (engine::Collider* collider : gameObject()->GetComponentsInChildren<engine::Collider>(false))
        if (collider->enabled()) {
            animCollider_ = collider;
            break;
        }
    entity_ = GetComponent<PlyfoldAnimalEntity>();
    animList_.clear();
    if (PlyfoldAnimalEntity* entity = entity_.get())
        if (engine::Animator* animator = entity->animator())
            if (auto* holder = animator->GetComponent<AnimationClipDataHolder>())
                for (const auto& clip : holder->AnimationClips()) {
                    if (!clip) continue;
                    for (const std::string& keyword : tapAnimKeywords)
                        if (clip->name().find(keyword) != std::string::npos) {
                            animList_.push_back(clip);
                            // One matching keyword is enough; going on would list a clip twice
                            // when two keywords fit, and it would then be drawn more often.
                            break;
                        }
                }
    if (!subscribed_) {
        subscribed_ = true;
        tapped_ = SelectionControl::Instance()->onSelectableTapped.AsObservable().Subscribe(
            [this](engine::GameObject* tapped) {
                // Decoration mode takes world taps for itself.
                if (DecorationController::Exists() &&
                    DecorationController::Instance()->State() != DecorationController::DecoState::None)
                    return;
                engine::Collider* collider = animCollider_.get();
                if (collider && tapped == collider->gameObject()) OnTapped();
            });
    }
}

void PlyfoldAnimalTapAnimation::OnTapped() {
    PlyfoldAnimalEntity* entity = entity_.get();
    PlyfoldBehaviour* behaviour = entity ? entity->plyfoldBehaviour() : nullptr;
    // Without a behaviour or controller there is no state to judge by, so the tap is ignored, as
    // it is in states not named below.
    if (!behaviour || !behaviour->controller) return;
    const std::string state = behaviour->controller->state.Value();
    if (state == "Idle") {
        PlayTapAnim(false).Forget();
    } else if (state == "WalkingToTarget" || state == "Wander" || state == "WanderRest") {
        // Idle is forced first and the clip follows on the next frame, after the transition.
        if (behaviour->controller->fsm) behaviour->controller->fsm->ForceTransition("Idle", "PlayerTap");
        PlayTapAnim(true).Forget();
    }
}

engine::GameObject* PlyfoldAnimalTapAnimation::tapSfxMarker() {
    // Sought again only once the remembered object is gone; the fallback is remembered too.
    if (!tapSfxMarker_.get()) {
        engine::GameObject* marker = FindDepthFirst(*gameObject(), "head_accessory");
        tapSfxMarker_ = marker ? marker : gameObject();
    }
    return tapSfxMarker_.get();
}

engine::Task<void> PlyfoldAnimalTapAnimation::PlayTapAnim(bool waitAFrame) {
    // With no tap clip the effect is left out as well, though OnTapped has already stopped a
    // walking animal.
    if (animList_.empty()) co_return;
    std::shared_ptr<engine::AnimationClip> clip =
        animList_[static_cast<size_t>(RandomUtil::GetRandomInt(0, static_cast<int>(animList_.size())))];
    PlyfoldVFXManager* effects = PlyfoldVFXManager::Instance();
    if (!effects->animalPokeEffect.empty())
        effects->AddParticleEffect(effects->animalPokeEffect, tapSfxMarker()->transform().position(), 2.0f);
    // The animal may be destroyed during the wait, so members are touched again only after this
    // reference is checked.
    engine::Ref<PlyfoldAnimalTapAnimation> self(this);
    if (waitAFrame) co_await engine::NextFrame();
    if (!self) co_return;
    PlyfoldAnimalEntity* entity = entity_.get();
    engine::Animator* animator = entity ? entity->animator() : nullptr;
    if (!animator) co_return;
    animator->Rebind();
    // The fade lasts a tenth of the clip.
    animator->CrossFade(clip->name(), 0.1f);
}

void PlyfoldAnimalTapAnimation::Teardown() { tapped_.Dispose(); }

}  // namespace plyfold
