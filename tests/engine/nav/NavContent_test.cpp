#include "NavFixture.h"

#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavWalkable.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"

namespace nav_test {
namespace {

// A 10 x 10 ground of two triangles in its own space, facing up.
std::shared_ptr<engine::Mesh> GroundMesh() {
    auto mesh = std::make_shared<engine::Mesh>("ground");
    mesh->SetVertices({{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}});
    const uint32_t tris[] = {0, 3, 2, 0, 2, 1};
    mesh->SetTriangles(tris);
    return mesh;
}

TEST_F(NavTest, WalkableMeshesOfTheSceneAreTheGroundOfTheBuild) {
    auto* ground = engine::GameObject::Create("ground");
    ground->transform().set_position({20.0f, 1.0f, 0.0f});
    ground->AddComponent<engine::MeshFilter>()->set_sharedMesh(GroundMesh());
    ground->AddComponent<engine::NavWalkable>();
    // A mesh without the marker is not ground.
    engine::GameObject::Create("prop")->AddComponent<engine::MeshFilter>()->set_sharedMesh(GroundMesh());
    // A mirrored placement still gives ground facing up.
    auto* mirrored = engine::GameObject::Create("mirrored");
    mirrored->transform().set_position({-20.0f, 0.0f, 0.0f});
    mirrored->transform().set_localScale({-1.0f, 1.0f, 1.0f});
    mirrored->AddComponent<engine::MeshFilter>()->set_sharedMesh(GroundMesh());
    mirrored->AddComponent<engine::NavWalkable>();

    auto source = engine::NavMeshSource::CollectFromScene();
    EXPECT_EQ(source.triangleCount(), 4u);
    Load(source);
    engine::NavPoint p;
    ASSERT_TRUE(nav().FindNearest({20.0f, 1.5f, 0.0f}, 1.0f, p));
    EXPECT_NEAR(p.position.y, 1.0f, 0.2f);
    EXPECT_TRUE(nav().FindNearest({-20.0f, 0.5f, 0.0f}, 1.0f, p));
    EXPECT_FALSE(nav().FindNearest({0.0f, 0.0f, 0.0f}, 1.0f, p)) << "the unmarked mesh is not walkable";
}

TEST_F(NavTest, SurfaceHoldsItsGraphWhileEnabled) {
    auto data = std::make_shared<engine::NavMeshData>("ground", FineSettings(), OpenGround());
    auto* surface = engine::GameObject::Create("surface")->AddComponent<engine::NavMeshSurface>();
    surface->set_enabled(false);
    surface->set_navMesh(data);
    surface->set_enabled(true);
    ASSERT_GE(surface->graphId(), 0);
    EXPECT_EQ(nav().graphCount(), 1u);
    // A second surface adds its graph beside the first.
    auto* other = engine::GameObject::Create("other")->AddComponent<engine::NavMeshSurface>();
    other->set_enabled(false);
    other->set_navMesh(std::make_shared<engine::NavMeshData>("far", FineSettings(), OpenGround(5.0f, {60.0f, 0.0f})));
    other->set_enabled(true);
    EXPECT_EQ(nav().graphCount(), 2u);
    surface->set_enabled(false);
    EXPECT_EQ(surface->graphId(), -1);
    EXPECT_EQ(nav().graphCount(), 1u);
    engine().world().DestroyImmediate(other->gameObject());
    EXPECT_EQ(nav().graphCount(), 0u);
}

}  // namespace
}  // namespace nav_test
