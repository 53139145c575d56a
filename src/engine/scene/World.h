#pragma once

#include "engine/scene/FrameHook.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Component;
class GameObject;

class Object;
class Scene;

// Everything that lives in scenes: the loaded scenes, the components in execution order for the
// frame loop's hooks, and the objects waiting for their deferred destruction. Owned by the Engine.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static World* CurrentOrNull();

    // Scenes.
    Scene* CreateScene(const std::string& name);
    Scene* activeScene() const { return activeScene_; }
    void SetActiveScene(Scene* scene) { activeScene_ = scene; }
    Scene* dontDestroyOnLoadScene() const { return dontDestroyScene_.get(); }
    const std::vector<std::unique_ptr<Scene>>& scenes() const { return scenes_; }
    // Marks a scene built and runs the creation and enable hooks of its objects in order.
    void ActivateScene(Scene* scene);
    // Destroys every object of the scene at once and forgets the scene.
    void DestroyScene(Scene* scene);
    bool IsSceneLive(const Scene* scene) const;

    // Object lifetime.
    void Destroy(Object* object);           // at the end of the frame
    void DestroyImmediate(Object* object);  // now
    void DontDestroyOnLoad(Object* object);
    void ProcessDeferredDestroys();

    // Components in (execution order, creation order). Entries of destroyed components become
    // nullptr until the next compaction; components added during a pass wait in a pending list
    // and join at the next pass.
    void RegisterComponent(Component* component);
    void UnregisterComponent(Component* component);
    void MergePending();
    const std::vector<Component*>& components() const { return components_; }
    const std::vector<Component*>& pendingComponents() const { return pending_; }
    // The components that may need `hook`, in the same order as components(): a subsequence of
    // it without those whose class leaves the hook empty (found at their first call) and, for
    // Start, without those that started. Entries may be nullptr until the next compaction.
    std::vector<Component*>& hookList(FrameHook hook) { return hooks_[static_cast<size_t>(hook)]; }
    // Drops entry `index` of a hook list (during its pass; compacted at the next MergePending).
    void DropFromHook(FrameHook hook, size_t index) {
        hooks_[static_cast<size_t>(hook)][index] = nullptr;
        needsCompaction_ = true;
    }
    // Every registered component in a loaded scene whose object is active by its own flags and
    // its parents', including those not yet told OnCreated (as the engine's find query does).
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;

    // Runs `fn` and logs an exception escaping it with its stack text instead of propagating.
    static void Guard(const char* hook, const Component* component, const std::function<void()>& fn);
    // The same without wrapping `fn` in a std::function: the frame loop calls this for every
    // component and hook each frame.
    template <class Fn>
    static void Guard(const char* hook, const Component* component, Fn&& fn) {
        try {
            fn();
        } catch (...) {
            ReportCaught(hook, component);
        }
    }

    bool tearingDown() const { return tearingDown_; }

private:
    // Logs the exception being handled as escaping `hook` of `component`.
    static void ReportCaught(const char* hook, const Component* component);
    bool IsFindable(const Component* c, bool includeInactive) const;
    void DestroyGameObjectNow(GameObject* go);
    void DestroyComponentNow(Component* c);

    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> dontDestroyScene_;
    Scene* activeScene_ = nullptr;
    int nextSceneHandle_ = 1;
    std::vector<Component*> components_;
    std::vector<Component*> pending_;
    std::array<std::vector<Component*>, kFrameHookCount> hooks_;
    bool needsCompaction_ = false;
    std::vector<Object*> deferred_;
    bool tearingDown_ = false;
    long long nextSequence_ = 1;

    friend class Component;
    friend class GameObject;
};

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
    for (const auto* list : {&components_, &pending_})
        for (Component* c : *list)
            if (c && IsFindable(c, includeInactive))
                if (auto* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (const auto* list : {&components_, &pending_})
        for (Component* c : *list)
            if (c && IsFindable(c, includeInactive))
                if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    return out;
}

// The engine's object functions.
inline void Destroy(Object* object) { World::Current().Destroy(object); }
inline void DestroyImmediate(Object* object) { World::Current().DestroyImmediate(object); }
inline void DontDestroyOnLoad(Object* object) { World::Current().DontDestroyOnLoad(object); }
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    return World::Current().FindObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return World::Current().FindObjectsOfType<T>(includeInactive);
}

}  // namespace engine
