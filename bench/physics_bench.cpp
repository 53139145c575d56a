#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"
#include "engine/scene/GameObject.h"

#include <cmath>
#include <memory>
#include <random>
#include <vector>

// Taps and paint strokes cast rays into a world of an island mesh and the objects on it. One
// iteration is 10,000 ray casts over a 100 m x 100 m rolling ground of 50,000 triangles with 200
// boxes, spheres and capsules standing on it; "per_ray" is the time of one cast.
namespace {

constexpr int kRays = 10000;

std::shared_ptr<engine::Mesh> Ground() {
    // 125 x 200 quads: 50,000 triangles.
    constexpr int nx = 125, nz = 200;
    constexpr float side = 100.0f;
    std::vector<glm::vec3> v;
    std::vector<glm::vec2> uv;
    for (int i = 0; i <= nx; ++i)
        for (int j = 0; j <= nz; ++j) {
            const float x = side * i / nx - side / 2, z = side * j / nz - side / 2;
            v.push_back({x, 1.5f * std::sin(x * 0.2f) * std::cos(z * 0.15f), z});
            uv.push_back({static_cast<float>(i) / nx, static_cast<float>(j) / nz});
        }
    std::vector<uint32_t> tris;
    auto at = [](int i, int j) { return static_cast<uint32_t>(i * (nz + 1) + j); };
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < nz; ++j)
            tris.insert(tris.end(), {at(i, j), at(i, j + 1), at(i + 1, j + 1), at(i, j), at(i + 1, j + 1), at(i + 1, j)});
    auto mesh = std::make_shared<engine::Mesh>("ground");
    mesh->SetVertices(std::move(v));
    mesh->SetUVs(0, std::move(uv));
    mesh->SetTriangles(tris);
    return mesh;
}

struct Scene {
    engine::Engine engine;
    std::vector<engine::Ray> rays;

    Scene() {
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> across(-45.0f, 45.0f), up(1.0f, 4.0f), size(0.5f, 2.0f), tilt(-0.3f, 0.3f);
        auto* ground = engine::GameObject::Create("ground")->AddComponent<engine::MeshCollider>();
        ground->set_sharedMesh(Ground());
        for (int i = 0; i < 200; ++i) {
            auto* go = engine::GameObject::Create("prop");
            go->transform().set_position({across(rng), up(rng), across(rng)});
            switch (i % 3) {
                case 0: go->AddComponent<engine::BoxCollider>()->set_size(glm::vec3(size(rng))); break;
                case 1: go->AddComponent<engine::SphereCollider>()->set_radius(size(rng) * 0.5f); break;
                default: go->AddComponent<engine::CapsuleCollider>()->set_radius(size(rng) * 0.3f); break;
            }
        }
        // Rays from a camera-like height down onto the ground at random slants.
        for (int i = 0; i < kRays; ++i)
            rays.emplace_back(glm::vec3(across(rng), 40.0f, across(rng)), glm::vec3(tilt(rng), -1.0f, tilt(rng)));
        engine::RaycastHit hit;
        engine.physics().Raycast(rays[0], hit);  // places the colliders and builds the trees
    }
};

void BM_RaycastNearest(benchmark::State& state) {
    Scene scene;
    auto& physics = scene.engine.physics();
    int hits = 0;
    for (auto _ : state) {
        for (const engine::Ray& ray : scene.rays) {
            engine::RaycastHit hit;
            hits += physics.Raycast(ray, hit, 1000.0f) ? 1 : 0;
            benchmark::DoNotOptimize(hit);
        }
    }
    state.counters["hit_share"] = static_cast<double>(hits) / (static_cast<double>(state.iterations()) * kRays);
    state.counters["per_ray"] = benchmark::Counter(static_cast<double>(state.iterations()) * kRays,
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RaycastNearest)->Unit(benchmark::kMillisecond);

// The same rays collecting every collider along them (the selection's first cast).
void BM_RaycastAll(benchmark::State& state) {
    Scene scene;
    auto& physics = scene.engine.physics();
    for (auto _ : state)
        for (const engine::Ray& ray : scene.rays) benchmark::DoNotOptimize(physics.RaycastAll(ray, 1000.0f));
    state.counters["per_ray"] = benchmark::Counter(static_cast<double>(state.iterations()) * kRays,
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RaycastAll)->Unit(benchmark::kMillisecond);

}  // namespace
