/*
 * Times selection queries against one fixed scene that is built before the clock starts. The
 * FullScene constructor sets up the camera rig, the layer order, the colliders and the tap points,
 * then runs one engine step; the benchmark afterwards only reads the taps and calls the selection
 * control. A single seeded generator feeds the prop positions first and the taps second, so
 * adding, removing or reordering props also moves every later prop and every tap, and timings from
 * before and after such a change measure different work.
 */
#include <benchmark/benchmark.h>

#include "app/GlobalVar.h"
#include "camera/CameraControl.h"
#include "camera/SelectionControl.h"
#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/scene/GameObject.h"

#include <cmath>
#include <memory>
#include <random>
#include <vector>

// One world tap: the selection query the tap runs (ray against the selectable layers, the sphere
// sweep when that misses, then the floor). The scene stands for a full main scene: three islands of
// rolling ground (12,800 triangles each), six habitats, 60 animals, 50 pickups, 120 decorations,
// 40 doodads and 30 obstacles, seen by the rig's camera at the default zoom. Each iteration is one
// query at the next of 512 screen points spread over the screen; most fall through to the floor,
// the slowest path.
namespace {

using Layers = plyfold::GlobalVar::Layers;

// Builds a square grid of 81 x 81 vertices centred on the origin, with heights within 0.6 of zero.
// Its 80 x 80 cells give two triangles each, 12,800 in all.
std::shared_ptr<engine::Mesh> Island(float radius) {
    constexpr int n = 80;
    std::vector<glm::vec3> v;
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= n; ++j) {
            // The float radius comes first, so the division is not an integer one: with radius 20,
            // i = 0 gives -20, i = 40 gives 0 and i = 80 gives 20.
            const float x = 2 * radius * i / n - radius, z = 2 * radius * j / n - radius;
            v.push_back({x, 0.6f * std::sin(x * 0.3f) * std::cos(z * 0.25f), z});
        }
    std::vector<uint32_t> tris;
    // Must match the order of the pushes above, where j runs fastest: a row has n + 1 = 81
    // vertices, so at(1, 0) is 81.
    auto at = [](int i, int j) { return static_cast<uint32_t>(i * (n + 1) + j); };
    // Cell (0, 0) becomes triangles 0, 1, 82 and 0, 82, 81. Both are wound the same way, with the
    // cross product of their edges pointing up.
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            tris.insert(tris.end(), {at(i, j), at(i, j + 1), at(i + 1, j + 1), at(i, j), at(i + 1, j + 1), at(i + 1, j)});
    auto mesh = std::make_shared<engine::Mesh>("island");
    mesh->SetVertices(std::move(v));
    mesh->SetTriangles(tris);
    return mesh;
}

// The engine is the first member, so it exists before the constructor body creates any object and
// is destroyed after the other members.
struct FullScene {
    engine::Engine engine;
    plyfold::SelectionControl* selection = nullptr;
    std::vector<glm::vec2> taps;

