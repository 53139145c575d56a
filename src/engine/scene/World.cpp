/*
 * Creates, activates and destroys scenes, and keeps the component lists that the frame loop walks.
 * New components wait in pending_ until MergePending sorts them into components_ and the hook
 * lists; removed ones leave nullptr slots that the next merge clears. Destroy only queues an
 * object, and ProcessDeferredDestroys later sends it down the same path as DestroyImmediate. That
 * path runs the hooks first, then unregisters the components, and frees memory last.
 */
#include "engine/scene/World.h"

#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace engine {
namespace {
// The first World constructed claims this and its destructor clears it; a second one built
// meanwhile neither replaces it nor takes over afterwards.
World* g_current = nullptr;

}  // namespace

World::World() {
    if (!g_current) g_current = this;
    dontDestroyScene_.reset(new Scene("DontDestroyOnLoad", 0));
    dontDestroyScene_->loaded_ = true;
}

// Ordinary scenes go before the keep-alive one. g_current is cleared last, so hooks run during the
// teardown can still reach the world through Current().
World::~World() {
    tearingDown_ = true;
    while (!scenes_.empty()) DestroyScene(scenes_.back().get());
    for (auto* go : dontDestroyScene_->GetRootGameObjects()) DestroyGameObjectNow(go);
    dontDestroyScene_.reset();
    if (g_current == this) g_current = nullptr;
}

World& World::Current() {
    if (!g_current) throw InvalidOperationException("No engine is running: create an engine::Engine first.");
    return *g_current;
}

World* World::CurrentOrNull() { return g_current; }

Scene* World::CreateScene(const std::string& name) {
    scenes_.emplace_back(new Scene(name, nextSceneHandle_++));
    Scene* s = scenes_.back().get();
    if (!activeScene_) activeScene_ = s;
    return s;
}

// loaded_ is set first because IsSceneLive reads it when a hook reparents something to the root.
// The roots are copied into Refs since hooks may destroy or move them during the loop.
void World::ActivateScene(Scene* scene) {
    scene->loaded_ = true;
    std::vector<Ref<GameObject>> roots;
    for (auto* go : scene->GetRootGameObjects()) roots.emplace_back(go);
    for (auto& r : roots)
        if (r.alive()) r->RefreshActive(true);
}

void World::DestroyScene(Scene* scene) {
    if (!scene) return;
    // Roots are destroyed last-created first is not required; keep scene order.
    while (!scene->roots_.empty()) {
        size_t before = scene->roots_.size();
        DestroyGameObjectNow(scene->roots_.front().get());
        // Covers a root that DestroyGameObjectNow left in place, such as one already marked
        // destroyed, for which it returns at once; the loop would otherwise not end.
        if (scene->roots_.size() == before) scene->roots_.erase(scene->roots_.begin());  // defensive
    }
    scene->loaded_ = false;
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](auto& p) { return p.get() == scene; });
    if (it == scenes_.end()) return;
    std::unique_ptr<Scene> owned = std::move(*it);
    scenes_.erase(it);
    if (activeScene_ == scene) {
        activeScene_ = nullptr;
        // The first loaded scene takes over as active, else the first scene of any kind, else
        // none.
        for (auto& s : scenes_)
            if (s->loaded_) {
                activeScene_ = s.get();
                break;
            }
        if (!activeScene_ && !scenes_.empty()) activeScene_ = scenes_.front().get();
    }
}

bool World::IsSceneLive(const Scene* scene) const { return scene && scene->loaded_; }

// The pending flag makes repeated requests harmless: an object enters the queue once however often
// it is passed in.
void World::Destroy(Object* object) {
    if (!object || object->destroyed_ || object->pendingDestroy_) return;
    object->pendingDestroy_ = true;
    deferred_.push_back(object);
}

void World::DestroyImmediate(Object* object) {
    if (!object || object->destroyed_) return;
    if (auto* go = dynamic_cast<GameObject*>(object))
        DestroyGameObjectNow(go);
    else if (auto* c = dynamic_cast<Component*>(object))
        DestroyComponentNow(c);
}

