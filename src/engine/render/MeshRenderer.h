#pragma once

#include "engine/render/RenderAssetJson.h"
#include "engine/render/Renderer.h"

namespace engine {

class Mesh;

// Draws the mesh of the MeshFilter on the same object, one material slot per sub-mesh; slots
// past the last sub-mesh draw that sub-mesh again (an overlay material).
class MeshRenderer final : public Renderer {
public:
    // The mesh of the object's MeshFilter, or nullptr.
    Mesh* mesh() const;
    Bounds bounds() const override;
    Bounds localBounds() const override;
    void CollectDraws(DrawList& list) override;

    template <class V>
    void Fields(V& v) {
        RendererFields(v);
    }
};

}  // namespace engine
