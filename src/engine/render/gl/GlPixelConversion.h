#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// Pixel rows and formats between the engine's images (RGBA8, rows from the top) and GL's
// (rows from the bottom; float reads of half-float targets).
class GlPixelConversion {
public:
    // Reverses the order of the rows of RGBA8 pixels, in place.
    static void FlipRows(std::span<uint8_t> rgba, int width, int height);
    // RGBA floats to RGBA8, clamped to 0..1.
    static std::vector<uint8_t> FloatsToRgba8(const float* rgba, size_t pixels);
};

}  // namespace engine
