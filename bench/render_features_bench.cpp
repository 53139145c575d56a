// One camera's frame of 60 cubes on the null device, drawn plainly, through a renderer whose
// features are all switched off, and with one colour blit on. The pass queue must cost nothing
// while no feature is on: the figure to watch is render_allocs_per_frame, the allocations made
// while the pipeline draws (target 0 for the first two cases).
#include "AllocationCounter.h"

#include "engine/Engine.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullGraphicsDevice.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderPipelineAsset.h"
#include "engine/render/RenderTexturePool.h"
#include "engine/render/ScriptableRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "painting/BlitRenderFeature.h"
#include "painting/ClearDepthRenderFeature.h"
#include "painting/ScreenSpaceSnow.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using bench_support::g_allocations;
using bench_support::g_counting;

// The numbers are the benchmark's arguments: state.range(0) is cast straight to this type, so a
// new case needs both a value here and a matching Arg in the registration.
enum class Setup { NoRenderer = 0, FeaturesOff = 1, BlitOn = 2 };

void BM_RenderFrameWithFeatures(benchmark::State& state) {
    const auto setup = static_cast<Setup>(state.range(0));
    engine::Screen::SetSize(720, 1280);
    auto device = std::make_unique<engine::NullGraphicsDevice>();
    device->set_drawableSize({720, 1280});
    engine::GraphicsDevice::Install(std::move(device));
    // The current pipeline is global state, so it is kept here and put back at the end for the
    // benchmarks that run later in the same process.
    auto previous = engine::GraphicsSettings::currentRenderPipeline();
    auto pipeline = std::make_shared<engine::RenderPipelineAsset>();
    {
        // The inner block ends the engine's life before the pipeline is restored, the texture pool
        // cleared and the device removed.
        engine::Engine engine;
        auto* cameraObject = engine::GameObject::Create("Camera");
        cameraObject->set_tag("MainCamera");
        cameraObject->transform().set_position({0, 10, -20});
        cameraObject->transform().LookAt({0, 0, 0});
        cameraObject->AddComponent<engine::Camera>();
        auto cube = engine::Primitives::Cube();
        auto material = std::make_shared<engine::Material>(engine::Shader::Find("Engine/Unlit"));
        for (int i = 0; i < 60; ++i) {
            auto* go = engine::GameObject::Create("Cube");
            // Ten columns by six rows, two units apart: x runs from -9 to 9 and z from 0 to 10.
            // Cube 37 has column 7 and row 3, so it stands at x = 5, z = 6.
            go->transform().set_position({static_cast<float>(i % 10) * 2.0f - 9.0f, 0, static_cast<float>(i / 10) * 2.0f});
            go->AddComponent<engine::MeshFilter>()->set_sharedMesh(cube);
            go->AddComponent<engine::MeshRenderer>()->set_sharedMaterial(material);
        }
        // For NoRenderer the asset keeps its scriptableRenderer as constructed. The other two
        // cases add the same three features and differ only in whether the blit is active, so
        // their difference is the cost of that one blit.
        if (setup != Setup::NoRenderer) {
            pipeline->scriptableRenderer = std::make_shared<engine::ScriptableRenderer>();
            auto snow = std::make_shared<plyfold::ScreenSpaceSnow>();
            snow->set_name("ScreenSpaceSnow");
            snow->settings.blitMaterial.asset = std::make_shared<engine::Material>(engine::Shader::Find("Engine/Blit"));
            snow->SetActive(false);
            auto clear = std::make_shared<plyfold::ClearDepthRenderFeature>();
            clear->set_name("ClearDepth");
            clear->SetActive(false);
            auto blit = std::make_shared<plyfold::BlitRenderFeature>();
            blit->set_name("Blit");
            blit->settings.blitMaterial.asset = std::make_shared<engine::Material>(engine::Shader::Find("Engine/Blit"));
            blit->SetActive(setup == Setup::BlitOn);
            pipeline->scriptableRenderer->AddRendererFeature(snow);
            pipeline->scriptableRenderer->AddRendererFeature(clear);
            pipeline->scriptableRenderer->AddRendererFeature(blit);
        }
        engine::GraphicsSettings::SetCurrentRenderPipeline(pipeline);
        // These frames run with the pipeline already set and before counting starts, so first-use
        // allocations stay out of the figure.
        for (int i = 0; i < 10; ++i) engine.Step();  // caches, pools and buffers at their size

        long long inRender = 0;
        long long frames = 0;
        g_allocations = 0;
        g_counting = true;
        for (auto _ : state) {
            long long before = g_allocations.load();
            // RenderFrame is called directly rather than through engine.Step, so the time covers
            // drawing without the rest of a frame. The counter is read right before and after it,
            // which keeps allocations made elsewhere in the loop out of the sum.
            engine::RenderPipeline::Instance().RenderFrame();
            inRender += g_allocations.load() - before;
            ++frames;
        }
        g_counting = false;
        // The mean over all frames, so a rare allocation shows as a fraction: 5 in 1,000 frames
        // give 0.005. With no frames run it reports 0 instead of dividing by zero.
        state.counters["render_allocs_per_frame"] = frames ? static_cast<double>(inRender) / static_cast<double>(frames) : 0.0;
        state.counters["draws"] = engine::GraphicsDevice::Current().lastFrameStats().drawCalls;
    }
    engine::GraphicsSettings::SetCurrentRenderPipeline(previous);
    // The pool is emptied while the device is still installed; the next line removes it.
    engine::RenderTexturePool::Instance().Clear();
    engine::GraphicsDevice::Install(nullptr);
    engine::Screen::Reset();
}
BENCHMARK(BM_RenderFrameWithFeatures)->ArgName("setup")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
