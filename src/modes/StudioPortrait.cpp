/*
 * Connects a page to the shared photo studio: Show hands over the model, points the page's image
 * at the studio texture and picks the motion, and Hide undoes this. The staged model held in
 * model_ links the methods: the orbit control targets it, and the clip methods look up its clip
 * table on each call. Without a model, the clip list is empty and PlayClip returns false.
 */
#include "modes/StudioPortrait.h"

#include "animals/anim/AnimationClipDataHolder.h"
#include "animals/movers/Rotate.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/render/Bounds.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "modes/PhotoStudioManager.h"

namespace plyfold {
namespace {

// Inactive children are searched too, so a table on a switched-off part of the model is still
// found.
AnimationClipDataHolder* ClipTableOf(engine::GameObject* model) {
    return model ? model->GetComponentInChildren<AnimationClipDataHolder>(true) : nullptr;
}

// The staged model's size in the world, for the orbit control's distance.
glm::vec3 WorldSize(engine::GameObject& model) {
    engine::Bounds bounds = engine::Bounds::Empty();
    for (engine::Renderer* renderer : model.GetComponentsInChildren<engine::Renderer>(true)) bounds.Encapsulate(renderer->bounds());
    // A model without renderers has no extent; a unit cube stands in, so the orbit distance is not
    // worked out from an empty box.
    return bounds.IsEmpty() ? glm::vec3(1.0f) : bounds.size();
}

}  // namespace

bool StudioPortrait::Show(engine::GameObject* model, const PlyfoldCustomizationIconRenderSettings* placement,
                          float orthographicSize, Motion motion) {
    PhotoStudioManager* studio = PhotoStudioManager::Exists() ? PhotoStudioManager::Instance() : nullptr;
    if (!studio || !studio->camera()) {
        engine::Log::Error("[StudioPortrait] The scene has no photo studio camera");
        // Ownership passes to Show even when it fails, so the caller must not use or destroy the
        // model after a false result.
        if (model) engine::Destroy(model);
        return false;
    }
    studio->StartCamera(model, placement, orthographicSize);
    model_ = model;
    if (engine::RawImage* image = rawImage.get()) image->set_texture(studio->renderTexture());
    if (model && motion == Motion::Spin) {
        auto* spin = model->AddComponent<Rotate>();
        spin->rotateEuler = {0, 1, 0};
        // At 45 degrees per second a full turn takes 8 seconds.
        spin->rotateSpeed = kSpinDegreesPerSecond;
    }
    // Must come after model_ is set, since SetOrbit dereferences it when switching on. Testing the
    // model here keeps a null one out of that branch.
    SetOrbit(model && motion == Motion::Orbit);
    return true;
}

void StudioPortrait::SetOrbit(bool on) {
    PlyfoldDragPitchYaw* orbit = dragPitchYaw.get();
    if (!orbit) return;
    // Switching off touches neither the studio nor the model, so Hide can do it when both are
    // gone.
    if (!on) {
        orbit->DisableControl();
        orbit->set_enabled(false);
        return;
    }
    PhotoStudioManager* studio = PhotoStudioManager::Instance();
    orbit->set_Target(model_.get());
    orbit->SetCamera(studio ? studio->camera() : nullptr);
    // Far enough back for the whole model, the camera level with the stage.
    orbit->UpdateControlSettings(WorldSize(*model_), true, false);
    orbit->set_enabled(true);
    orbit->EnableControl();
}

void StudioPortrait::Hide() {
    SetOrbit(false);
    if (PhotoStudioManager::Exists())
        if (PhotoStudioManager* studio = PhotoStudioManager::Instance()) studio->StopCamera();
    model_ = nullptr;
}

std::vector<std::string> StudioPortrait::PreviewClips() const {
    std::vector<std::string> names;
    if (AnimationClipDataHolder* table = ClipTableOf(model_.get()))
        for (const auto& clip : table->AnimationClips())
            if (clip && clip->name().find('_') == std::string::npos) names.push_back(clip->name());
    return names;
}

// The index counts the filtered names, not the table's entries: with idle, eat_a and walk in the
// table, index 1 plays walk.
bool StudioPortrait::PlayClip(size_t index) {
    const std::vector<std::string> clips = PreviewClips();
    AnimationClipDataHolder* table = ClipTableOf(model_.get());
    // The animator is looked for on the object that holds the clip table, not elsewhere in the
    // model.
    engine::Animator* animator = table ? table->GetComponent<engine::Animator>() : nullptr;
    if (index >= clips.size() || !animator) return false;
    // A clip played before may have left bones where the next one does not key them.
    animator->Rebind();
    animator->CrossFadeInFixedTime(clips[index], kClipCrossFadeSeconds);
    return true;
}

}  // namespace plyfold
