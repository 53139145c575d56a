#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <vector>

namespace engine {

class Mesh;

// A mesh's vertex array: one buffer with every stream the mesh has (each at its fixed attribute
// location), one index buffer with each sub-mesh's run, base vertex already added (GL ES 3.0
// draws have no base vertex).
class GlMeshBuffers {
public:
    struct Run {
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
        GLenum mode = GL_TRIANGLES;
    };

    GlMeshBuffers();
    ~GlMeshBuffers();
    GlMeshBuffers(const GlMeshBuffers&) = delete;
    GlMeshBuffers& operator=(const GlMeshBuffers&) = delete;

    // Uploads the mesh's streams and runs; false when it has no vertices.
    bool Upload(const Mesh& mesh);
    // Points the instance attributes at `instanceBuffer` from instance `first` on.
    void BindInstances(GLuint instanceBuffer, uint32_t first);

    GLuint vao() const { return vao_; }
    GLenum indexType() const { return indexType_; }
    uint32_t indexSize() const { return indexType_ == GL_UNSIGNED_INT ? 4u : 2u; }
    const std::vector<Run>& runs() const { return runs_; }

private:
    GLuint vao_ = 0;
    GLuint vertices_ = 0;
    GLuint indices_ = 0;
    GLenum indexType_ = GL_UNSIGNED_SHORT;
    std::vector<Run> runs_;
};

}  // namespace engine
