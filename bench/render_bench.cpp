// One frame of the game's heaviest view: 200 skinned, walking paper foxes on an island-sized
// ground mesh with the sun's shadow, at 1280 x 720. With the null device the figure is the CPU
// time of update, animation, culling and command building (target at most 2 ms); with GL ES on
// Mesa's software renderer it is the whole frame, GPU work finished, with its draw calls and
// triangles. The Navigating cases make every fox a crowd agent on the island's navmesh, walking
// to random points as it arrives, so navigation (path requests and the crowd step) is counted too.
#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/model/Model.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavigationService.h"
#include "engine/platform/GraphicsBackend.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullGraphicsDevice.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderTexturePool.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "modelgen/PaperModels.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

namespace {

using plyfold::modelgen::PaperModels;

struct IslandScene {
    engine::Engine engine;
    std::vector<engine::NavMeshAgent*> agents;
    std::mt19937 rng{5};
    bool built = true;

    explicit IslandScene(bool navigating = false, bool avoidance = true) {
        // Other benchmarks register a bare stand-in for the paper shader; this one draws the real one.
        engine::Shader::UnregisterAll();
        engine::Screen::SetSize(1280, 720);
        auto islandMesh = engine::Primitives::Plane(100.0f, 100);
        if (navigating) {
            engine::NavMeshSource source;
            source.AddMesh(*islandMesh, glm::mat4(1.0f));
            engine::NavBuildSettings settings;
            settings.agentRadius = 0.3f;
            std::string error;
            auto graph = engine::NavMeshBuilder::Build(settings, source, error);
            built = graph != nullptr;
            if (built) engine.navigation().AddGraph(std::move(graph));
        }
        auto model = engine::Model::Read("PaperFox", PaperModels::PaperFox());
        for (int i = 0; i < 200; ++i) {
            engine::GameObject* fox = model->Instantiate();
            fox->transform().set_localPosition({static_cast<float>(i % 20) - 10.0f, 0, static_cast<float>(i / 20) - 5.0f});
            fox->GetComponent<engine::Animator>()->Play("walk", static_cast<float>(i) / 200.0f);
            if (!navigating) continue;
            auto* agent = fox->AddComponent<engine::NavMeshAgent>();
            agent->set_radius(0.3f);
            agent->set_speed(1.5f);
            agent->set_avoidanceEnabled(avoidance);
            agents.push_back(agent);
        }
        // Each arrived fox sets off to a random point in view, as the animals wander their island.
        if (navigating)
            engine.AddFrameCallback([this] {
                std::uniform_real_distribution<float> x(-12.0f, 12.0f), z(-8.0f, 12.0f);
                for (auto* agent : agents)
                    if (!agent->pathPending() && (!agent->hasPath() || agent->remainingDistance() < 0.5f))
                        agent->SetDestination({x(rng), 0.0f, z(rng)});
            });
        auto* island = engine::GameObject::Create("Island");
        island->AddComponent<engine::MeshFilter>()->set_sharedMesh(islandMesh);
        island->AddComponent<engine::MeshRenderer>()->set_sharedMaterial(
            std::make_shared<engine::Material>(engine::Shader::Find("Plyfold/Paper")));
        auto* cam = engine::GameObject::Create("Camera");
        cam->transform().set_position({0, 9, -16});
        cam->transform().LookAt({0, 0, 0});
        cam->AddComponent<engine::Camera>()->set_farClipPlane(200.0f);
        auto* sun = engine::GameObject::Create("Sun");
        sun->transform().LookAt({0.4f, -1.0f, 0.3f});
        auto* light = sun->AddComponent<engine::Light>();
        light->set_type(engine::LightType::Directional);
        light->set_shadows(engine::LightShadows::Hard);
        engine.StepFrames(3);
    }
    ~IslandScene() {
        engine::RenderTexturePool::Instance().Clear();
        engine::GraphicsDevice::Install(nullptr);
        engine::Screen::Reset();
    }
};

void Report(benchmark::State& state, engine::GraphicsDevice& device, const IslandScene* scene = nullptr) {
    const auto& stats = device.lastFrameStats();
    if (scene && !scene->agents.empty()) {
        int moving = 0;
        for (auto* agent : scene->agents) moving += glm::length(agent->velocity()) > 0.1f ? 1 : 0;
        state.counters["movingAgents"] = moving;
    }
    state.counters["drawCalls"] = stats.drawCalls;
    state.counters["triangles"] = static_cast<double>(stats.triangles);
    state.counters["shadowDrawCalls"] = stats.shadowDrawCalls;
}

void BM_RenderFrameNullDevice(benchmark::State& state) {
    auto device = std::make_unique<engine::NullGraphicsDevice>();
    device->set_drawableSize({1280, 720});
    engine::GraphicsDevice::Install(std::move(device));
    IslandScene scene;
    for (auto _ : state) scene.engine.Step(1.0 / 60.0);
    Report(state, engine::GraphicsDevice::Current());
}
BENCHMARK(BM_RenderFrameNullDevice)->Unit(benchmark::kMillisecond);

void BM_RenderFrameGlMesa(benchmark::State& state) {
    std::string error;
    if (!engine::GraphicsBackend::InstallOffscreen({1280, 720}, error)) {
        state.SkipWithError(("no EGL: " + error).c_str());
        return;
    }
    IslandScene scene;
    for (auto _ : state) {
        scene.engine.Step(1.0 / 60.0);
        engine::GraphicsDevice::Current().Finish();
    }
    Report(state, engine::GraphicsDevice::Current());
}
BENCHMARK(BM_RenderFrameGlMesa)->Unit(benchmark::kMillisecond)->Iterations(30);

// With the crowd's avoidance of the other agents (1), and without it (0) to show its share.
void BM_RenderFrameNavigatingNullDevice(benchmark::State& state) {
    auto device = std::make_unique<engine::NullGraphicsDevice>();
    device->set_drawableSize({1280, 720});
    engine::GraphicsDevice::Install(std::move(device));
    IslandScene scene(true, state.range(0) != 0);
    if (!scene.built) {
        state.SkipWithError("the island's navmesh did not build");
        return;
    }
    for (auto _ : state) scene.engine.Step(1.0 / 60.0);
    Report(state, engine::GraphicsDevice::Current(), &scene);
}
BENCHMARK(BM_RenderFrameNavigatingNullDevice)->ArgName("avoidance")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_RenderFrameNavigatingGlMesa(benchmark::State& state) {
    std::string error;
    if (!engine::GraphicsBackend::InstallOffscreen({1280, 720}, error)) {
        state.SkipWithError(("no EGL: " + error).c_str());
        return;
    }
    IslandScene scene(true);
    if (!scene.built) {
        state.SkipWithError("the island's navmesh did not build");
        return;
    }
    for (auto _ : state) {
        scene.engine.Step(1.0 / 60.0);
        engine::GraphicsDevice::Current().Finish();
    }
    Report(state, engine::GraphicsDevice::Current(), &scene);
}
BENCHMARK(BM_RenderFrameNavigatingGlMesa)->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace
