#pragma once

#include "engine/render/RenderAssetJson.h"
#include "engine/scene/Component.h"

#include <memory>

namespace engine {

class Mesh;

// Holds the mesh a MeshRenderer on the same object draws (and that colliders can share). Scene
// files name it by content path, or a built-in shape ("Builtin/Cube", "Builtin/Sphere",
// "Builtin/Plane", "Builtin/Quad").
class MeshFilter final : public Component {
public:
    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    void set_sharedMesh(std::shared_ptr<Mesh> mesh) {
        mesh_ = std::move(mesh);
        ownCopy_ = false;
    }
    // This filter's own copy of the mesh, made on first use, for changes no one else should see.
    std::shared_ptr<Mesh> mesh();

    template <class V>
    void Fields(V& v) {
        v.Field("mesh", mesh_);
    }

private:
    std::shared_ptr<Mesh> mesh_;
    bool ownCopy_ = false;
};

}  // namespace engine
