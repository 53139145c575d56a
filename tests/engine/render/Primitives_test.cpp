/*
 * Checks the built-in cylinder's size, the direction its triangles face, and that asking for it by
 * name twice gives the same mesh.
 */
#include "engine/render/Mesh.h"
#include "engine/render/Primitives.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::Primitives;

TEST(Primitives, CylinderStandsAlongYWithItsFacesOutwardAndIsSharedByName) {
    auto mesh = Primitives::Cylinder(0.5f, 2.0f, 16);
    ASSERT_NE(mesh, nullptr);
    const auto& b = mesh->bounds();
    // The height of 2 is centred on the origin, so y runs from -1 to 1.
    EXPECT_NEAR(b.min().y, -1.0f, 1e-5f);
    EXPECT_NEAR(b.max().y, 1.0f, 1e-5f);
    EXPECT_NEAR(b.max().x, 0.5f, 1e-5f);
    EXPECT_NEAR(b.min().z, -0.5f, 1e-3f);
    // Every triangle's front (the engine's clockwise winding: cross(b - a, c - a)) faces away
    // from the axis or the middle, and agrees with its vertices' normals.
    auto tri = mesh->triangles();
    ASSERT_EQ(tri.size() % 3, 0u);
    ASSERT_GT(tri.size(), 0u);
    const auto& p = mesh->vertices();
    const auto& n = mesh->normals();
    for (size_t i = 0; i < tri.size(); i += 3) {
        glm::vec3 a = p[tri[i]], bb = p[tri[i + 1]], c = p[tri[i + 2]];
        glm::vec3 face = glm::cross(bb - a, c - a);
        glm::vec3 centre = (a + bb + c) / 3.0f;
        // A cap triangle has all its corners at y = 1 or -1, so its centre does too and outward is
        // along y. A side triangle's centre lies well between, and outward is away from the axis.
        glm::vec3 out = std::abs(centre.y) > 0.999f ? glm::vec3(0, centre.y, 0) : glm::vec3(centre.x, 0, centre.z);
        EXPECT_GT(glm::dot(face, out), 0.0f) << "triangle " << i / 3;
        EXPECT_GT(glm::dot(face, n[tri[i]]), 0.0f) << "triangle " << i / 3;
    }
    EXPECT_EQ(Primitives::Named("Builtin/Cylinder"), Primitives::Named("Builtin/Cylinder"));
    EXPECT_NE(Primitives::Named("Builtin/Cylinder"), nullptr);
}
