#pragma once

#include <glm/vec2.hpp>

#include <string>

namespace engine {

// An axis-aligned rectangle: its corner with the smallest coordinates, and its size (screen
// rectangles have their origin at the bottom left).
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    glm::vec2 position() const { return {x, y}; }
    glm::vec2 size() const { return {width, height}; }

    // "(x:0.00, y:0.00, width:1080.00, height:2340.00)", as the engine's logs write rectangles.
    std::string ToString() const;

    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine
