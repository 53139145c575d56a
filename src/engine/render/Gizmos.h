#pragma once

#include "engine/ui/Color.h"

#include <glm/glm.hpp>

namespace engine {

// Lines for the frame being made, in one current colour: what a developer component draws
// every frame to show where something stands. They go to the debug lines for one frame, so
// they show only while the component keeps drawing them. Main thread only.
class Gizmos {
public:
    static const Color& color();
    static void set_color(const Color& color);
    static void DrawLine(const glm::vec3& from, const glm::vec3& to);
};

}  // namespace engine
