#pragma once

namespace engine {

// A rectangle of whole pixels; the origin is the bottom left, as the screen's.
struct RectInt {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int xMax() const { return x + width; }
    int yMax() const { return y + height; }
    friend bool operator==(const RectInt&, const RectInt&) = default;
};

}  // namespace engine
