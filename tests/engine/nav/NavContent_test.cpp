/*
 * Checks how scene content feeds the navigation system. The first test gathers marked meshes into
 * a build source, loads it and queries the result; the second gives ready data to surfaces and
 * counts graphs as they are switched on, off or destroyed; the third parses a JSON level and reads
 * the fields back from the created components.
 */
#include "NavFixture.h"

#include "engine/assets/ObjectTemplate.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavigationTypes.h"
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
    // Winding decides the facing: for 0, 3, 2 the edges (0, 0, 10) and (10, 0, 10) have the cross
    // product (0, 100, 0), which points up. Swapping two indices would turn the triangle face
    // down.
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
    // A negative x scale reverses the winding in world space, so the same triangles would face
    // down, with (0, -100, 0), unless the collection corrects for it.
    mirrored->transform().set_localScale({-1.0f, 1.0f, 1.0f});
    mirrored->AddComponent<engine::MeshFilter>()->set_sharedMesh(GroundMesh());
    mirrored->AddComponent<engine::NavWalkable>();

    auto source = engine::NavMeshSource::CollectFromScene();
    // Two marked grounds of two triangles each; counting the prop as well would give 6.
    EXPECT_EQ(source.triangleCount(), 4u);
    Load(source);
    engine::NavPoint p;
    ASSERT_TRUE(nav().FindNearest({20.0f, 1.5f, 0.0f}, 1.0f, p));
    EXPECT_NEAR(p.position.y, 1.0f, 0.2f);
    EXPECT_TRUE(nav().FindNearest({-20.0f, 0.5f, 0.0f}, 1.0f, p));
    // Both marked grounds stay at least 15 units from the origin, so a hit here could only come
    // from the prop.
    EXPECT_FALSE(nav().FindNearest({0.0f, 0.0f, 0.0f}, 1.0f, p)) << "the unmarked mesh is not walkable";
}

TEST_F(NavTest, SurfaceHoldsItsGraphWhileEnabled) {
    auto data = std::make_shared<engine::NavMeshData>("ground", FineSettings(), OpenGround());
    auto* surface = engine::GameObject::Create("surface")->AddComponent<engine::NavMeshSurface>();
    // Switched off while the data is assigned, so that enabling is the step that finds it and adds
    // the graph.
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
    // This surface is still enabled when its object goes, so the destruction itself has to take
    // the graph out.
    engine().world().DestroyImmediate(other->gameObject());
    EXPECT_EQ(nav().graphCount(), 0u);
}

TEST_F(NavTest, ContentDescribesAgentsObstaclesAndGround) {
    engine::NavigationTypes::Register();
    std::string text = R"({"objects": [
        {"name": "ground", "components": [{"type": "engine.NavWalkable", "fields": {"area": 5}}]},
        {"name": "walker", "components": [{"type": "engine.NavMeshAgent",
            "fields": {"speed": 2.5, "radius": 0.3, "stoppingDistance": 0.5, "avoidance": false}}]},
        {"name": "rock", "components": [{"type": "engine.NavMeshObstacle",
            "fields": {"shape": 1, "center": [0, 0.5, 0], "size": [2, 1, 2]}}]}
    ]})";
    auto tpl = engine::ObjectTemplate::Parse("level", std::vector<uint8_t>(text.begin(), text.end()));
    ASSERT_TRUE(tpl);
    engine::GameObject* root = engine::Instantiate(*tpl);
    ASSERT_TRUE(root);
    auto walkers = engine::World::Current().FindObjectsOfType<engine::NavMeshAgent>();
    ASSERT_EQ(walkers.size(), 1u);
    EXPECT_FLOAT_EQ(walkers[0]->speed(), 2.5f);
    EXPECT_FLOAT_EQ(walkers[0]->radius(), 0.3f);
    EXPECT_FLOAT_EQ(walkers[0]->stoppingDistance(), 0.5f);
    EXPECT_FALSE(walkers[0]->avoidanceEnabled());
    auto rocks = engine::World::Current().FindObjectsOfType<engine::NavMeshObstacle>();
    ASSERT_EQ(rocks.size(), 1u);
    // The text stores the shape as the enum's number, so 1 has to stay Cylinder for such content
    // to keep its meaning.
    EXPECT_EQ(rocks[0]->shape, engine::NavObstacleShape::Cylinder);
    EXPECT_EQ(rocks[0]->center, glm::vec3(0.0f, 0.5f, 0.0f));
    EXPECT_EQ(rocks[0]->size, glm::vec3(2.0f, 1.0f, 2.0f));
    auto ground = engine::World::Current().FindObjectsOfType<engine::NavWalkable>();
    ASSERT_EQ(ground.size(), 1u);
    EXPECT_EQ(ground[0]->area(), 5);
}

}  // namespace
}  // namespace nav_test
