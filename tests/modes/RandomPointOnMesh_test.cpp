// Random dirt points: inside the chosen triangle, weighted by area, never on refused triangles,
// and the fallbacks for meshes that cannot give a point.
#include "support/EngineFixture.h"

#include "foundation/RandomUtil.h"
#include "modes/RandomPointOnMesh.h"

#include <glm/geometric.hpp>

using namespace plyfold;
using Mesh = std::vector<glm::vec3>;

namespace {

// A unit right triangle at x in [0, 1] and a second one four times its area at x in [10, 12].
const std::vector<uint32_t> kTriangles{0, 1, 2, 3, 4, 5};
// The gap between x = 1 and x = 10 lets the tests tell from a point's x alone which triangle it
// came from.
const Mesh kVertices{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {10, 0, 0}, {12, 0, 0}, {10, 2, 0}};
const Mesh kNormals(6, glm::vec3(0, 0, 1));

class RandomPointOnMeshTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A fixed seed makes the draws from RandomUtil repeat, so the sampled shares below don't
        // vary from run to run.
        RandomUtil::SetSeed(1234);
    }
};

TEST_F(RandomPointOnMeshTest, TriangleSizesAreAreasAndZeroWhereRefused) {
    EXPECT_EQ(RandomPointOnMesh::GetTriSizes(kTriangles, kVertices, nullptr), (std::vector<float>{0.5f, 2.0f}));
    // The filter receives the triangle's number, not a vertex index, and true accepts. A refused
    // triangle keeps its place with size 0, so positions in the result still match triangle
    // numbers.
    EXPECT_EQ(RandomPointOnMesh::GetTriSizes(kTriangles, kVertices, [](int k) { return k != 1; }), (std::vector<float>{0.5f, 0.0f}));
    EXPECT_TRUE(RandomPointOnMesh::GetTriSizes({0, 1}, kVertices, nullptr).empty());
}

TEST_F(RandomPointOnMeshTest, PointsLieInsideTheirTriangleInProportionToItsArea) {
    int onBig = 0;
    // Over 2000 draws the share's standard deviation is about 0.009, so the 0.05 tolerance spans
    // more than five of them.
    for (int i = 0; i < 2000; ++i) {
        const auto p = RandomPointOnMesh::GetRandomLocalPointOnMesh(kTriangles, kVertices, kNormals, nullptr);
        EXPECT_EQ(p.normal, glm::vec3(0, 0, 1));
        if (p.pos.x >= 10.0f) {
            ++onBig;
            // The long edge runs from (12, 0) to (10, 2), where (x - 10) + y = 2. The slack is
            // wider than for the small triangle because floats are coarser near 10.
            ASSERT_LE((p.pos.x - 10.0f) + p.pos.y, 2.0f + 1e-4f);
        } else {
            ASSERT_GE(p.pos.x, 0.0f);
            ASSERT_LE(p.pos.x + p.pos.y, 1.0f + 1e-5f);
        }
    }
    // Four fifths of the area is on the big triangle.
    EXPECT_NEAR(onBig / 2000.0, 0.8, 0.05);
}

TEST_F(RandomPointOnMeshTest, RefusedTrianglesNeverGetAPointAndRefusingAllUsesTheFirst) {
    // Unfiltered, about 40 of these 200 points would fall on the small triangle.
    for (int i = 0; i < 200; ++i) {
        const auto p = RandomPointOnMesh::GetRandomLocalPointOnMesh(kTriangles, kVertices, kNormals, [](int k) { return k == 1; });
        ASSERT_GE(p.pos.x, 10.0f);
    }
    // With every size 0 there is no area to weight by, yet a point on triangle 0 is still
    // returned.
    for (int i = 0; i < 50; ++i) {
        const auto p = RandomPointOnMesh::GetRandomLocalPointOnMesh(kTriangles, kVertices, kNormals, [](int) { return false; });
        ASSERT_LE(p.pos.x, 1.0f);
    }
}

TEST_F(RandomPointOnMeshTest, AMeshWithoutTrianglesLogsAndAnswersTheOrigin) {
    const auto p = RandomPointOnMesh::GetRandomLocalPointOnMesh({}, kVertices, kNormals, nullptr);
    EXPECT_EQ(p.pos, glm::vec3(0.0f));
    EXPECT_EQ(p.normal, glm::vec3(0.0f));
    EXPECT_TRUE(log.Contains("triIndex should never be -1", engine::LogLevel::Error));
    EXPECT_TRUE(log.Contains("IndexOutOfRangeException triIndex: -1 tri count: 0 vertices count:6", engine::LogLevel::Error));
}

TEST_F(RandomPointOnMeshTest, ABrokenIndexIsNotRead) {
    // Index 9 is past the six vertices.
    const std::vector<uint32_t> broken{0, 1, 9};
    const auto p = RandomPointOnMesh::GetRandomLocalPointOnMesh(broken, kVertices, kNormals, nullptr);
    EXPECT_EQ(p.normal, glm::vec3(0.0f));
    // The logged tri count is the length of the index list: 3 for this single triangle.
    EXPECT_TRUE(log.Contains("IndexOutOfRangeException triIndex: 0 tri count: 3 vertices count:6", engine::LogLevel::Error));
}

}  // namespace
