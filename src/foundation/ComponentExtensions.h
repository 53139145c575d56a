#pragma once

#include "engine/scene/GameObject.h"

namespace plyfold {

class ComponentExtensions {
public:
    // The first T on the object, added when missing; none for no object.
    template <class T>
    static T* AddOrGetComponent(engine::GameObject* go) {
        if (!go) return nullptr;
        if (T* t = go->GetComponent<T>()) return t;
        return go->AddComponent<T>();
    }
    template <class T>
    static T* AddOrGetComponent(const engine::Component* component) {
        return component ? AddOrGetComponent<T>(component->gameObject()) : nullptr;
    }

    template <class T>
    static void GetAndSetEnable(engine::GameObject* go, bool enable = true) {
        if (!go) return;
        SetEnable(go->GetComponent<T>(), enable);
    }
    template <class T>
    static void GetAndSetEnable(const engine::Component* component, bool enable = true) {
        if (component) GetAndSetEnable<T>(component->gameObject(), enable);
    }

    static void SetEnable(engine::Component* component, bool enable) {
        if (component && !component->IsDestroyed()) component->set_enabled(enable);
    }

    // Editing inside an object template only happens in the content editor.
    static bool IsInTemplateEditingMode(const engine::Component*) { return false; }
};

// A component type with no behaviour in the game.
class Hotkey : public engine::Component {};

}  // namespace plyfold
