#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/render/Mesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

Bounds SkinnedMeshRenderer::bounds() const {
    const Transform& at = rootBone_ ? *rootBone_ : transform();
    Bounds local = localBounds_;
    if (local.IsEmpty() && mesh_) local = mesh_->bounds();
    return local.Transformed(at.localToWorldMatrix());
}

void SkinnedMeshRenderer::ComputeSkinningMatrices(std::vector<glm::mat4>& out) const {
    size_t count = mesh_ ? mesh_->bindposes().size() : 0;
    out.assign(count, glm::mat4(1.0f));
    if (!count) return;
    glm::mat4 toLocal = transform().worldToLocalMatrix();
    const auto& bind = mesh_->bindposes();
    for (size_t i = 0; i < count && i < bones_.size(); ++i)
        if (bones_[i]) out[i] = toLocal * bones_[i]->localToWorldMatrix() * bind[i];
}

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
                if (w <= 0.0f || b >= palette.size()) continue;
                m += palette[b] * w;
                total += w;
            }
            if (total <= 0.0f) continue;  // unweighted vertices stay in bind pose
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
