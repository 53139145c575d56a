// The texture coordinates of paper models the player paints: every face in a place of its own,
// the same shape as in its plane at one scale for all faces.
#include "modelgen/PaperMesh.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <cstddef>
#include <vector>

using plyfold::modelgen::PaperMesh;

namespace {

std::vector<glm::vec3> Square(float y, float half) {
    return {{-half, y, -half}, {half, y, -half}, {half, y, half}, {-half, y, half}};
}

struct FaceRect {
    glm::vec2 lo, hi;
};

// A box (six faces) and a pyramid on it (five more, its base included): faces of several sizes and directions whose
// planes' own coordinates lie on top of each other.
PaperMesh Shapes() {
    PaperMesh mesh;
    mesh.AddLoft(Square(0.0f, 0.4f), Square(0.5f, 0.4f));
    mesh.AddPyramid(Square(0.5f, 0.3f), {0.0f, 0.9f, 0.0f});
    return mesh;
}

// The rectangle each face takes in the texture: faces are runs of vertices between the first
// vertices of their fans, found from the triangles.
std::vector<FaceRect> Faces(const plyfold::modelgen::GltfBuilder::Primitive& p, std::vector<std::vector<uint32_t>>& vertices) {
    std::vector<FaceRect> faces;
    vertices.clear();
    uint32_t base = p.indices.empty() ? 0 : p.indices[0];
    for (size_t t = 0; t < p.indices.size(); t += 3) {
        if (t == 0 || p.indices[t] != base) {
            base = p.indices[t];
            vertices.emplace_back();
            faces.push_back({glm::vec2(1e9f), glm::vec2(-1e9f)});
        }
        for (size_t k = 0; k < 3; ++k) {
            const uint32_t v = p.indices[t + k];
            faces.back().lo = glm::min(faces.back().lo, p.uv0[v]);
            faces.back().hi = glm::max(faces.back().hi, p.uv0[v]);
            vertices.back().push_back(v);
        }
    }
    return faces;
}

TEST(PaperMeshTest, PaintedModelsGiveEveryFaceItsOwnPlaceInTheTexture) {
    const PaperMesh mesh = Shapes();
    std::vector<std::vector<uint32_t>> vertices;
    const std::vector<FaceRect> plain = Faces(mesh.ToPrimitive(0, false), vertices);
    ASSERT_EQ(plain.size(), 11u);
    // Each face's own plane: the box's top and bottom fall on the same texels.
    auto overlap = [](const FaceRect& a, const FaceRect& b) {
        return a.lo.x < b.hi.x && b.lo.x < a.hi.x && a.lo.y < b.hi.y && b.lo.y < a.hi.y;
    };
    bool shared = false;
    for (size_t a = 0; a < plain.size(); ++a)
        for (size_t b = a + 1; b < plain.size(); ++b) shared = shared || overlap(plain[a], plain[b]);
    EXPECT_TRUE(shared) << "the plain coordinates overlap, so this mesh tests the packing";

    const auto packed = mesh.ToPaintablePrimitive(0, false);
    const std::vector<FaceRect> faces = Faces(packed, vertices);
    ASSERT_EQ(faces.size(), plain.size());
    for (size_t a = 0; a < faces.size(); ++a) {
        EXPECT_GE(faces[a].lo.x, 0.0f);
        EXPECT_GE(faces[a].lo.y, 0.0f);
        EXPECT_LE(faces[a].hi.x, 1.0f);
        EXPECT_LE(faces[a].hi.y, 1.0f);
        for (size_t b = a + 1; b < faces.size(); ++b) {
            // Apart by at least the gap of two texels of a 256-texel paint.
            const float gap = 2.0f / 256.0f;
            const FaceRect grown{faces[a].lo - glm::vec2(gap * 0.99f), faces[a].hi + glm::vec2(gap * 0.99f)};
            EXPECT_FALSE(overlap(grown, faces[b])) << a << " and " << b;
        }
    }
    // One scale for all faces, and each keeps its shape: texture distances over model distances
    // are the same everywhere.
    const float scale = glm::distance(packed.uv0[vertices[0][0]], packed.uv0[vertices[0][1]]) /
                        glm::distance(packed.positions[vertices[0][0]], packed.positions[vertices[0][1]]);
    EXPECT_GT(scale, 0.0f);
    for (const auto& face : vertices)
        for (size_t k = 1; k < face.size(); ++k) {
            const float model = glm::distance(packed.positions[face[0]], packed.positions[face[k]]);
            if (model < 1e-4f) continue;
            EXPECT_NEAR(glm::distance(packed.uv0[face[0]], packed.uv0[face[k]]) / model, scale, scale * 1e-3f);
        }
    // Nothing else of the mesh changes.
    const auto unpacked = mesh.ToPrimitive(0, false);
    EXPECT_EQ(packed.positions, unpacked.positions);
    EXPECT_EQ(packed.indices, unpacked.indices);
}

}  // namespace
