#pragma once

#include "engine/render/Renderer.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace engine {

class Mesh;
class Transform;

// Draws a skinned mesh posed by its bones: the bone transforms (in the order of the mesh's bind
// poses) live in the same hierarchy, usually under the model's root, and are moved by the
// animator. Culling uses the local bounds set at import, placed at the root bone.
class SkinnedMeshRenderer final : public Renderer {
public:
    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    void set_sharedMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

    // Bone transforms, one per bind pose. They belong to the same model and are destroyed with it.
    const std::vector<Transform*>& bones() const { return bones_; }
    void set_bones(std::vector<Transform*> bones) { bones_ = std::move(bones); }
    Transform* rootBone() const { return rootBone_; }
    void set_rootBone(Transform* bone) { rootBone_ = bone; }

    // Keep skinning while no camera sees the renderer (off by default: off-screen models skip it).
    bool updateWhenOffscreen() const { return updateWhenOffscreen_; }
    void set_updateWhenOffscreen(bool v) { updateWhenOffscreen_ = v; }

    Bounds localBounds() const override { return localBounds_; }
    void set_localBounds(const Bounds& b) { localBounds_ = b; }
    // The local bounds placed at the root bone (or at this object without one).
    Bounds bounds() const override;

    // Skinning matrices in this renderer's space: inverse(renderer world) x bone world x bind
    // pose, one per bone. A missing bone gives the identity.
    void ComputeSkinningMatrices(std::vector<glm::mat4>& out) const;
    // The mesh as posed now, skinned on the CPU, in this renderer's space (positions and normals;
    // the other streams and the runs copied).
    void BakeMesh(Mesh& out) const;

private:
    std::shared_ptr<Mesh> mesh_;
    std::vector<Transform*> bones_;
    Transform* rootBone_ = nullptr;
    Bounds localBounds_ = Bounds::Empty();
    bool updateWhenOffscreen_ = false;
};

}  // namespace engine
