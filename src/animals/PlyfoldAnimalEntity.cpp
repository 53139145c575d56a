/*
 * Binds a scene object to a saved animal record and builds the unfold that introduces it.
 * Initialize has to run before GetSpawnTween, because it finds the model, the renderer object and
 * the sound player that the sequence works on. OnCreated supplies the fold template, without which
 * the sequence stays empty. Scene objects are kept as Refs and tested again where they are used.
 */
#include "animals/PlyfoldAnimalEntity.h"

#include "animals/IPlyfoldAnimalComponent.h"
#include "animals/PlyfoldAnimalData.h"
#include "animals/PlyfoldModelBoneCache.h"
#include "animals/anim/AnimationClipDataHolder.h"
#include "animals/anim/PlyfoldModelAnimationHandler.h"
#include "animals/events/PlyfoldAnimSfxPlayer.h"
#include "animals/behaviour/PlyfoldBehaviour.h"
#include "app/audio/PlaySFX.h"
#include "engine/anim/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "world/PlyfoldIsland.h"

#include <vector>

namespace plyfold {

void PlyfoldAnimalEntity::set_plyfoldBehaviour(PlyfoldBehaviour* behaviour) { plyfoldBehaviour_ = behaviour; }
void PlyfoldAnimalEntity::set_island(PlyfoldIsland* island) { island_ = island; }

void PlyfoldAnimalEntity::OnCreated() {
    // A template that is already set is kept; the asset reference only fills the gap.
    if (!foldModelTemplate) foldModelTemplate = foldModelTemplateRef_.asset;
}

void PlyfoldAnimalEntity::PrepareModel(engine::Animator& animator) {
    // Our models carry their clips and clip events, but not the game's listeners: the clip table
    // goes beside the animator first, then the sound events' listeners.
    engine::GameObject* go = animator.gameObject();
    // Tested first because a pooled object comes through here again and must not gather a second
    // clip table.
    if (!go->GetComponent<AnimationClipDataHolder>()) go->AddComponent<AnimationClipDataHolder>();
    PlyfoldAnimSfxPlayer::ListenTo(animator);
}

void PlyfoldAnimalEntity::Initialize(std::shared_ptr<PlyfoldAnimalData> data, const std::string& renderId) {
    data_ = std::move(data);
    engine::GameObject* self = gameObject();
    animator_ = self->GetComponentInChildren<engine::Animator>(true);
    // Cleared before the search result is used, so an object without an animator does not keep the
    // model of an earlier setup.
    modelGO_ = nullptr;
    if (engine::Animator* found = animator_.get()) {
        PrepareModel(*found);
        // The animator's parent counts as the model; an animator without a parent stands for
        // itself. GetSpawnTween copies this object's local scale to the fold model.
        engine::Transform* parent = found->transform().parent();
        modelGO_ = parent ? parent->gameObject() : found->gameObject();
        PlyfoldModelBoneCache::Instance()->CacheBone(modelGO_.get());
    }
    rendererGO_ = nullptr;
    if (auto* skinned = self->GetComponentInChildren<engine::SkinnedMeshRenderer>(true)) {
        rendererGO_ = skinned->gameObject();
        skinned->gameObject()->set_layer(self->layer());
    }
    plyfoldBehaviour_ = self->GetComponent<PlyfoldBehaviour>();
    // Set before the parts start, so the behaviour's own Initialize can already read the id. An
    // entity without a record gives it an empty one.
    if (PlyfoldBehaviour* behaviour = plyfoldBehaviour_.get()) behaviour->configId = data_ ? data_->configId : "";
    renderId_ = renderId;
    playSFX_ = self->GetComponent<PlaySFX>();

    // The parts start last, when the record, render id, model and sound player are in place for
    // them to read. The flag keeps the behaviour from being initialized twice when the loop has
    // already reached it.
    bool behaviourStarted = false;
    for (engine::Component* component : self->GetComponents<engine::Component>()) {
        if (auto* part = dynamic_cast<IPlyfoldAnimalComponent*>(component)) {
            part->Initialize();
            if (component == plyfoldBehaviour_.get()) behaviourStarted = true;
        }
    }
    // The behaviour is set up with the other parts whether or not it lists itself as one.
    if (PlyfoldBehaviour* behaviour = plyfoldBehaviour_.get(); behaviour && !behaviourStarted) behaviour->Initialize();
}

// Part of the work happens during the call and part during playback. The animal is hidden and the
// fold model built at once, while the sound, the showing of the fold and the swap back wait in
// callbacks. The returned sequence therefore has to be played for the animal to reappear. Without
// a template the method returns before it touches the animal.
engine::Sequence PlyfoldAnimalEntity::GetSpawnTween() {
    engine::Sequence sequence = engine::Tweens::CreateSequence();
    if (!foldModelTemplate) return sequence;
    engine::Ref<PlaySFX> sfx = playSFX_;
    sequence.AppendCallback([sfx] {
        if (PlaySFX* player = sfx.get()) player->Play("fold", true);
    });
    engine::GameObject* self = gameObject();
    self->SetActive(false);

    std::shared_ptr<engine::Material> paper;
    if (engine::GameObject* rendererObject = rendererGO_.get())
        if (auto* skinned = rendererObject->GetComponent<engine::SkinnedMeshRenderer>()) {
            // The animal's own copy: the fold model shares it, so painting shows on the fold too.
            skinned->material();
            // Read after material(), so that this is the animal's own copy and not the material it
            // shared before.
            paper = skinned->sharedMaterial();
        }

    engine::GameObject* fold = engine::Instantiate(*foldModelTemplate);
    if (!fold) return sequence;
    fold->transform().set_position(transform().position());
    fold->transform().set_rotation(transform().rotation());
    if (engine::GameObject* model = modelGO_.get()) fold->transform().set_localScale(model->transform().localScale());
    PlyfoldModelAnimationHandler* handler = fold->GetComponentInChildren<PlyfoldModelAnimationHandler>(true);
    if (handler) {
        // The two renderer lists are dressed differently: skinned renderers are tinted with
        // foldPaperColor, plain mesh renderers show the animal's own material.
        for (engine::SkinnedMeshRenderer* renderer : handler->skinnedMeshRenderers()) {
            if (auto material = renderer->material()) {
                material->SetColor("_Color", foldPaperColor);
                material->SetColor("_BackColor", foldPaperColor);
            }
        }
        if (paper)
            for (engine::MeshRenderer* renderer : handler->meshRenderers()) renderer->set_sharedMaterial(paper);
    }
    // Hidden until the first callback after the sound, so the fold does not stand in the world
    // before the sequence plays.
    fold->SetActive(false);

    engine::Ref<engine::GameObject> foldRef = fold;
    engine::Ref<engine::GameObject> selfRef = self;
    sequence.AppendCallback([foldRef] {
        if (engine::GameObject* go = foldRef.get()) go->SetActive(true);
    });
    // Without a handler there is no clip, and the fold is simply shown and then swapped for the
    // animal.
    if (handler) handler->AppendAnim(sequence, "fold");
    // Both halves of the swap share one callback, so there is no moment between them with neither
    // model shown.
    sequence.AppendCallback([foldRef, selfRef] {
        if (engine::GameObject* go = selfRef.get()) go->SetActive(true);
        if (engine::GameObject* go = foldRef.get()) engine::Destroy(go);
    });
    return sequence;
}

}  // namespace plyfold
