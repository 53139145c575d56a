/*
 * Gathers the paint textures under a paintable and activates them once, at the moment its
 * activation setting names or earlier if paint reaches it first.
 */
#include "painting/daubwork/DaubPaintable.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "painting/daubwork/DaubPaintableManager.h"
#include "painting/daubwork/DaubPaintableTexture.h"

namespace plyfold {

DaubPaintable::DaubPaintable() { paintable_ = this; }

void DaubPaintable::OnCreated() {
    if (activation == DaubActivation::Awake) Activate();
}

void DaubPaintable::OnEnabled() {
    // Needed to enter the model list, without which untargeted paint would never find it.
    DaubModel::OnEnabled();
    DaubPaintableManager::GetOrCreateInstance();
    if (activation == DaubActivation::OnEnable && !enabledOnce_) Activate();
    enabledOnce_ = true;
}

void DaubPaintable::Start() {
    if (activation == DaubActivation::Start) Activate();
}

void DaubPaintable::Collect(engine::GameObject& object, bool root) {
    // A nested paintable keeps its whole branch; the root is exempt, since it would stop at
    // itself.
    if (!root && object.GetComponent<DaubPaintable>()) return;
    for (auto* t : object.GetComponents<DaubPaintableTexture>()) paintableTextures_.push_back(t);
    for (engine::Transform* child : object.transform().children()) Collect(*child->gameObject(), false);
}

void DaubPaintable::Activate() {
    if (activated_) return;
    // Raised before collecting, so textures added by a handler are still found.
    onActivating();
    paintableTextures_.clear();
    Collect(*gameObject(), true);
    for (auto* t : paintableTextures_) t->Activate();
    activated_ = true;
    onActivated();
}

}  // namespace plyfold
