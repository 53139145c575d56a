/*
 * Turns a mesh into GL buffers described by one vertex array. Upload packs the vertex streams into
 * one byte array, joins the sub-mesh indices into one list with a run for each, and records the
 * attribute pointers and the index buffer in the vertex array. BindInstances later adds the
 * per-instance attributes to whichever vertex array is bound, so this one has to be bound first. A
 * current GL context is needed throughout, for construction and destruction too.
 */
#include "engine/render/gl/GlMeshBuffers.h"

#include "engine/render/DrawCommand.h"
#include "engine/render/Mesh.h"
#include "engine/render/gl/GlShaderSource.h"

#include <cstring>

namespace engine {
namespace {

const void* Offset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

GLenum ModeOf(MeshTopology t) {
    switch (t) {
        case MeshTopology::Lines: return GL_LINES;
        case MeshTopology::Points: return GL_POINTS;
        case MeshTopology::Triangles: break;
    }
    return GL_TRIANGLES;
}

}  // namespace

GlMeshBuffers::GlMeshBuffers() {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vertices_);
    glGenBuffers(1, &indices_);
}

GlMeshBuffers::~GlMeshBuffers() {
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &vertices_);
    glDeleteBuffers(1, &indices_);
}

bool GlMeshBuffers::Upload(const Mesh& mesh) {
    size_t n = mesh.vertexCount();
    // An empty mesh returns before anything is changed, so the buffers and runs of an earlier
    // upload stay as they were.
    if (n == 0) return false;
    // Streams one after the other in one buffer.
    std::vector<uint8_t> data;
    struct Stream {
        GLuint location;
        GLint components;
        GLenum type;
        bool integer;
        size_t offset;
    };
    std::vector<Stream> streams;
    // Starts a stream at the next multiple of 16: with 5 vertices the positions take 60 bytes and
    // the next stream begins at 64.
    auto add = [&](GLuint location, GLint components, GLenum type, bool integer, const void* src, size_t bytes) {
        size_t at = (data.size() + 15) / 16 * 16;
        data.resize(at + bytes);
        std::memcpy(data.data() + at, src, bytes);
        streams.push_back(Stream{location, components, type, integer, at});
    };
    add(GlAttribute::Position, 3, GL_FLOAT, false, mesh.vertices().data(), n * sizeof(glm::vec3));
    // An optional stream counts as present only with exactly one entry per vertex; with another
    // length it is left out and its attribute stays disabled.
    if (mesh.normals().size() == n) add(GlAttribute::Normal, 3, GL_FLOAT, false, mesh.normals().data(), n * 12);
    if (mesh.tangents().size() == n) add(GlAttribute::Tangent, 4, GL_FLOAT, false, mesh.tangents().data(), n * 16);
    if (mesh.colors().size() == n) add(GlAttribute::Color, 4, GL_FLOAT, false, mesh.colors().data(), n * 16);
    for (int c = 0; c < Mesh::kMaxUvChannels; ++c)
        if (mesh.uv(c).size() == n)
            add(GlAttribute::Uv0 + static_cast<GLuint>(c), 2, GL_FLOAT, false, mesh.uv(c).data(), n * 8);
    if (mesh.boneWeights().size() == n) {
        std::vector<uint16_t> bones(n * 4);
        std::vector<float> weights(n * 4);
        for (size_t v = 0; v < n; ++v)
            for (size_t k = 0; k < 4; ++k) {
                bones[v * 4 + k] = mesh.boneWeights()[v].boneIndex[k];
                weights[v * 4 + k] = mesh.boneWeights()[v].weight[k];
            }
        // Flagged as integer so that it goes through glVertexAttribIPointer below; the plain call
        // would hand the shader floats.
        add(GlAttribute::BoneIndex, 4, GL_UNSIGNED_SHORT, true, bones.data(), n * 8);
        add(GlAttribute::BoneWeight, 4, GL_FLOAT, false, weights.data(), n * 16);
    }

    // Runs with their base vertex added; 32-bit indices once any index needs them.
    runs_.clear();
    std::vector<uint32_t> all;
    for (int s = 0; s < mesh.subMeshCount(); ++s) {
        auto idx = mesh.GetIndices(s);
        Run r;
        // Counted in indices, not bytes: after a run of 36 the next one starts at 36, and its byte
        // offset is that times indexSize().
        r.firstIndex = static_cast<uint32_t>(all.size());
        r.indexCount = static_cast<uint32_t>(idx.size());
        r.mode = ModeOf(mesh.GetSubMesh(s).topology);
        for (uint32_t i : idx) all.push_back(i < n ? i : 0);  // an index past the end draws vertex 0, never reads past the buffer
        runs_.push_back(r);
    }
    bool wide = false;
    // 65535 still fits 16 bits; a single 65536 makes the whole buffer 32-bit, since the runs share
    // one index type.
    for (uint32_t i : all) wide |= i > 0xFFFFu;
    indexType_ = wide ? GL_UNSIGNED_INT : GL_UNSIGNED_SHORT;

    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size()), data.data(), GL_STATIC_DRAW);
    // The vertex array remembers the attributes of an earlier upload; without this, a stream the
    // mesh no longer has would stay enabled with an old offset.
    for (GLuint l = 0; l <= GlAttribute::BoneWeight; ++l) glDisableVertexAttribArray(l);
    for (const Stream& s : streams) {
        glEnableVertexAttribArray(s.location);
        if (s.integer) glVertexAttribIPointer(s.location, s.components, s.type, 0, Offset(s.offset));
        else glVertexAttribPointer(s.location, s.components, s.type, GL_FALSE, 0, Offset(s.offset));
    }
    // This binding is stored in the bound vertex array, so it must happen between binding vao_ and
    // unbinding it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    if (wide) {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(all.size() * 4), all.data(), GL_STATIC_DRAW);
    } else {
        std::vector<uint16_t> narrow(all.begin(), all.end());
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(narrow.size() * 2), narrow.data(), GL_STATIC_DRAW);
    }
    glBindVertexArray(0);
    return true;
}

void GlMeshBuffers::BindInstances(GLuint instanceBuffer, uint32_t first) {
    // The vertex array must be bound. GL ES 3.0 has no base instance: the attributes move instead.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    // With first = 10, instance 0 of the draw reads entry 10 of the buffer.
    size_t base = static_cast<size_t>(first) * sizeof(InstanceData);
    // A mat4 attribute takes four consecutive locations, one per column, 16 bytes apart.
    for (GLuint c = 0; c < 4; ++c) {
        GLuint l = GlAttribute::InstanceModel + c;
        glEnableVertexAttribArray(l);
        glVertexAttribPointer(l, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData), Offset(base + c * sizeof(glm::vec4)));
        // Divisor 1 advances the attribute once per instance instead of once per vertex.
        glVertexAttribDivisor(l, 1);
    }
    glEnableVertexAttribArray(GlAttribute::InstanceColor);
    glVertexAttribPointer(GlAttribute::InstanceColor, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                          Offset(base + offsetof(InstanceData, color)));
    glVertexAttribDivisor(GlAttribute::InstanceColor, 1);
}

}  // namespace engine
