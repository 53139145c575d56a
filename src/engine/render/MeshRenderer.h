#pragma once

#include "engine/render/Renderer.h"

namespace engine {

class Mesh;

// Draws the mesh of the MeshFilter on the same object, one material slot per sub-mesh.
class MeshRenderer final : public Renderer {
public:
    // The mesh of the object's MeshFilter, or nullptr.
    Mesh* mesh() const;
    Bounds bounds() const override;
    Bounds localBounds() const override;
};

}  // namespace engine
