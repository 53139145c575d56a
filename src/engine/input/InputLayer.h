#pragma once

#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"

namespace engine {

class GameObject;

// A layer of the screen that can claim the pointers going down on it: the UI above the world, the
// world's full-screen layer below. Pointers are offered to the enabled layers from the highest
// priority down; the first that claims one keeps it for its whole life, and the gesture
// recognisers on the claim's target object and its parents are the only ones to see it. A layer
// switched off cancels the pointers it holds and is asked no more.
class InputLayer : public Component {
public:
    struct Hit {
        bool claimed = false;
        // Whose recognisers (with those of its parents) get the pointer; none: the layer keeps it
        // to itself (a UI element handling its own presses).
        GameObject* target = nullptr;
    };

    // Higher first; equal priorities in the order the layers were switched on.
    int priority = 0;

    // Asked once, when a pointer goes down (or the mouse wheel turns at the cursor).
    virtual Hit HitTest(const Pointer& pointer) = 0;

    template <class V>
    void Fields(V& v) {
        v.Field("priority", priority);
    }

protected:
    // A pointer this layer claimed went down (right after the claim), moved, lifted or was
    // cancelled; its phase says which.
    virtual void OnPointerChanged(const Pointer& pointer) { (void)pointer; }

    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class InputManager;
};

}  // namespace engine
