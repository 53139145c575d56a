/*
 * Ties a mesh to the objects that pose it and supplies its draws, bounds and bone matrices. Bones
 * and root are held as references to game objects and resolved to transforms at each use.
 * CollectDraws queues the mesh, ComputeSkinningMatrices builds the palette that SkinPalettes
 * stores for a frame, and BakeMesh applies the same palette on the CPU.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

// The result refers to a member buffer that the next call overwrites.
const std::vector<Transform*>& SkinnedMeshRenderer::bones() const {
    // Rebuilt from the live references each time, so a destroyed bone never dangles.
    bones_.resize(boneObjects_.size());
    for (size_t i = 0; i < boneObjects_.size(); ++i) {
        GameObject* go = boneObjects_[i].get();
        bones_[i] = go ? &go->transform() : nullptr;
    }
    return bones_;
}

void SkinnedMeshRenderer::set_bones(std::vector<Transform*> bones) {
    boneObjects_.clear();
    for (Transform* t : bones) boneObjects_.emplace_back(t ? t->gameObject() : nullptr);
}

Transform* SkinnedMeshRenderer::rootBone() const {
    GameObject* go = rootObject_.get();
    return go ? &go->transform() : nullptr;
}

void SkinnedMeshRenderer::set_rootBone(Transform* bone) { rootObject_ = Ref<GameObject>(bone ? bone->gameObject() : nullptr); }

Bounds SkinnedMeshRenderer::localBounds() const {
    // The six floats are the centre followed by the extents; any other count reads as no bounds
    // set.
    if (localBounds_.size() != 6) return Bounds::Empty();
    Bounds b;
    b.center = {localBounds_[0], localBounds_[1], localBounds_[2]};
    b.extents = {localBounds_[3], localBounds_[4], localBounds_[5]};
    return b;
}

void SkinnedMeshRenderer::set_localBounds(const Bounds& b) {
    if (b.IsEmpty()) {
        localBounds_.clear();
        return;
    }
    localBounds_ = {b.center.x, b.center.y, b.center.z, b.extents.x, b.extents.y, b.extents.z};
}

Bounds SkinnedMeshRenderer::bounds() const {
    Transform* root = rootBone();
    const Transform& at = root ? *root : transform();
    Bounds local = localBounds();
    // Without bounds of its own the renderer falls back to those of the mesh.
    if (local.IsEmpty() && mesh_) local = mesh_->bounds();
    return local.Transformed(at.localToWorldMatrix());
}

void SkinnedMeshRenderer::CollectDraws(DrawList& list) {
    if (!mesh_ || mesh_->subMeshCount() == 0) return;
    const glm::mat4& model = transform().localToWorldMatrix();
    const auto& slots = sharedMaterials();
    bool skinned = mesh_->isSkinned() && !boneObjects_.empty();
    for (size_t i = 0; i < slots.size(); ++i) {
        if (!slots[i]) continue;
        // Slots beyond the last submesh draw that submesh again: with 2 submeshes, slots 0, 1 and
        // 2 draw 0, 1 and 1.
        int sub = std::min(static_cast<int>(i), mesh_->subMeshCount() - 1);
        if (skinned)
            list.AddSkinnedMesh(*this, *mesh_, sub, slots[i].get(), model);
        else
            list.AddMesh(*mesh_, sub, slots[i].get(), model);
    }
}

// Sizes the palette by the bind poses, so surplus bones are ignored and missing ones keep the
// identity. The product applies from right to left: bind pose, then bone to world, then world to
// this renderer, which leaves the model matrix to be applied afterwards.
void SkinnedMeshRenderer::ComputeSkinningMatrices(std::vector<glm::mat4>& out) const {
    size_t count = mesh_ ? mesh_->bindposes().size() : 0;
    out.assign(count, glm::mat4(1.0f));
    if (!count) return;
    const glm::mat4& toLocal = transform().worldToLocalMatrix();
    const auto& bind = mesh_->bindposes();
    for (size_t i = 0; i < count && i < boneObjects_.size(); ++i)
        if (GameObject* bone = boneObjects_[i].get()) out[i] = toLocal * bone->transform().localToWorldMatrix() * bind[i];
}

// Leaves out empty when there is no mesh or its data is not readable.
void SkinnedMeshRenderer::BakeMesh(Mesh& out) const {
    out.Clear();
    if (!mesh_ || !mesh_->isReadable()) return;
    const Mesh& src = *mesh_;
    std::vector<glm::mat4> palette;
    ComputeSkinningMatrices(palette);
    const auto& weights = src.boneWeights();
    std::vector<glm::vec3> positions = src.vertices();
    std::vector<glm::vec3> normals = src.normals();
    if (!palette.empty() && weights.size() == positions.size()) {
        for (size_t v = 0; v < positions.size(); ++v) {
            glm::mat4 m(0.0f);
            float total = 0.0f;
            for (int k = 0; k < 4; ++k) {
                float w = weights[v].weight[static_cast<size_t>(k)];
                uint16_t b = weights[v].boneIndex[static_cast<size_t>(k)];
                // Influences that point past the palette are dropped, and their weight is left out
                // of the total.
                if (w <= 0.0f || b >= palette.size()) continue;
                m += palette[b] * w;
                total += w;
            }
            if (total <= 0.0f) continue;  // unweighted vertices stay in bind pose
            // Rescales for dropped weights: if 0.5 and 0.25 remain, dividing by 0.75 makes the
            // blend sum to 1 again, so the vertex is not pulled towards the origin.
            m /= total;
            positions[v] = glm::vec3(m * glm::vec4(positions[v], 1.0f));
            if (v < normals.size()) {
                glm::vec3 n = glm::mat3(m) * normals[v];
                float len = glm::length(n);
                normals[v] = len > 0.0f ? n / len : normals[v];
            }
        }
    }
    out.SetVertices(std::move(positions));
    out.SetNormals(std::move(normals));
    if (!src.tangents().empty()) out.SetTangents(src.tangents());
    if (!src.colors().empty()) out.SetColors(src.colors());
    for (int c = 0; c < Mesh::kMaxUvChannels; ++c)
        if (!src.uv(c).empty()) out.SetUVs(c, src.uv(c));
    out.SetSubMeshCount(src.subMeshCount());
    for (int s = 0; s < src.subMeshCount(); ++s) {
        const SubMesh& run = src.GetSubMesh(s);
        auto indices = src.GetIndices(s);
        out.SetIndices(indices, run.topology, s);
    }
}

}  // namespace engine
