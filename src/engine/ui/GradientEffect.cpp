/*
 * Recolours the vertices of a finished mesh by their place between its lowest and highest position
 * on one axis. Only vertices are coloured, so the blend between them is left to interpolation
 * across each triangle.
 */
#include "engine/ui/GradientEffect.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/UiMesh.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace engine {

void GradientEffect::SetDirty() {
    if (auto* g = GetComponent<Graphic>()) g->SetVerticesDirty();
}

void GradientEffect::ModifyMesh(const Graphic&, UiMesh& mesh) {
    if (mesh.vertices.empty()) return;
    int axis = direction == Direction::Vertical ? 1 : 0;
    float lo = mesh.vertices[0].position[axis], hi = lo;
    for (const auto& v : mesh.vertices) {
        lo = std::min(lo, v.position[axis]);
        hi = std::max(hi, v.position[axis]);
    }
    float span = hi - lo;
    // Offset 1 becomes a shift of 0.5: the start edge is then already halfway to `to`, and
    // everything past the middle is fully `to`.
    float shift = std::clamp(offset, -1.0f, 1.0f) * 0.5f;
    for (auto& v : mesh.vertices) {
        // A mesh with no extent on the axis would divide by zero.
        float t = span > 0 ? (v.position[axis] - lo) / span : 0.0f;
        // t runs from the bottom (or left); `from` is the top (or the left).
        float k = std::clamp((direction == Direction::Vertical ? 1.0f - t : t) + shift, 0.0f, 1.0f);
        Color g{from.r + (to.r - from.r) * k, from.g + (to.g - from.g) * k, from.b + (to.b - from.b) * k,
                from.a + (to.a - from.a) * k};
        if (blend == Blend::Multiply) {
            Color c = UiMesh::UnpackColor(v.color);
            g = Color{c.r * g.r, c.g * g.g, c.b * g.b, c.a * g.a};
        }
        v.color = UiMesh::PackColor(g);
    }
}

}  // namespace engine
