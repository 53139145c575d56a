/*
 * Keeps optional vertex streams parallel to the positions and stores the indices of all sub-meshes
 * back to back in one list, where each run knows its start and count. Positions go in first,
 * because the other vertex setters and SetIndices check their input against the vertex count.
 * Replacing one run shifts the starts of the later ones, and the index width is then chosen again.
 * Normals and tangents are derived from the triangle runs, and tangents need normals and UV0
 * beforehand. Edits raise version_, while ReleaseCpuData leaves it alone.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

namespace {

// An empty stream passes, which is how a caller removes an optional one. The setters call this
// before they assign, so a rejected stream leaves the old one in place.
template <class T>
void CheckStream(const std::vector<T>& stream, size_t vertexCount, const char* what) {
    if (!stream.empty() && stream.size() != vertexCount)
        throw std::invalid_argument(std::string("Mesh: the ") + what + " stream has " + std::to_string(stream.size()) +
                                    " entries for " + std::to_string(vertexCount) + " vertices");
}

}  // namespace

void Mesh::SetVertices(std::vector<glm::vec3> positions) {
    vertices_ = std::move(positions);
    // Streams made for another vertex count no longer describe these vertices.
    size_t n = vertices_.size();
    auto drop = [n](auto& stream) {
        if (stream.size() != n) stream.clear();
    };
    // Only the length is compared: moving the vertices of a 100-vertex mesh keeps its normals and
    // UVs, while going to 101 vertices clears them.
    drop(normals_);
    drop(tangents_);
    drop(colors_);
    for (auto& u : uvs_) drop(u);
    drop(boneWeights_);
    // Also refreshes the sub-mesh bounds and raises version_, so there is no separate increment
    // here.
    RecalculateBounds();
}

void Mesh::SetNormals(std::vector<glm::vec3> normals) {
    CheckStream(normals, vertices_.size(), "normal");
    normals_ = std::move(normals);
    ++version_;
}

void Mesh::SetTangents(std::vector<glm::vec4> tangents) {
    CheckStream(tangents, vertices_.size(), "tangent");
    tangents_ = std::move(tangents);
    ++version_;
}

void Mesh::SetColors(std::vector<glm::vec4> colors) {
    CheckStream(colors, vertices_.size(), "colour");
    colors_ = std::move(colors);
    ++version_;
}

const std::vector<glm::vec2>& Mesh::uv(int channel) const {
    if (channel < 0 || channel >= kMaxUvChannels) throw std::out_of_range("Mesh: UV channel out of range");
    return uvs_[static_cast<size_t>(channel)];
}

void Mesh::SetUVs(int channel, std::vector<glm::vec2> uvs) {
    if (channel < 0 || channel >= kMaxUvChannels) throw std::out_of_range("Mesh: UV channel out of range");
    CheckStream(uvs, vertices_.size(), "UV");
    uvs_[static_cast<size_t>(channel)] = std::move(uvs);
    ++version_;
}

void Mesh::SetBoneWeights(std::vector<BoneWeight> weights) {
    CheckStream(weights, vertices_.size(), "bone weight");
    boneWeights_ = std::move(weights);
    ++version_;
}

// Bind poses are counted per bone, not per vertex, so there is no check against the vertex count.
void Mesh::SetBindposes(std::vector<glm::mat4> bindposes) {
    bindposes_ = std::move(bindposes);
    ++version_;
}

void Mesh::SetSubMeshCount(int count) {
    if (count < 0) throw std::invalid_argument("Mesh: negative sub-mesh count");
    auto n = static_cast<size_t>(count);
    // Runs lie in order without gaps, so the end of the last kept run is also the new end of the
    // index list. With runs of 6, 3 and 9 indices, shrinking to two keeps 9.
    if (n < subMeshes_.size()) {
        // Dropped runs take their indices with them.
        uint32_t end = n == 0 ? 0 : subMeshes_[n - 1].indexStart + subMeshes_[n - 1].indexCount;
        indices_.resize(end);
    }
    // New runs are empty and start at the end of the list, which keeps the starts in order for a
    // later SetIndices.
    uint32_t start = static_cast<uint32_t>(indices_.size());
    while (subMeshes_.size() < n) {
        SubMesh s;
        s.indexStart = start;
        s.bounds = Bounds::Empty();
        subMeshes_.push_back(s);
    }
    // Shortens the run list when shrinking; after growth the size is already n.
    subMeshes_.resize(n);
    RecomputeIndexFormat();
    ++version_;
}

void Mesh::SetIndices(std::span<const uint32_t> indices, MeshTopology topology, int subMesh, uint32_t baseVertex) {
    // All checks come before the first change, so input that throws here leaves the mesh as it
    // was.
    if (subMesh < 0) throw std::out_of_range("Mesh: negative sub-mesh index");
    if (topology == MeshTopology::Triangles && indices.size() % 3 != 0)
        throw std::invalid_argument("Mesh: a triangle list needs a multiple of three indices");
    for (uint32_t i : indices)
        if (static_cast<uint64_t>(i) + baseVertex >= vertices_.size())
            throw std::out_of_range("Mesh: index " + std::to_string(i + baseVertex) + " past the " +
                                    std::to_string(vertices_.size()) + " vertices");
    // Writing to a run past the end creates the ones between as well: run 2 on a mesh without runs
    // also adds empty runs 0 and 1.
    if (static_cast<size_t>(subMesh) >= subMeshes_.size()) SetSubMeshCount(subMesh + 1);

    // Taken only after the possible growth above, which may reallocate subMeshes_ and would leave
    // an earlier reference dangling.
    SubMesh& run = subMeshes_[static_cast<size_t>(subMesh)];
    auto oldCount = static_cast<long>(run.indexCount);
    auto first = indices_.begin() + run.indexStart;
    indices_.erase(first, first + oldCount);
    indices_.insert(indices_.begin() + run.indexStart, indices.begin(), indices.end());
    // Later runs move by the change in length. If run 0 goes from 6 to 9 indices, delta is 3 and a
    // run 1 that started at 6 now starts at 9.
    long delta = static_cast<long>(indices.size()) - oldCount;
    for (size_t s = static_cast<size_t>(subMesh) + 1; s < subMeshes_.size(); ++s)
        subMeshes_[s].indexStart = static_cast<uint32_t>(static_cast<long>(subMeshes_[s].indexStart) + delta);

    run.indexCount = static_cast<uint32_t>(indices.size());
    run.topology = topology;
    run.baseVertex = baseVertex;
    run.bounds = Bounds::Empty();
    // Indices are stored without the base vertex, so it is added here to reach the real position.
    for (uint32_t i : indices) run.bounds.Encapsulate(vertices_[i + baseVertex]);
    RecomputeIndexFormat();
    ++version_;
}

std::vector<uint32_t> Mesh::GetIndices(int subMesh) const {
    // GetSubMesh uses at(), so a bad index throws even when the data was released; a negative one
    // becomes a huge size_t and throws too.
    const SubMesh& run = GetSubMesh(subMesh);
    if (!readable_) return {};  // the runs outlive the released index list
    std::vector<uint32_t> out(indices_.begin() + run.indexStart, indices_.begin() + run.indexStart + run.indexCount);
    if (run.baseVertex)
        for (auto& i : out) i += run.baseVertex;
    return out;
}

// Line and point runs are left out. Base vertices are already added, so the results index
// vertices_ directly and the Recalculate methods can use them as they are.
std::vector<uint32_t> Mesh::triangles() const {
    std::vector<uint32_t> out;
    for (int s = 0; s < subMeshCount(); ++s) {
        if (subMeshes_[static_cast<size_t>(s)].topology != MeshTopology::Triangles) continue;
        auto run = GetIndices(s);
        out.insert(out.end(), run.begin(), run.end());
    }
    return out;
}

// UInt16 only lifts the forcing: a mesh that uses index 70000 stays at 32 bits whichever format is
// passed.
void Mesh::set_indexFormat(IndexFormat format) {
    forced32_ = format == IndexFormat::UInt32;
    RecomputeIndexFormat();
    ++version_;
}

void Mesh::RecomputeIndexFormat() {
    if (forced32_) {
        indexFormat_ = IndexFormat::UInt32;
        return;
    }
    // The base vertex counts towards the width: stored index 10 with base 65530 reaches 65540,
    // above 0xFFFF, and so needs 32 bits. A mesh without indices gets 16.
    uint64_t highest = 0;
    for (const SubMesh& run : subMeshes_)
        for (uint32_t k = 0; k < run.indexCount; ++k)
            highest = std::max<uint64_t>(highest, static_cast<uint64_t>(indices_[run.indexStart + k]) + run.baseVertex);
    indexFormat_ = highest > 0xFFFF ? IndexFormat::UInt32 : IndexFormat::UInt16;
}

void Mesh::RecalculateBounds() {
    bounds_ = Bounds::Empty();
    for (const auto& v : vertices_) bounds_.Encapsulate(v);
    for (auto& run : subMeshes_) {
        run.bounds = Bounds::Empty();
        for (uint32_t k = 0; k < run.indexCount; ++k) {
            uint64_t i = static_cast<uint64_t>(indices_[run.indexStart + k]) + run.baseVertex;
            // Indices set for an earlier, longer vertex list may point past the current one; those
            // are skipped.
            if (i < vertices_.size()) run.bounds.Encapsulate(vertices_[i]);
        }
    }
    ++version_;
}

void Mesh::RecalculateNormals() {
    std::vector<glm::vec3> n(vertices_.size(), glm::vec3(0.0f));
    auto tris = triangles();
    for (size_t t = 0; t + 2 < tris.size(); t += 3) {
        const glm::vec3& a = vertices_[tris[t]];
        const glm::vec3& b = vertices_[tris[t + 1]];
        const glm::vec3& c = vertices_[tris[t + 2]];
        glm::vec3 face = glm::cross(b - a, c - a);  // length is twice the area: area weighting
        n[tris[t]] += face;
        n[tris[t + 1]] += face;
        n[tris[t + 2]] += face;
    }
    for (auto& v : n) {
        float len = glm::length(v);
        // Vertices that no triangle uses, or whose faces cancel out, have no direction to
        // normalize and get straight up instead of a division by zero.
        v = len > 1e-12f ? v / len : glm::vec3(0, 1, 0);
    }
    normals_ = std::move(n);
    ++version_;
}

void Mesh::RecalculateTangents() {
    const auto& uv0 = uvs_[0];
    // Without a normal and a UV0 entry for each vertex there is nothing to derive from, so old
    // tangents are removed rather than left stale.
    if (normals_.size() != vertices_.size() || uv0.size() != vertices_.size()) {
        tangents_.clear();
        ++version_;
        return;
    }
    std::vector<glm::vec3> tan(vertices_.size(), glm::vec3(0.0f));
    std::vector<glm::vec3> bitan(vertices_.size(), glm::vec3(0.0f));
    auto tris = triangles();
    for (size_t t = 0; t + 2 < tris.size(); t += 3) {
        uint32_t i0 = tris[t], i1 = tris[t + 1], i2 = tris[t + 2];
        glm::vec3 e1 = vertices_[i1] - vertices_[i0];
        glm::vec3 e2 = vertices_[i2] - vertices_[i0];
        glm::vec2 d1 = uv0[i1] - uv0[i0];
        glm::vec2 d2 = uv0[i2] - uv0[i0];
        // Twice the signed area of the triangle in UV space. Near zero, the UVs span no area and
        // the division below would blow up, so the triangle adds nothing.
        float det = d1.x * d2.y - d2.x * d1.y;
        if (std::abs(det) < 1e-12f) continue;
        float r = 1.0f / det;
        // Solves for the directions in which U and V grow across the triangle. With d1 = (1, 0)
        // and d2 = (0, 1), det is 1, sdir is e1 and tdir is e2.
        glm::vec3 sdir = (e1 * d2.y - e2 * d1.y) * r;
        glm::vec3 tdir = (e2 * d1.x - e1 * d2.x) * r;
        for (uint32_t i : {i0, i1, i2}) {
            tan[i] += sdir;
            bitan[i] += tdir;
        }
    }
    tangents_.resize(vertices_.size());
    for (size_t i = 0; i < vertices_.size(); ++i) {
        const glm::vec3& nrm = normals_[i];
        glm::vec3 t = tan[i] - nrm * glm::dot(nrm, tan[i]);  // Gram-Schmidt
        float len = glm::length(t);
        if (len < 1e-12f) {
            // No UV gradient: any direction perpendicular to the normal will do.
            t = std::abs(nrm.x) < 0.9f ? glm::normalize(glm::cross(nrm, glm::vec3(1, 0, 0)))
                                       : glm::normalize(glm::cross(nrm, glm::vec3(0, 1, 0)));
        } else {
            t /= len;
        }
        // Mirrored UVs turn the bitangent against cross(normal, tangent), which gives -1.
        float w = glm::dot(glm::cross(nrm, t), bitan[i]) < 0.0f ? -1.0f : 1.0f;
        tangents_[i] = glm::vec4(t, w);
    }
    ++version_;
}

// A forced 32-bit format survives, and a released mesh becomes readable again and can be refilled.
void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    tangents_.clear();
    colors_.clear();
    for (auto& u : uvs_) u.clear();
    boneWeights_.clear();
    bindposes_.clear();
    indices_.clear();
    subMeshes_.clear();
    bounds_ = Bounds::Empty();
    indexFormat_ = forced32_ ? IndexFormat::UInt32 : IndexFormat::UInt16;
    readable_ = true;
    ++version_;
}

void Mesh::ReleaseCpuData() {
    // Keep the runs and bounds (culling and drawing need them); drop the streams.
    std::vector<glm::vec3>().swap(vertices_);
    std::vector<glm::vec3>().swap(normals_);
    std::vector<glm::vec4>().swap(tangents_);
    std::vector<glm::vec4>().swap(colors_);
    for (auto& u : uvs_) std::vector<glm::vec2>().swap(u);
    std::vector<BoneWeight>().swap(boneWeights_);
    std::vector<uint32_t>().swap(indices_);
    readable_ = false;
}

// Counts elements in use, not reserved capacity, and leaves out the sub-mesh records.
size_t Mesh::CpuBytes() const {
    size_t bytes = vertices_.size() * sizeof(glm::vec3) + normals_.size() * sizeof(glm::vec3) +
                   tangents_.size() * sizeof(glm::vec4) + colors_.size() * sizeof(glm::vec4) +
                   boneWeights_.size() * sizeof(BoneWeight) + bindposes_.size() * sizeof(glm::mat4) +
                   indices_.size() * sizeof(uint32_t);
    for (const auto& u : uvs_) bytes += u.size() * sizeof(glm::vec2);
    return bytes;
}

}  // namespace engine
