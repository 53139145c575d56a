#pragma once

#include "engine/input/InputLayer.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerEventData.h"

#include <glm/vec2.hpp>

#include <map>
#include <vector>

namespace engine {

class GameObject;
class Graphic;

// The UI's input layer: a pointer that goes down on a raycast target of any canvas with a
// raycaster is the UI's (the world below never sees it), and the UI's handlers hear it: enter,
// exit, down, up, click, begin drag, drag, end drag, and scroll from the mouse wheel. A press
// that turns into a drag of another object (a button inside a scroll view) is no longer a click.
// The mouse's hover (enter and exit without a press) follows the cursor each frame. Gesture
// recognisers on the element under the pointer and its parents get the pointer too.
class UiEventSystem : public InputLayer {
public:
    UiEventSystem();

    // The enabled event system; nullptr when there is none.
    static UiEventSystem* current();

    // Pixels a pointer moves before its press becomes a drag.
    float dragThreshold = 10.0f;
    // Distance one wheel notch scrolls.
    float scrollPerNotch = 40.0f;

    // Whether a UI raycast target is under the point, or under the pointer (which the UI holds).
    bool IsPointerOverUi(glm::vec2 screenPoint) const;
    bool IsPointerOverUi(int pointerId) const;
    // The topmost raycast target under the point over every canvas; nullptr when none.
    GameObject* RaycastTop(glm::vec2 screenPoint) const;
    // The object last pressed (the selected one), and what the pointer is on.
    GameObject* currentSelected() const { return selected_.get(); }
    void SetSelected(GameObject* object) { selected_ = object; }

    Hit HitTest(const Pointer& pointer) override;

protected:
    void OnPointerChanged(const Pointer& pointer) override;
    void Update() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    struct State {
        PointerEventData data;
        Ref<GameObject> enter, press, drag, clickTarget;
        bool potentialDrag = false;
    };
    void SetEnter(State& s, GameObject* target);
    void Release(State& s, bool cancelled);

    std::map<int, State> pointers_;
    State hover_;  // the mouse without a press
    bool mouseSeen_ = false;
    Ref<GameObject> selected_;
};

}  // namespace engine