void World::ProcessDeferredDestroys() {
    // Destroying may schedule more destroys; take the list first.
    while (!deferred_.empty()) {
        std::vector<Ref<Object>> batch;
        for (Object* o : deferred_) batch.emplace_back(o);
        deferred_.clear();
        // The test skips objects that went with an earlier one: if a parent and its child are both
        // queued, destroying the parent takes the child along.
        for (auto& o : batch)
            if (o) DestroyImmediate(o.get());
    }
}

void World::DontDestroyOnLoad(Object* object) {
    GameObject* go = dynamic_cast<GameObject*>(object);
    if (!go)
        if (auto* c = dynamic_cast<Component*>(object)) go = c->gameObject();
    if (!go) return;
    if (go->transform().parent()) {
        Log::Warning("[World] DontDestroyOnLoad only works for root objects: " + go->name());
        return;
    }
    Scene* from = go->scene();
    if (from == dontDestroyScene_.get() || !from) return;
    auto& roots = from->roots_;
    auto it = std::find_if(roots.begin(), roots.end(), [&](auto& p) { return p.get() == go; });
    if (it == roots.end()) return;
    auto owned = std::move(*it);
    roots.erase(it);
    dontDestroyScene_->roots_.push_back(std::move(owned));
    // Every descendant needs the new scene_ too, since liveness checks and later moves or
    // destruction go by it.
    std::vector<GameObject*> stack{go};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        g->scene_ = dontDestroyScene_.get();
        for (Transform* t : g->transform().children()) stack.push_back(t->gameObject());
    }
    // The keep-alive scene is always live: an object kept alive during its own scene's loading
    // becomes active now.
    go->RefreshActive(true);
}

void World::DestroyGameObjectNow(GameObject* go) {
    if (!go || go->destroyed_) return;
    // Tell the subtree it is going away: first disable, then tear down, parents before children.
    go->RefreshActive(false);
    std::vector<GameObject*> subtree;
    std::vector<GameObject*> stack{go};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        if (g->destroyed_) continue;
        subtree.push_back(g);
        auto& kids = g->transform().children();
        // Pushed in reverse so that the stack yields children in order: for A with children B and
        // C, the list is A, B, B's descendants, C.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back((*it)->gameObject());
    }
    // The whole subtree is flagged before any Teardown runs, so a hook that destroys another
    // object of this subtree finds it already marked and does nothing.
    for (GameObject* g : subtree) g->destroyed_ = true;
    for (GameObject* g : subtree) {
        for (auto& comp : g->components_) {
            Component* c = comp.get();
            if (c->destroyed_) continue;
            c->destroyed_ = true;
            if (c->created_ && !c->torn_) {
                c->torn_ = true;
                Guard("Teardown", c, [c] { c->Teardown(); });
            }
            c->NotifyListeners(true);
            // Must happen before the memory is released below, as the component lists hold raw
            // pointers.
            UnregisterComponent(c);
        }
    }
    // Release the object from its owner; its children go with it.
    if (Transform* parent = go->transform().parent()) {
        auto& siblings = parent->children_;
        siblings.erase(std::find(siblings.begin(), siblings.end(), &go->transform()));
        auto& store = parent->gameObject()->ownedChildren_;
        auto it = std::find_if(store.begin(), store.end(), [&](auto& p) { return p.get() == go; });
        if (it != store.end()) {
            // Holding the object in a local lets the erase finish before its destructor runs at
            // the end of the block.
            auto owned = std::move(*it);
            store.erase(it);
        }
    } else if (Scene* scene = go->scene_) {
        auto& roots = scene->roots_;
        auto it = std::find_if(roots.begin(), roots.end(), [&](auto& p) { return p.get() == go; });
        if (it != roots.end()) {
            auto owned = std::move(*it);
            roots.erase(it);
        }
    }
}

