/*
 * Reorders rows in place and narrows float pixels to bytes, on the CPU and without any GL call.
 */
#include "engine/render/gl/GlPixelConversion.h"

#include <algorithm>
#include <cmath>

namespace engine {

void GlPixelConversion::FlipRows(std::span<uint8_t> rgba, int width, int height) {
    if (width <= 0 || height <= 0) return;
    size_t row = static_cast<size_t>(width) * 4;
    if (rgba.size() < row * static_cast<size_t>(height)) return;
    // The middle row of an odd height stays put: height 5 swaps rows 0 and 4, then 1 and 3.
    for (int y = 0; y < height / 2; ++y) {
        auto a = rgba.begin() + static_cast<std::ptrdiff_t>(row * static_cast<size_t>(y));
        auto b = rgba.begin() + static_cast<std::ptrdiff_t>(row * static_cast<size_t>(height - 1 - y));
        std::swap_ranges(a, a + static_cast<std::ptrdiff_t>(row), b);
    }
}

// Clamping first keeps the cast within a byte; 0.5 gives 127.5, which rounds to 128.
std::vector<uint8_t> GlPixelConversion::FloatsToRgba8(const float* rgba, size_t pixels) {
    std::vector<uint8_t> out(pixels * 4);
    for (size_t i = 0; i < pixels * 4; ++i)
        out[i] = static_cast<uint8_t>(std::lround(std::clamp(rgba[i], 0.0f, 1.0f) * 255.0f));
    return out;
}

}  // namespace engine
