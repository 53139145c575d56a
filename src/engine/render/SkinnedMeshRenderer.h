#pragma once

#include "engine/render/RenderAssetJson.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace engine {

class Mesh;
class Transform;

// Draws a skinned mesh posed by its bones: the bone transforms (in the order of the mesh's bind
// poses) live in the same hierarchy, usually under the model's root, and are moved by the
// animator. The GPU skins with up to four influences per vertex from the palette of
// ComputeSkinningMatrices. Culling uses the local bounds set at import, placed at the root bone.
class SkinnedMeshRenderer final : public Renderer {
public:
    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    void set_sharedMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

    // Bone transforms, one per bind pose (a destroyed bone reads as nullptr and poses as the
    // identity).
    const std::vector<Transform*>& bones() const;
    void set_bones(std::vector<Transform*> bones);
    Transform* rootBone() const;
    void set_rootBone(Transform* bone);

    // Keep skinning while no camera sees the renderer (off by default: off-screen models skip it).
    bool updateWhenOffscreen() const { return updateWhenOffscreen_; }
    void set_updateWhenOffscreen(bool v) { updateWhenOffscreen_ = v; }

    Bounds localBounds() const override;
    void set_localBounds(const Bounds& b);
    // The local bounds placed at the root bone (or at this object without one).
    Bounds bounds() const override;
    void CollectDraws(DrawList& list) override;

    // Skinning matrices in this renderer's space: inverse(renderer world) x bone world x bind
    // pose, one per bone. A missing bone gives the identity.
    void ComputeSkinningMatrices(std::vector<glm::mat4>& out) const;
    // The mesh as posed now, skinned on the CPU, in this renderer's space (positions and normals;
    // the other streams and the runs copied).
    void BakeMesh(Mesh& out) const;

    template <class V>
    void Fields(V& v) {
        RendererFields(v);
        v.Field("mesh", mesh_);
        v.Field("bones", boneObjects_);
        v.Field("rootBone", rootObject_);
        v.Field("localBounds", localBounds_);
        v.Field("updateWhenOffscreen", updateWhenOffscreen_);
    }

private:
    std::shared_ptr<Mesh> mesh_;
    std::vector<Ref<GameObject>> boneObjects_;
    Ref<GameObject> rootObject_;
    mutable std::vector<Transform*> bones_;
    std::vector<float> localBounds_;  // centre and extents; empty: none set
    bool updateWhenOffscreen_ = false;
};

}  // namespace engine
