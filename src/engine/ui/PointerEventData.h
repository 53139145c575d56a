#pragma once

#include <glm/vec2.hpp>

namespace engine {

class GameObject;

// What UI handlers hear of one pointer: where it is (screen pixels, origin bottom left), where it
// went down, and the objects it entered, pressed and drags. Handlers may mark it used.
struct PointerEventData {
    int pointerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f};
    glm::vec2 pressPosition{0.0f};
    // Wheel turns as a distance (y up), for scroll handlers.
    glm::vec2 scrollDelta{0.0f};
    GameObject* pointerEnter = nullptr;  // the topmost object under it
    GameObject* pointerPress = nullptr;  // what took the press (down handler, else click handler)
    GameObject* pointerDrag = nullptr;   // what takes the drag
    bool dragging = false;
    bool eligibleForClick = false;
    int clickCount = 0;
    double clickTime = 0;
    bool used = false;
};

}  // namespace engine
