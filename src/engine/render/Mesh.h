#pragma once

#include "engine/assets/Asset.h"
#include "engine/render/Bounds.h"
#include "engine/render/GpuResource.h"

#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

enum class MeshTopology { Triangles, Lines, Points };
// How the indices are stored for drawing. UInt16 is chosen automatically while every index fits.
enum class IndexFormat { UInt16, UInt32 };

// A run of the index list drawn with one material slot.
struct SubMesh {
    uint32_t indexStart = 0;
    uint32_t indexCount = 0;
    MeshTopology topology = MeshTopology::Triangles;
    // Added to every index of the run when it is drawn or read.
    uint32_t baseVertex = 0;
    Bounds bounds;  // of the vertices the run uses, in mesh space
};

// Up to four bone influences of one vertex; the weights sum to 1 (or all 0 for an unskinned vertex).
struct BoneWeight {
    std::array<uint16_t, 4> boneIndex{0, 0, 0, 0};
    std::array<float, 4> weight{0, 0, 0, 0};
    friend bool operator==(const BoneWeight&, const BoneWeight&) = default;
};

// Triangle geometry with its vertex streams, index runs (sub-meshes, one per material slot),
// bounds and, for skinned meshes, bone weights and bind poses. The data stays readable on the CPU
// (physics hits read triangles and texture coordinates, navigation reads the ground) unless it
// is explicitly released after upload. Every change bumps version(), which the renderer watches
// to refresh its GPU copy.
class Mesh final : public Asset {
public:
    static constexpr int kMaxUvChannels = 4;

    Mesh() = default;
    explicit Mesh(std::string name) : Asset(std::move(name)) {}

    std::string AssetTypeName() const override { return "Mesh"; }

    // Vertex streams. Optional streams are empty or have exactly vertexCount() entries.
    size_t vertexCount() const { return vertices_.size(); }
    const std::vector<glm::vec3>& vertices() const { return vertices_; }
    // Optional streams of another length are dropped (set them again after the positions).
    void SetVertices(std::vector<glm::vec3> positions);
    const std::vector<glm::vec3>& normals() const { return normals_; }
    void SetNormals(std::vector<glm::vec3> normals);
    // xyz the tangent, w the sign of the bitangent (+1 or -1).
    const std::vector<glm::vec4>& tangents() const { return tangents_; }
    void SetTangents(std::vector<glm::vec4> tangents);
    // Linear RGBA, 0 to 1.
    const std::vector<glm::vec4>& colors() const { return colors_; }
    void SetColors(std::vector<glm::vec4> colors);
    // Channels 0 to 3 (UV0 to UV3).
    const std::vector<glm::vec2>& uv(int channel) const;
    void SetUVs(int channel, std::vector<glm::vec2> uvs);
    const std::vector<BoneWeight>& boneWeights() const { return boneWeights_; }
    void SetBoneWeights(std::vector<BoneWeight> weights);
    // The inverse of each bone's world matrix at bind time, relative to the mesh.
    const std::vector<glm::mat4>& bindposes() const { return bindposes_; }
    void SetBindposes(std::vector<glm::mat4> bindposes);
    bool isSkinned() const { return !boneWeights_.empty() && !bindposes_.empty(); }

    // Index runs.
    int subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
    void SetSubMeshCount(int count);
    const SubMesh& GetSubMesh(int index) const { return subMeshes_.at(static_cast<size_t>(index)); }
    // Replaces run `subMesh`'s indices (appended to the shared index list in run order) and
    // recomputes its bounds. Indices must be below vertexCount() (after adding baseVertex).
    void SetIndices(std::span<const uint32_t> indices, MeshTopology topology, int subMesh = 0,
                    uint32_t baseVertex = 0);
    void SetTriangles(std::span<const uint32_t> triangles, int subMesh = 0) {
        SetIndices(triangles, MeshTopology::Triangles, subMesh);
    }
    // The run's indices with its base vertex added (none once the CPU data was released).
    std::vector<uint32_t> GetIndices(int subMesh) const;
    // Every triangle run's indices, in run order, base vertices added.
    std::vector<uint32_t> triangles() const;
    // The shared index list as stored (runs in order, base vertices not added).
    const std::vector<uint32_t>& indexData() const { return indices_; }
    IndexFormat indexFormat() const { return indexFormat_; }
    // Forces 32-bit indices (16-bit is chosen automatically whenever every index fits).
    void set_indexFormat(IndexFormat format);

    // Bounds of all vertices in mesh space; kept by SetVertices and RecalculateBounds.
    const Bounds& bounds() const { return bounds_; }
    void set_bounds(const Bounds& b) { bounds_ = b; ++version_; }
    void RecalculateBounds();
    // Smooth normals by area-weighted face normals of shared vertices.
    void RecalculateNormals();
    // Tangents from UV0 (needs normals and UV0).
    void RecalculateTangents();

    // Removes every stream and run.
    void Clear();

    // False once ReleaseCpuData ran: only the renderer's GPU copy remains.
    bool isReadable() const { return readable_; }
    void ReleaseCpuData();

    // Bumped by every change; the renderer refreshes its GPU copy when it differs.
    uint64_t version() const { return version_; }

    // Rough memory the CPU streams use, in bytes.
    size_t CpuBytes() const;

    // The device's copy of the streams, made at first draw and refreshed when version() changes.
    GpuResource& gpu() const { return gpu_; }

protected:
    void FreeData() override { ReleaseCpuData(); }

private:
    void RecomputeIndexFormat();

    std::vector<glm::vec3> vertices_;
    std::vector<glm::vec3> normals_;
    std::vector<glm::vec4> tangents_;
    std::vector<glm::vec4> colors_;
    std::array<std::vector<glm::vec2>, kMaxUvChannels> uvs_;
    std::vector<BoneWeight> boneWeights_;
    std::vector<glm::mat4> bindposes_;
    std::vector<uint32_t> indices_;
    std::vector<SubMesh> subMeshes_;
    Bounds bounds_ = Bounds::Empty();
    IndexFormat indexFormat_ = IndexFormat::UInt16;
    bool forced32_ = false;
    bool readable_ = true;
    uint64_t version_ = 1;
    mutable GpuResource gpu_;
};

}  // namespace engine
