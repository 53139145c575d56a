/*
 * Creates scene objects and keeps their active state and their components' hooks in step. An
 * object is active when its own flag is set, it is not destroyed, and its parent, or for a root
 * its scene, is active; RefreshActive carries a change down the tree. A component gets OnCreated
 * once, when its object is first active, and created_ and enabledState_ record which hooks have
 * run.
 */
#include "engine/scene/GameObject.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)), transform_(this) {}

GameObject::~GameObject() {
    // Components and children die with their object; their hooks ran before, in World.
    components_.clear();
    // Left to the compiler, members would die in reverse order of declaration, children before
    // components; clearing by hand puts the components first.
    ownedChildren_.clear();
}

GameObject* GameObject::Create(std::string name, Scene* scene) {
    World& world = World::Current();
    if (!scene) scene = world.activeScene();
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* go = owned.get();
    go->scene_ = scene;
    scene->roots_.push_back(std::move(owned));
    go->RefreshActive(world.IsSceneLive(scene));
    return go;
}

void GameObject::set_layer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Error("[GameObject] A layer must be from 0 to 31: " + std::to_string(layer));
        return;
    }
    layer_ = layer;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active || IsDestroyed()) return;
    activeSelf_ = active;
    // Under an inactive parent, switching on just sets the flag: RefreshActive(false) finds no
    // change and returns, and the hooks wait until the parent becomes active.
    bool parentActive = transform_.parent() ? transform_.parent()->gameObject()->activeInHierarchy()
                                            : World::Current().IsSceneLive(scene_);
    RefreshActive(parentActive);
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->gameObject_ = this;
    components_.push_back(std::move(component));
    World::Current().RegisterComponent(c);
    if (!activeInHierarchy_) return;
    // OnCreated may destroy the component, so the Ref is tested before c is touched again. It may
    // also switch the object off or cause OnEnabled to run already, hence the other tests.
    Ref<Component> alive(c);
    c->created_ = true;
    World::Guard("OnCreated", c, [c] { c->OnCreated(); });
    if (alive.alive() && c->enabled_ && !c->enabledState_ && activeInHierarchy_) {
        c->enabledState_ = true;
        World::Guard("OnEnabled", c, [c] { c->OnEnabled(); });
    }
}

void GameObject::RefreshActive(bool parentActive) {
    bool now = parentActive && activeSelf_ && !IsDestroyed();
    if (now == activeInHierarchy_) return;
    // Set before the hooks run, so that a hook calling SetActive starts a nested refresh from the
    // new state.
    activeInHierarchy_ = now;
    Ref<GameObject> self(this);
    // Components are walked by index: a hook may add components (they get their hooks when
    // attached) or destroy this object.
    for (size_t i = 0; i < components_.size() && self.alive(); ++i) {
        Component* c = components_[i].get();
        if (c->IsDestroyed()) continue;
        if (now) {
            if (!c->created_) {
                c->created_ = true;
                World::Guard("OnCreated", c, [c] { c->OnCreated(); });
            }
            if (self.alive() && activeInHierarchy_ && c->enabled_ && !c->enabledState_) {
                c->enabledState_ = true;
                World::Guard("OnEnabled", c, [c] { c->OnEnabled(); });
            }
        } else if (c->enabledState_) {
            c->enabledState_ = false;
            World::Guard("OnDisabled", c, [c] { c->OnDisabled(); });
            c->NotifyListeners(false);
        }
    }
    if (!self.alive()) return;
    // Hooks in one child can destroy or move its siblings, so the walk uses a copy and skips those
    // that left. The children get the current flag, not `now`, which a hook may have made stale.
    std::vector<Ref<GameObject>> children;
    for (Transform* t : transform_.children()) children.emplace_back(t->gameObject());
    for (auto& child : children)
        if (child.alive() && child->transform_.parent() == &transform_) child->RefreshActive(activeInHierarchy_);
}

}  // namespace engine
