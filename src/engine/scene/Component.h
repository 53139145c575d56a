#pragma once

#include "engine/scene/FrameHook.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Transform;
class Routine;
struct RoutineHandle;

// Base of every behaviour attached to a scene object. The engine calls the hooks below; an
// exception escaping a hook is caught at the engine boundary and logged with its stack text.
//
// Order of the hooks over a component's life:
//   OnCreated   once, when the component first finds its object active in the hierarchy
//   OnEnabled   each time it becomes enabled and active
//   Start       once, before its first Update
//   FixedUpdate every fixed step; Update and LateUpdate every frame; OnEndOfFrame at frame end
//   OnApplicationPause(bool), OnApplicationFocus(bool), OnApplicationQuit  application notices
//   OnDisabled  each time it stops being enabled and active (also before destruction)
//   Teardown    once, when destroyed (only if OnCreated ran)
class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform& transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void set_enabled(bool value);
    bool isActiveAndEnabled() const;

    // Lower runs earlier within each hook; components of equal order run in creation order.
    // Read once, when the component joins the frame loop (at the first pass after it was added).
    virtual int ExecutionOrder() const { return 0; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* AddComponent() const;

    // Step routines run by the engine's frame loop on this component; the first step runs at
    // once. They stop when the component is disabled or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // Told when the component stops being enabled and active, and when it is destroyed. The
    // reactive layer's take-until-disabled builds on these. Returns a token for removal.
    int AddDisabledListener(std::function<void()> listener);
    int AddDestroyedListener(std::function<void()> listener);
    void RemoveListener(int token);

protected:
    Component();

    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnDisabled() {}
    // The per-frame hooks left empty say so at their first call, and the frame loop stops
    // calling them: most components of a scene have no Update at all.
    virtual void Start() {}
    virtual void Update() { MarkHookEmpty(FrameHook::Update); }
    virtual void FixedUpdate() { MarkHookEmpty(FrameHook::FixedUpdate); }
    virtual void LateUpdate() { MarkHookEmpty(FrameHook::LateUpdate); }
    virtual void OnEndOfFrame() { MarkHookEmpty(FrameHook::EndOfFrame); }
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    // The application's window gained (true) or lost the input focus.
    virtual void OnApplicationFocus(bool focused) { (void)focused; }
    virtual void OnApplicationQuit() {}
    virtual void Teardown() {}

private:
    friend class GameObject;
    friend class World;
    friend class Engine;

    struct Listener {
        int token;
        bool onDestroy;
        std::function<void()> fn;
    };
    void NotifyListeners(bool destroyed);
    void MarkHookEmpty(FrameHook hook) { emptyHooks_ |= static_cast<uint8_t>(1u << static_cast<unsigned>(hook)); }
    bool HookEmpty(FrameHook hook) const { return (emptyHooks_ >> static_cast<unsigned>(hook)) & 1u; }

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;     // OnCreated ran
    bool started_ = false;     // Start ran
    bool enabledState_ = false;  // OnEnabled ran and OnDisabled has not since
    bool torn_ = false;        // Teardown ran
    long long sequence_ = 0;   // creation order, ties the execution order
    int executionOrder_ = 0;   // ExecutionOrder() as read when the component joined the frame loop
    uint8_t emptyHooks_ = 0;   // FrameHook bits of hooks the class leaves empty
    std::vector<Listener> listeners_;
};

}  // namespace engine
