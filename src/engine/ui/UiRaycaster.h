#pragma once

#include "engine/scene/Component.h"

#include <glm/vec2.hpp>

#include <vector>

namespace engine {

class Canvas;
class Graphic;

// Finds the graphics of its canvas under a screen point, topmost first: raycast targets that are
// enabled, inside every mask above them, on a layer of eventMask, and not under a canvas group
// that lets presses through. Switched off, its canvas takes no presses.
class UiRaycaster : public Component {
public:
    struct Hit {
        Graphic* graphic = nullptr;
        int depth = 0;  // drawing position within the canvas; higher is on top
    };

    // Layers whose graphics take presses (all by default).
    int eventMask = -1;

    Canvas* canvas() const;
    void Raycast(glm::vec2 screenPoint, std::vector<Hit>& hits) const;

    template <class V>
    void Fields(V& v) {
        v.Field("eventMask", eventMask);
    }
};

}  // namespace engine
