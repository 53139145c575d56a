/*
 * Routes brush commands to paint textures and runs the stored ones once per frame. Brushes call
 * SubmitAll, which picks the textures and gives each its own copy of the command; LateUpdate then
 * executes them together. One current manager does this, found or made on demand.
 */
#include "painting/daubwork/DaubPaintableManager.h"

#include "engine/render/Bounds.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"
#include "painting/daubwork/DaubCommand.h"
#include "painting/daubwork/DaubModel.h"
#include "painting/daubwork/DaubPaintable.h"
#include "painting/daubwork/DaubPaintableTexture.h"

#include <vector>

namespace plyfold {
namespace {

// A handle, not a pointer: the engine of one test may be gone before the next one asks.
engine::Ref<DaubPaintableManager>& Current() {
    static engine::Ref<DaubPaintableManager> current;
    return current;
}

}  // namespace

DaubPaintableManager* DaubPaintableManager::instance() {
    DaubPaintableManager* m = Current().get();
    // A manager already marked for destruction counts as none, so a new one can take its place.
    return m && !m->IsPendingDestroy() ? m : nullptr;
}

DaubPaintableManager& DaubPaintableManager::GetOrCreateInstance() {
    if (DaubPaintableManager* m = instance()) return *m;
    if (auto* found = engine::FindObjectOfType<DaubPaintableManager>(true)) {
        Current() = found;
        return *found;
    }
    auto* go = engine::GameObject::Create("DaubPaintableManager");
    auto* m = go->AddComponent<DaubPaintableManager>();
    Current() = m;
    return *m;
}

void DaubPaintableManager::OnCreated() {
    DaubPaintableManager* m = instance();
    // A second manager removes itself together with its whole game object, and the first stays
    // current.
    if (m && m != this) {
        engine::Destroy(gameObject());
        return;
    }
    Current() = this;
}

void DaubPaintableManager::Teardown() {
    // The check keeps a discarded duplicate from clearing the handle to the real manager.
    if (Current().get() == this) Current() = nullptr;
}

void DaubPaintableManager::LateUpdate() {
    // Keeps a duplicate still awaiting destruction from running the commands too.
    if (instance() != this) return;
    ExecuteAll();
}

void DaubPaintableManager::ExecuteAll() {
    if (DaubModel::instances().empty()) return;
    // Must come before execution, so skinned meshes are baked in this frame's pose; the first use
    // bakes and later ones reuse it.
    for (DaubModel* model : DaubModel::instances()) model->MarkMeshStale();
    // A copy: a handler of OnModified may disable a texture.
    std::vector<DaubPaintableTexture*> textures = DaubPaintableTexture::instances();
    for (DaubPaintableTexture* t : textures)
        if (t->activated()) t->ExecuteCommands();
}

void DaubPaintableManager::Submit(const DaubCommand& command, DaubModel* model, DaubPaintableTexture* texture) {
    if (!texture) return;
    std::unique_ptr<DaubCommand> copy = command.SpawnCopy();
    // Model and submesh are set on the copy, so one brush command can serve many textures without
    // their values mixing.
    copy->Model = model;
    copy->Submesh = texture->slot.Index;
    texture->AddCommand(std::move(copy));
}

void DaubPaintableManager::SubmitAll(const DaubCommand& command, const glm::vec3& position, float radius, int layerMask,
                                     DaubGroup group, DaubModel* targetModel, DaubPaintableTexture* targetTexture) {
    if (targetTexture) {
        DaubPaintable* owner = targetTexture->paintable();
        Submit(command, owner, targetTexture);
        return;
    }
    auto submitTo = [&](DaubModel* model) {
        // A copy: Submit raises OnAddCommand, whose handlers may filter again.
        std::vector<DaubPaintableTexture*> textures = DaubPaintableTexture::FilterAll(model, group);
        for (auto* t : textures) Submit(command, model, t);
    };
    if (targetModel) {
        submitTo(targetModel);
        return;
    }
    // A copy, because activating a paintable below raises events whose handlers may enable or
    // disable models.
    std::vector<DaubModel*> models = DaubModel::instances();
    for (DaubModel* model : models) {
        // An object on layer 3 tests bit 8, so a mask of 8 admits it and a mask of 4 does not.
        if (!model->gameObject() || ((1 << model->gameObject()->layer()) & layerMask) == 0) continue;
        DaubPaintable* p = model->paintable();
        if (!p) continue;
        engine::Bounds b = model->WorldBounds();
        if (b.IsEmpty()) continue;
        // A coarse test of two spheres. Extents (1, 1, 1) measure about 1.73, so with radius 0.17
        // a centre 1.8 away passes and one 2 away is skipped.
        if (glm::length(b.center - position) >= glm::length(b.extents) + radius) continue;
        // Execution passes over textures that are not activated, so a paintable reached early is
        // activated before it gets commands.
        if (!p->activated()) p->Activate();
        submitTo(model);
    }
}

}  // namespace plyfold