// An enabled component is told OnDisabled before Teardown, and both run while it is still
// registered and owned by its game object.
void World::DestroyComponentNow(Component* c) {
    if (!c || c->destroyed_) return;
    if (c->enabledState_) {
        c->enabledState_ = false;
        Guard("OnDisabled", c, [c] { c->OnDisabled(); });
        c->NotifyListeners(false);
    }
    c->destroyed_ = true;
    if (c->created_ && !c->torn_) {
        c->torn_ = true;
        Guard("Teardown", c, [c] { c->Teardown(); });
    }
    c->NotifyListeners(true);
    UnregisterComponent(c);
    GameObject* go = c->gameObject_;
    auto& comps = go->components_;
    auto it = std::find_if(comps.begin(), comps.end(), [&](auto& p) { return p.get() == c; });
    if (it != comps.end()) {
        auto owned = std::move(*it);
        comps.erase(it);
    }
}

// The component joins pending_ and not the sorted lists, because a pass may be walking those by
// index.
void World::RegisterComponent(Component* component) {
    component->sequence_ = nextSequence_++;
    pending_.push_back(component);
}

// Slots are blanked, not erased, so indices of a running pass stay valid. A component sits either
// in pending_ or in the merged lists, which is why a hit in pending_ ends the search.
void World::UnregisterComponent(Component* component) {
    for (auto& c : pending_)
        if (c == component) {
            c = nullptr;
            needsCompaction_ = true;
            return;
        }
    for (auto& list : hooks_)
        for (auto& c : list)
            if (c == component) {
                c = nullptr;
                needsCompaction_ = true;
                break;
            }
    for (auto& c : components_)
        if (c == component) {
            c = nullptr;
            needsCompaction_ = true;
            return;
        }
}

void World::MergePending() {
    // Empty slots must go before the insertions below, because the comparison dereferences the
    // entries it meets. Erasing shifts indices, so this must run between passes, not during one.
    if (needsCompaction_) {
        std::erase(components_, nullptr);
        std::erase(pending_, nullptr);
        for (auto& list : hooks_) std::erase(list, nullptr);
        needsCompaction_ = false;
    }
    if (pending_.empty()) return;
    std::vector<Component*> incoming;
    incoming.swap(pending_);
    for (Component* c : incoming) {
        // The order is read once, here, as the lists are kept sorted by it.
        c->executionOrder_ = c->ExecutionOrder();
        auto before = [](const Component* a, const Component* b) { return a->executionOrder_ < b->executionOrder_; };
        // upper_bound places a newcomer after its equals: with orders 0, 0, 5 a new 0 goes to
        // index 2. Equal orders therefore stay in creation order.
        components_.insert(std::upper_bound(components_.begin(), components_.end(), c, before), c);
        // Every hook at first: which ones the class leaves empty shows at their first call.
        for (auto& list : hooks_) list.insert(std::upper_bound(list.begin(), list.end(), c, before), c);
    }
}

// Even with includeInactive a component needs a live game object that belongs to a scene.
bool World::IsFindable(const Component* c, bool includeInactive) const {
    if (c->destroyed_ || c->pendingDestroy_) return false;
    const GameObject* go = c->gameObject_;
    if (!go || go->destroyed_ || !go->scene_) return false;
    if (includeInactive) return true;
    // Active by its own flags and its parents' (objects of a scene still being built count).
    for (const Transform* t = &go->transform(); t; t = t->parent())
        if (!t->gameObject()->activeSelf()) return false;
    return true;
}

void World::Guard(const char* hook, const Component* component, const std::function<void()>& fn) {
    try {
        fn();
    } catch (...) {
        // The exception ends here, so one failing Teardown does not keep the remaining components
        // from being torn down and unregistered.
        ReportCaught(hook, component);
    }
}

// Call this only from within a catch block; elsewhere std::current_exception() is null.
void World::ReportCaught(const char* hook, const Component* component) {
    std::string where = component ? component->TypeName() + "." + hook : std::string(hook);
    LogCaughtException(std::current_exception(), where);
}

}  // namespace engine
