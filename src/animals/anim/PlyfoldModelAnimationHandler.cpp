/*
 * Plays a named clip on a model for a set time and then undoes the temporary changes to its
 * renderers. Play prepares the renderers, switches the animator on, waits out the duration taken
 * from the clip table and ends in Stop, which Teardown also calls. The animator is off between
 * plays. Materials swapped for double-sided copies are remembered in sharedMaterials_ until they
 * are put back.
 */
#include "animals/anim/PlyfoldModelAnimationHandler.h"

#include "animals/anim/AnimationClipDataHolder.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/tween/Sequence.h"

#include <algorithm>

namespace plyfold {

void PlyfoldModelAnimationHandler::Initialize() {
    // init_ is true while the set-up is still to be done, so Play can call this each time without
    // gathering the renderers again.
    if (!init_) return;
    init_ = false;
    skinned_.clear();
    meshes_.clear();
    for (auto* r : gameObject()->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true)) skinned_.emplace_back(r);
    for (auto* r : gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true)) meshes_.emplace_back(r);
    animator_ = gameObject()->GetComponentInChildren<engine::Animator>(true);
    if (animator_) {
        animationClipData_ = animator_->GetComponent<AnimationClipDataHolder>();
        // A model straight from its file has its clips on the animator only; the table is built
        // from them.
        if (!animationClipData_) animationClipData_ = animator_->gameObject()->AddComponent<AnimationClipDataHolder>();
        animator_->set_enabled(false);
    }
}

std::vector<engine::SkinnedMeshRenderer*> PlyfoldModelAnimationHandler::skinnedMeshRenderers() const {
    std::vector<engine::SkinnedMeshRenderer*> out;
    // Renderers can be destroyed after they were gathered, so dead references are dropped from the
    // result.
    for (const auto& r : skinned_)
        if (r) out.push_back(r.get());
    return out;
}

std::vector<engine::MeshRenderer*> PlyfoldModelAnimationHandler::meshRenderers() const {
    std::vector<engine::MeshRenderer*> out;
    for (const auto& r : meshes_)
        if (r) out.push_back(r.get());
    return out;
}

// A clip of 1.5 seconds at speed 2 lasts 0.75 seconds. The result is never below 0.02, which also
// stands in for a missing clip or a speed of zero or less; only the missing clip is logged.
float PlyfoldModelAnimationHandler::GetAnimDuration(const std::string& animName, float speed) const {
    if (animationClipData_ && animationClipData_->Contains(animName) && speed > 0) {
        return std::max(0.02f, animationClipData_->GetAnimClipLength(animName) / speed);
    }
    if (!animationClipData_ || !animationClipData_->Contains(animName))
        engine::Log::Error("Anim " + animName + " on " + name() + " not found");
    return 0.02f;
}

void PlyfoldModelAnimationHandler::MakeDoubleSided() {
    for (const auto& r : skinned_) {
        if (!r) continue;
        std::vector<std::shared_ptr<engine::Material>> copies;
        for (const auto& shared : r->sharedMaterials()) {
            if (!shared) {
                // An empty slot stays empty in its place, so the later materials keep their
                // positions.
                copies.push_back(nullptr);
                continue;
            }
            // The change is made on a copy, because other renderers may use the shared material
            // and must keep their culling.
            auto copy = std::make_shared<engine::Material>(*shared);
            copy->SetInt("_Cull", static_cast<int>(engine::CullMode::Off));
            copies.push_back(std::move(copy));
        }
        // The originals have to be saved before the next line replaces them, or RevertMaterials
        // would have nothing to return to.
        sharedMaterials_.emplace_back(r, r->sharedMaterials());
        r->set_sharedMaterials(std::move(copies));
    }
}

void PlyfoldModelAnimationHandler::RevertMaterials() {
    for (auto& [renderer, shared] : sharedMaterials_)
        if (renderer) renderer->set_sharedMaterials(shared);
    sharedMaterials_.clear();
}

engine::Task<void> PlyfoldModelAnimationHandler::Play(std::string animName, float speed, bool handleAnimEvent) {
    Initialize();
    playing_ = true;
    if (oneOffSkinnedMeshRenderer) {
        // The skinned renderers stand in for the plain meshes during the clip;
        // HandleSkinnedMeshRenderersAfterAnim shows the meshes again.
        for (const auto& r : meshes_)
            if (r) r->set_enabled(false);
    } else if (doubleSided && sharedMaterials_.empty()) {
        // Runs only while no originals are saved; a second Play before Stop would otherwise record
        // the double-sided copies as originals.
        MakeDoubleSided();
    }
    engine::AnimatorCullingMode remembered = engine::AnimatorCullingMode::AlwaysAnimate;
    const float duration = GetAnimDuration(animName, speed);
    if (engine::Animator* a = animator_.get()) {
        // Read before cullMode overwrites it, so that the animator's own mode can be put back
        // after the wait.
        remembered = a->cullingMode();
        a->set_cullingMode(cullMode);
        a->set_enabled(true);
        // Off and on again, so the clip starts from the animator's default state.
        a->gameObject()->SetActive(false);
        a->gameObject()->SetActive(true);
        a->set_fireEvents(handleAnimEvent);
        a->set_speed(speed);
        // A clip the table lacks is not played, but the steps around it still run, with the wait
        // cut to 0.02 seconds.
        if (animationClipData_ && animationClipData_->Contains(animName)) a->Play(animName);
    }
    // A destroyed handler has already stopped; nothing below may touch it.
    engine::Ref<PlyfoldModelAnimationHandler> self(this);
    co_await engine::Delay(duration, destroyed_.Token());
    if (!self) co_return;
    if (engine::Animator* a = animator_.get()) a->set_cullingMode(remembered);
    Stop();
}

void PlyfoldModelAnimationHandler::Stop() {
    // Makes a repeated call harmless: the clean-up below runs once per play, whether the end of
    // Play or Teardown gets here first.
    if (!playing_) return;
    playing_ = false;
    HandleSkinnedMeshRenderersAfterAnim();
    if (engine::Animator* a = animator_.get()) a->set_enabled(false);
}

void PlyfoldModelAnimationHandler::HandleSkinnedMeshRenderersAfterAnim() {
    if (oneOffSkinnedMeshRenderer) {
        for (const auto& r : skinned_)
            if (r) engine::Destroy(r->gameObject());
        // The objects behind these references are being destroyed, and Initialize does not fill
        // the list a second time.
        skinned_.clear();
        for (const auto& r : meshes_)
            if (r) r->set_enabled(true);
    } else if (doubleSided) {
        RevertMaterials();
    }
}

void PlyfoldModelAnimationHandler::AppendAnim(engine::Sequence& seq, const std::string& animName) {
    engine::Ref<PlyfoldModelAnimationHandler> self(this);
    // The sequence may outlive the handler, so the callback holds a checked reference and does
    // nothing once the handler is gone.
    seq.AppendCallback([self, animName] {
        if (self) self->Play(animName, 1, true).Forget();
    });
    // The length is read while the sequence is built, so the clip table must exist by then. A clip
    // of 2 seconds reserves 2.1, which lets Play finish before the next step.
    seq.AppendInterval(GetAnimDuration(animName, 1) + 0.1);
}

void PlyfoldModelAnimationHandler::Teardown() {
    Stop();
    destroyed_.Cancel();
}

}  // namespace plyfold
