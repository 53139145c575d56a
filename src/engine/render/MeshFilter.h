#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace engine {

class Mesh;

// Holds the mesh a MeshRenderer on the same object draws (and that colliders can share).
class MeshFilter final : public Component {
public:
    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    void set_sharedMesh(std::shared_ptr<Mesh> mesh) {
        mesh_ = std::move(mesh);
        ownCopy_ = false;
    }
    // This filter's own copy of the mesh, made on first use, for changes no one else should see.
    std::shared_ptr<Mesh> mesh();

private:
    std::shared_ptr<Mesh> mesh_;
    bool ownCopy_ = false;
};

}  // namespace engine
