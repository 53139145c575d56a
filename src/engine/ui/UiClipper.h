#pragma once

#include "engine/render/DrawCommand.h"

#include <glm/vec4.hpp>

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// Cuts UI triangles at a rectangle (xMin, yMin, xMax, yMax): what rectangular masks do without a
// stencil. Texture coordinates and colours are interpolated at the cuts.
class UiClipper {
public:
    enum class Result { Inside, Partly, Outside };

    // Where the vertices lie against the rectangle (by their bounds).
    static Result Classify(std::span<const DynamicVertex> vertices, const glm::vec4& rect);
    // Appends the clipped triangles of `indices` (into `vertices`) to outVertices / outIndices.
    static void Clip(std::span<const DynamicVertex> vertices, std::span<const uint32_t> indices, const glm::vec4& rect,
                     std::vector<DynamicVertex>& outVertices, std::vector<uint32_t>& outIndices);
};

}  // namespace engine