    FullScene() {
        engine::Screen::SetSize(1280, 720);
        auto* rigObject = engine::GameObject::Create("CameraRig");
        // The rig stays inactive until its limits, camera and bounds are assigned, so it is never
        // active with half its fields set.
        rigObject->SetActive(false);
        auto child = [&](const char* name, glm::vec3 local) {
            auto* go = engine::GameObject::Create(name);
            go->transform().SetParent(&rigObject->transform(), false);
            go->transform().set_localPosition(local);
            return go;
        };
        auto* rig = rigObject->AddComponent<plyfold::CameraControl>();
        rig->ZoomInLimit = child("ZoomInLimit", {0, 10, -10});
        rig->ZoomOutLimit = child("ZoomOutLimit", {0, 100, -100});
        rig->ZoomTarget = child("ZoomTarget", {0, 0, 0});
        // Halfway between the two zoom limits: (10 + 100) / 2 = 55.
        auto* camObject = child("Main Camera", {0, 55, -55});
        camObject->set_tag("MainCamera");
        camObject->transform().LookAt(glm::vec3(0.0f));
        rig->camera = camObject->AddComponent<engine::Camera>();
        rig->camera->set_farClipPlane(2000.0f);
        rig->bounds = engine::Bounds(glm::vec3(0.0f), glm::vec3(400.0f));
        rigObject->SetActive(true);

        selection = plyfold::SelectionControl::Instance();
        // Lists the five prop layers in order 0 to 4. The ground and obstacle layers also carry
        // colliders but get no entry here.
        selection->ControlSettings.selectLayerOrderIndexedMap = {{Layers::FacilityLayer(), 0},
                                                                 {Layers::AnimalLayer(), 1},
                                                                 {Layers::PowerupLayer(), 2},
                                                                 {Layers::DecoLayer(), 3},
                                                                 {Layers::DoodadLayer(), 4}};

        std::mt19937 rng(11);
        const glm::vec3 islands[] = {{-45, 0, 0}, {0, 0, 20}, {45, 0, -10}};
        for (const glm::vec3& centre : islands) {
            auto* ground = engine::GameObject::Create("island");
            ground->set_layer(Layers::GroundLayer());
            ground->transform().set_position(centre);
            // With radius 20 and centres at x = -45, 0 and 45, the islands span -65 to -25, -20 to
            // 20 and 25 to 65, leaving gaps of 5 between them.
            ground->AddComponent<engine::MeshCollider>()->set_sharedMesh(Island(20.0f));
        }
        // Keeps prop centres at least 2 units inside an island's edge.
        std::uniform_real_distribution<float> offset(-18.0f, 18.0f);
        // Deals props to the islands in turn, so 50 pickups split 17, 17 and 16. The layer and
        // position are set before the callback adds the collider.
        auto place = [&](int layer, int count, auto add) {
            for (int i = 0; i < count; ++i) {
                auto* go = engine::GameObject::Create("prop");
                go->set_layer(layer);
                const glm::vec3& centre = islands[i % 3];
                go->transform().set_position(centre + glm::vec3(offset(rng), 1.0f, offset(rng)));
                add(go);
            }
        };
        place(Layers::FacilityLayer(), 6, [](engine::GameObject* go) {
            go->AddComponent<engine::BoxCollider>()->set_size({6, 3, 6});
        });
        place(Layers::AnimalLayer(), 60, [](engine::GameObject* go) {
            auto* c = go->AddComponent<engine::CapsuleCollider>();
            c->set_radius(0.3f);
            c->set_height(1.2f);
        });
        place(Layers::PowerupLayer(), 50, [](engine::GameObject* go) {
            go->AddComponent<engine::SphereCollider>()->set_radius(0.5f);
        });
        place(Layers::DecoLayer(), 120, [](engine::GameObject* go) {
            go->AddComponent<engine::BoxCollider>()->set_size({1, 1, 1});
        });
        place(Layers::DoodadLayer(), 40, [](engine::GameObject* go) {
            go->AddComponent<engine::SphereCollider>()->set_radius(0.4f);
        });
        place(Layers::ObstacleLayer(), 30, [](engine::GameObject* go) {
            go->AddComponent<engine::BoxCollider>()->set_size({2, 2, 2});
        });
        // The ranges must match the screen size set at the top of the constructor, or taps would
        // miss part of the screen or fall outside it.
        std::uniform_real_distribution<float> sx(0.0f, 1280.0f), sy(0.0f, 720.0f);
        for (int i = 0; i < 512; ++i) taps.push_back({sx(rng), sy(rng)});
        engine.Step(1.0 / 60.0);
    }
};

void BM_SelectionQueryFullScene(benchmark::State& state) {
    FullScene scene;
    std::size_t i = 0;
    int found = 0;
    for (auto _ : state) {
        glm::vec3 point;
        // The mask wraps the index, so query 512 uses tap 0 again. It works because the tap count
        // is a power of two; change both together.
        engine::GameObject* hit = scene.selection->RayCastHitObject(scene.taps[i++ & 511], point);
        found += hit != nullptr;
        benchmark::DoNotOptimize(hit);
    }
    // The fraction of queries that returned an object, which shows whether a change in time comes
    // with a change in what the taps hit.
    state.counters["found_share"] = static_cast<double>(found) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SelectionQueryFullScene)->Unit(benchmark::kMicrosecond);

}  // namespace
