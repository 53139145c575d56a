// One frame of the game's heaviest view: 200 skinned, walking paper foxes on an island-sized
// ground mesh with the sun's shadow, at 1280 x 720. With the null device the figure is the CPU
// time of update, animation, culling and command building (target at most 2 ms); with GL ES on
// Mesa's software renderer it is the whole frame, GPU work finished, with its draw calls and
// triangles.
#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/model/Model.h"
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

#include <string>

namespace {

using plyfold::modelgen::PaperModels;

struct IslandScene {
    engine::Engine engine;

    IslandScene() {
        // Other benchmarks register a bare stand-in for the paper shader; this one draws the real one.
        engine::Shader::UnregisterAll();
        engine::Screen::SetSize(1280, 720);
        auto model = engine::Model::Read("PaperFox", PaperModels::PaperFox());
        for (int i = 0; i < 200; ++i) {
            engine::GameObject* fox = model->Instantiate();
            fox->transform().set_localPosition({static_cast<float>(i % 20) - 10.0f, 0, static_cast<float>(i / 20) - 5.0f});
            fox->GetComponent<engine::Animator>()->Play("walk", static_cast<float>(i) / 200.0f);
        }
        auto* island = engine::GameObject::Create("Island");
        island->AddComponent<engine::MeshFilter>()->set_sharedMesh(engine::Primitives::Plane(100.0f, 100));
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

void Report(benchmark::State& state, engine::GraphicsDevice& device) {
    const auto& stats = device.lastFrameStats();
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

}  // namespace
