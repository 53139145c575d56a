/*
 * Checks a mesh's index runs, its refusal of bad input, the choice of index width, computed
 * normals and tangents, and box bounds. All submeshes share one index list, so changing one run
 * shifts the start of those after it. Indices and streams are checked against the current
 * vertices, so positions have to be set first, as TwoQuads does.
 */
#include "engine/render/Mesh.h"

#include <glm/gtc/matrix_transform.hpp>

#include <gtest/gtest.h>

#include <stdexcept>

using engine::Mesh;
using engine::MeshTopology;

namespace {

// Two quads side by side: four triangles over six vertices.
Mesh TwoQuads() {
    // Vertices 1 and 2 belong to both quads. The u coordinate is x / 2 and v is y, which makes the
    // tangents point along +x. The triangles are left to each test.
    Mesh m("quads");
    m.SetVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {2, 0, 0}, {2, 1, 0}});
    m.SetUVs(0, {{0, 0}, {0.5f, 0}, {0.5f, 1}, {0, 1}, {1, 0}, {1, 1}});
    return m;
}

}  // namespace

TEST(Mesh, SubMeshRunsKeepTheirOwnIndicesWhenAnEarlierRunChanges) {
    Mesh m = TwoQuads();
    m.SetSubMeshCount(2);
    m.SetTriangles(std::vector<uint32_t>{0, 1, 2, 0, 2, 3}, 0);
    m.SetTriangles(std::vector<uint32_t>{1, 4, 5, 1, 5, 2}, 1);
    // Shrinking run 0 moves run 1 down without touching its indices.
    m.SetTriangles(std::vector<uint32_t>{0, 1, 2}, 0);
    // Run 0 now holds 3 indices, so run 1 starts at 3 and the list is 3 + 6 = 9 long.
    EXPECT_EQ(m.GetSubMesh(1).indexStart, 3u);
    EXPECT_EQ(m.GetIndices(1), (std::vector<uint32_t>{1, 4, 5, 1, 5, 2}));
    EXPECT_EQ(m.triangles().size(), 9u);
    // The bounds cover only the vertices run 1 uses, 1, 2, 4 and 5, so x starts at 1 and not at 0.
    EXPECT_EQ(m.GetSubMesh(1).bounds.min(), glm::vec3(1, 0, 0));
    EXPECT_EQ(m.GetSubMesh(1).bounds.max(), glm::vec3(2, 1, 0));
}

TEST(Mesh, RefusesBadIndicesAndStreamsOfTheWrongLength) {
    Mesh m = TwoQuads();
    // Six vertices allow indices 0 to 5; two indices do not make a triangle; and one normal cannot
    // serve six vertices.
    EXPECT_THROW(m.SetTriangles(std::vector<uint32_t>{0, 1, 6}), std::out_of_range);
    EXPECT_THROW(m.SetTriangles(std::vector<uint32_t>{0, 1}), std::invalid_argument);
    EXPECT_THROW(m.SetNormals({{0, 0, 1}}), std::invalid_argument);
    // New positions of another count drop the streams that described the old ones.
    m.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    EXPECT_TRUE(m.uv(0).empty());
}

TEST(Mesh, IndexFormatGrowsPastSixteenBitsOnlyWhenNeeded) {
    Mesh m;
    std::vector<glm::vec3> v(70000, glm::vec3(0.0f));
    v[69999] = {1, 1, 1};
    m.SetVertices(v);
    m.SetTriangles(std::vector<uint32_t>{0, 1, 2});
    // The width follows the largest index used, not the 70000 vertices, so small indices still fit
    // in 16 bits.
    EXPECT_EQ(m.indexFormat(), engine::IndexFormat::UInt16);
    m.SetTriangles(std::vector<uint32_t>{0, 1, 69999});
    EXPECT_EQ(m.indexFormat(), engine::IndexFormat::UInt32);
    // The largest vertex reached is 2 + 69990 = 69992, past 65535, though the stored indices are
    // tiny.
    m.SetIndices(std::vector<uint32_t>{0, 1, 2}, MeshTopology::Triangles, 0, 69990);
    EXPECT_EQ(m.indexFormat(), engine::IndexFormat::UInt32);  // base vertex counts
}

TEST(Mesh, NormalsAndTangentsFollowTheFaces) {
    Mesh m = TwoQuads();
    m.SetTriangles(std::vector<uint32_t>{0, 1, 2, 0, 2, 3, 1, 4, 5, 1, 5, 2});
    m.RecalculateNormals();
    m.RecalculateTangents();
    for (size_t i = 0; i < m.vertexCount(); ++i) {
        EXPECT_NEAR(m.normals()[i].z, 1.0f, 1e-5f);
        EXPECT_NEAR(m.tangents()[i].x, 1.0f, 1e-5f);  // u grows along +x
        EXPECT_EQ(m.tangents()[i].w, 1.0f);
    }
}

TEST(Bounds, TransformedBoxHoldsEveryRotatedCorner) {
    engine::Bounds b = engine::Bounds::FromMinMax({-1, -1, -1}, {1, 1, 1});
    glm::mat4 m = glm::rotate(glm::mat4(1.0f), glm::radians(45.0f), glm::vec3(0, 1, 0));
    // Multiplying from the left applies the move after the turn, so the centre lands on x = 5
    // unrotated.
    m = glm::translate(glm::mat4(1.0f), glm::vec3(5, 0, 0)) * m;
    engine::Bounds t = b.Transformed(m);
    EXPECT_NEAR(t.center.x, 5.0f, 1e-5f);
    // Turned 45 degrees about y, a corner at (1, 1) in the xz plane reaches cos 45 + sin 45 =
    // sqrt(2) along x; y is untouched.
    EXPECT_NEAR(t.extents.x, std::sqrt(2.0f), 1e-5f);
    EXPECT_NEAR(t.extents.y, 1.0f, 1e-5f);
    EXPECT_TRUE(engine::Bounds::Empty().IsEmpty());
    engine::Bounds e = engine::Bounds::Empty();
    e.Encapsulate(glm::vec3(3, 4, 5));
    EXPECT_EQ(e.center, glm::vec3(3, 4, 5));  // starts at the first point, not the origin
}
