#pragma once

#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "foundation/SingletonLifeCycleType.h"

#include <mutex>
#include <typeinfo>

namespace plyfold {

namespace singleton_detail {
// True while the application quits or a scene unloads: the accessor then never creates.
bool IsTearingDown();
void LogInitializeFailure(const std::string& typeName, const std::exception_ptr& error);
// "~" followed by the type's full name: the name of the scene object Instance makes.
std::string CreatedObjectName(const std::type_info& type);
}  // namespace singleton_detail

// Base of the scene-bound managers; T is the manager class itself
// (class CurrencyManager : public Singleton<CurrencyManager>).
//
// Instance returns the stored manager, else one active component found in the loaded scenes,
// else a new scene object "~<full type name>" carrying the component. Finding, creating and the
// one call of SingletonInitialize run under the type's own re-entrant lock. A second component
// of the type destroys its own object and logs "Duplicate singleton:<name>".
//
// If SingletonInitialize throws, the manager is not counted as initialised: the failure is
// logged, reaches the caller, and the next Instance initialises it again.
template <class T>
class Singleton : public engine::Component {
public:
    static T* Instance() {
        if (singleton_detail::IsTearingDown()) return stored().get();
        std::lock_guard lock(mutex());
        if (!stored()) {
            set_instance(engine::World::Current().FindObjectOfType<T>());
            if (!stored()) {
                auto* go = engine::GameObject::Create("");
                go->SetActive(false);
                T* created = go->AddComponent<T>();
                set_instance(created);
                go->set_name(singleton_detail::CreatedObjectName(typeid(T)));
                go->SetActive(true);
            }
        }
        T* instance = stored().get();
        if (instance && !initialized()) RunInitialize(instance);
        return stored().get();
    }

    // True when an instance is stored and alive; never creates.
    static bool Exists() { return stored().get() != nullptr; }

    virtual void SingletonInitialize() {}
    virtual SingletonLifeCycleType GetSingletonLifeCycleType() const { return SingletonLifeCycleType::LiveSceneOnly; }

    // Destroys the instance's scene object at once and forgets it.
    virtual void Destroy() {
        if (auto* go = gameObject()) engine::DestroyImmediate(go);
        stored() = nullptr;
        initialized() = false;
    }

protected:
    // The creation hook. Managers with creation work of their own call this first.
    void OnCreated() override { Register(); }

    void Register() {
        std::lock_guard lock(mutex());
        T* self = static_cast<T*>(this);
        if (!stored()) {
            stored() = self;  // the lifetime rule is not applied here
            initialized() = false;
            RunInitialize(self);
        } else if (stored().get() != self) {
            engine::Destroy(gameObject());
            engine::Log::Error("Duplicate singleton:" + gameObject()->name());
        }
    }

private:
    static engine::Ref<T>& stored() {
        static engine::Ref<T> instance;
        return instance;
    }
    static bool& initialized() {
        static bool flag = false;
        return flag;
    }
    static std::recursive_mutex& mutex() {
        static std::recursive_mutex m;
        return m;
    }

    static void set_instance(T* value) {
        if (stored().get() != value) initialized() = false;
        stored() = value;
        if (value && !value->IsDestroyed() &&
            value->GetSingletonLifeCycleType() == SingletonLifeCycleType::LiveForever)
            engine::DontDestroyOnLoad(value->transform().root()->gameObject());
    }

    static void RunInitialize(T* instance) {
        // Stored before initialising, so SingletonInitialize may reach Instance of its own type.
        initialized() = true;
        try {
            instance->SingletonInitialize();
        } catch (...) {
            initialized() = false;
            singleton_detail::LogInitializeFailure(engine::DemangledTypeName(typeid(T).name()), std::current_exception());
            throw;
        }
    }
};

}  // namespace plyfold
