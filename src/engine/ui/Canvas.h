#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Marks the root of a UI tree; its object's RectTransform holds the canvas size. Canvases may
// nest; the topmost one is the root canvas.
class Canvas : public Component {
public:
    // The topmost canvas among this object and its ancestors.
    Canvas* rootCanvas();
    bool isRootCanvas() { return rootCanvas() == this; }
};

}  // namespace engine
