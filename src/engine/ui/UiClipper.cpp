/*
 * Sorts UI geometry by its bounds into inside, outside or partly inside a rectangle, and cuts
 * triangles to that rectangle. Classify is the cheap test; Clip works triangle by triangle and
 * calls Lerp for each new corner on an edge. No state is kept between calls, and Clip appends, so
 * several meshes can share one pair of output buffers.
 */
#include "engine/ui/UiClipper.h"

#include "engine/ui/UiMesh.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

DynamicVertex Lerp(const DynamicVertex& a, const DynamicVertex& b, float t) {
    DynamicVertex v;
    v.position = a.position + (b.position - a.position) * t;
    v.uv = a.uv + (b.uv - a.uv) * t;
    uint32_t c = 0;
    // Each 8-bit channel is blended alone, and 0.5 rounds to nearest: 0 to 255 at t = 0.5 gives
    // 128. With t in 0..1 no channel spills into its neighbour.
    for (int shift = 0; shift < 32; shift += 8) {
        float ca = static_cast<float>((a.color >> shift) & 0xFF);
        float cb = static_cast<float>((b.color >> shift) & 0xFF);
        c |= static_cast<uint32_t>(ca + (cb - ca) * t + 0.5f) << shift;
    }
    v.color = c;
    return v;
}

}  // namespace

UiClipper::Result UiClipper::Classify(std::span<const DynamicVertex> vertices, const glm::vec4& rect) {
    if (vertices.empty()) return Result::Inside;
    float x0 = vertices[0].position.x, x1 = x0, y0 = vertices[0].position.y, y1 = y0;
    for (const auto& v : vertices) {
        x0 = std::min(x0, v.position.x);
        x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y);
        y1 = std::max(y1, v.position.y);
    }
    // Bounds that merely touch an edge count as outside. Partly may still be reported for
    // triangles that miss the rectangle.
    if (x1 <= rect.x || x0 >= rect.z || y1 <= rect.y || y0 >= rect.w) return Result::Outside;
    if (x0 >= rect.x && x1 <= rect.z && y0 >= rect.y && y1 <= rect.w) return Result::Inside;
    return Result::Partly;
}

void UiClipper::Clip(std::span<const DynamicVertex> vertices, std::span<const uint32_t> indices, const glm::vec4& rect,
                     std::vector<DynamicVertex>& outVertices, std::vector<uint32_t>& outIndices) {
    // Sutherland-Hodgman against the four edges; a triangle gives at most a 7-gon.
    std::array<DynamicVertex, 16> a{}, b{};
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        int n = 3;
        for (int k = 0; k < 3; ++k) a[static_cast<size_t>(k)] = vertices[indices[t + static_cast<size_t>(k)]];
        // The edges go xMin, yMin, xMax, yMax. Each pass reads the polygon from a, writes b and
        // swaps, so a holds the result.
        for (int edge = 0; edge < 4 && n > 0; ++edge) {
            int axis = edge % 2;
            bool isMin = edge < 2;
            float limit = isMin ? (axis == 0 ? rect.x : rect.y) : (axis == 0 ? rect.z : rect.w);
            auto inside = [&](const DynamicVertex& v) {
                return isMin ? v.position[axis] >= limit : v.position[axis] <= limit;
            };
            int m = 0;
            for (int i = 0; i < n; ++i) {
                const DynamicVertex& cur = a[static_cast<size_t>(i)];
                const DynamicVertex& next = a[static_cast<size_t>((i + 1) % n)];
                bool ci = inside(cur), ni = inside(next);
                if (ci) b[static_cast<size_t>(m++)] = cur;
                if (ci != ni) {
                    float d = next.position[axis] - cur.position[axis];
                    // From x = -10 to 30 with limit 0, d is 40 and s is 0.25.
                    float s = d != 0.0f ? (limit - cur.position[axis]) / d : 0.0f;
                    b[static_cast<size_t>(m++)] = Lerp(cur, next, std::clamp(s, 0.0f, 1.0f));
                }
            }
            n = m;
            std::swap(a, b);
        }
        if (n < 3) continue;
        uint32_t first = static_cast<uint32_t>(outVertices.size());
        for (int i = 0; i < n; ++i) outVertices.push_back(a[static_cast<size_t>(i)]);
        // The convex polygon fans out from its first corner: four corners give 0 1 2 and 0 2 3,
        // offset by first.
        for (int i = 1; i + 1 < n; ++i) {
            outIndices.push_back(first);
            outIndices.push_back(first + static_cast<uint32_t>(i));
            outIndices.push_back(first + static_cast<uint32_t>(i) + 1);
        }
    }
}

}  // namespace engine
