// The paint layer on GL under Mesa's software renderer: one brush stroke of 30 points on a
// 1024 x 1024 paint texture (the whole stroke until the GPU has finished, and the CPU time of
// queueing it alone: target at most 100 us), and an asynchronous readback of a 1024 x 1024
// picture (time until the pixels are there, and the main thread's share: target at most 1 ms).
#include "engine/Engine.h"
#include "engine/assets/Texture2D.h"
#include "engine/platform/GraphicsBackend.h"
#include "engine/platform/Screen.h"
#include "engine/render/AsyncReadbackRequest.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RenderTexturePool.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "painting/daubwork/DaubPaintSphere.h"
#include "painting/daubwork/DaubPaintable.h"
#include "painting/daubwork/DaubPaintableManager.h"
#include "painting/daubwork/DaubPaintableTexture.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

// The engine is the first member, so it exists before the constructor body creates objects in it.
// The pointers refer to components of one object and are not deleted here. A GL device must be
// installed before construction and stay until the scene is gone.
struct PaintScene {
    engine::Engine engine;
    plyfold::DaubPaintable* paintable = nullptr;
    plyfold::DaubPaintableTexture* paint = nullptr;
    plyfold::DaubPaintSphere* brush = nullptr;

    PaintScene() {
        auto* go = engine::GameObject::Create("Model");
        go->AddComponent<engine::MeshFilter>()->set_sharedMesh(engine::Primitives::Plane(2.0f, 32));
        auto* renderer = go->AddComponent<engine::MeshRenderer>();
        renderer->set_sharedMaterial(std::make_shared<engine::Material>(engine::Shader::Find("Engine/Unlit")));
        paintable = go->AddComponent<plyfold::DaubPaintable>();
        // Manual activation lets the texture size, undo mode and brush be set first; Activate()
        // below then starts with the finished settings.
        paintable->activation = plyfold::DaubActivation::Manual;
        paint = go->AddComponent<plyfold::DaubPaintableTexture>();
        paint->width = paint->height = 1024;
        paint->existing = plyfold::DaubExisting::Ignore;
        paint->undoRedo = plyfold::DaubUndoRedo::FullTextureCopy;
        brush = go->AddComponent<plyfold::DaubPaintSphere>();
        brush->targetModel = paintable;
        brush->radius = 0.05f;
        brush->color = engine::Color{1, 0, 0, 1};
        paintable->Activate();
        // Waits out the GPU work of the setup so it does not fall into the first timed stroke.
        engine::GraphicsDevice::Current().Finish();
    }

    // 30 points across the model, as a hit screen hands them to the brush.
    void QueueStroke(int stroke) {
        // Each stroke gets its own row: stroke 0 lies at z = -0.8, stroke 31 at 0.75, and stroke
        // 32 starts again at -0.8.
        float z = -0.8f + 0.05f * static_cast<float>(stroke % 32);
        for (int i = 0; i < 30; ++i) {
            // Points run from x = -0.9 to 0.84 in steps of 0.06. With a brush radius of 0.05
            // neighbouring dabs overlap.
            glm::vec3 at(-0.9f + 0.06f * static_cast<float>(i), 0.0f, z);
            brush->HandleHitPoint(false, 0, 1.0f, i, at, glm::quat(1, 0, 0, 0), plyfold::DaubHit{});
        }
    }
};

// On false the benchmark is already marked as skipped, and the caller must return without entering
// its loop or calling Uninstall().
bool InstallGl(benchmark::State& state) {
    engine::Screen::SetSize(256, 256);
    std::string error;
    if (!engine::GraphicsBackend::InstallOffscreen({256, 256}, error)) {
        state.SkipWithError(("no EGL: " + error).c_str());
        return false;
    }
    return true;
}

// Call only after the scene or texture has been destroyed, which is why the benchmarks keep theirs
// in an inner block. The pool is emptied first, while the device that made its textures is still
// there.
void Uninstall() {
    engine::RenderTexturePool::Instance().Clear();
    engine::GraphicsDevice::Install(nullptr);
}

void BM_PaintStroke30Points1024(benchmark::State& state) {
    if (!InstallGl(state)) return;
    {
        PaintScene scene;
        int stroke = 0;
        double queueSeconds = 0;
        for (auto _ : state) {
            auto start = Clock::now();
            scene.QueueStroke(stroke++);
            // The benchmark's own time covers the whole stroke, so the queueing part is summed
            // with a separate clock.
            queueSeconds += std::chrono::duration<double>(Clock::now() - start).count();
            // Carries out the queued commands; the Finish() after it brings the GPU's share into
            // the measured time.
            plyfold::DaubPaintableManager::ExecuteAll();
            engine::GraphicsDevice::Current().Finish();
        }
        // Averaged by hand, because a plain counter is reported as given: 0.0016 s over 20 strokes
        // gives 80 us.
        state.counters["queue_us"] = benchmark::Counter(queueSeconds * 1e6 / static_cast<double>(state.iterations()));
    }
    Uninstall();
}
BENCHMARK(BM_PaintStroke30Points1024)->Unit(benchmark::kMillisecond)->Iterations(20);

// Queueing alone: the brush, the submission and the pooled command copies.
void BM_PaintStrokeQueue30Points(benchmark::State& state) {
    if (!InstallGl(state)) return;
    {
        PaintScene scene;
        int stroke = 0;
        for (auto _ : state) {
            scene.QueueStroke(stroke++);
            state.PauseTiming();
            // Discards the stroke off the clock. Without it the queue would grow with every
            // iteration and later strokes would be measured against a longer one.
            scene.paint->ClearCommands();
            state.ResumeTiming();
        }
    }
    Uninstall();
}
BENCHMARK(BM_PaintStrokeQueue30Points)->Unit(benchmark::kMicrosecond);

void BM_AsyncReadback1024(benchmark::State& state) {
    if (!InstallGl(state)) return;
    {
        engine::Engine engine;
        auto texture = std::make_shared<engine::RenderTexture>(1024, 1024);
        texture->Create();
        engine::GraphicsDevice& device = engine::GraphicsDevice::Current();
        double mainThreadSeconds = 0;
        int polls = 0;
        for (auto _ : state) {
            auto start = Clock::now();
            auto request = engine::AsyncReadbackRequest::Request(texture.get());
            // Only the request and the polls count as main-thread time; the waiting in Finish()
            // below shows up in the total time alone.
            mainThreadSeconds += std::chrono::duration<double>(Clock::now() - start).count();
            // Polled once per "frame", as the render loop does.
            while (!request->done()) {
                auto pollStart = Clock::now();
                device.PollReadbacks(false);
                mainThreadSeconds += std::chrono::duration<double>(Clock::now() - pollStart).count();
                ++polls;
                // Lets the GPU complete the copy before the next poll, where a bare loop would
                // spin and inflate the poll count.
                if (!request->done()) device.Finish();
            }
            benchmark::DoNotOptimize(request->data().data());
        }
        double n = static_cast<double>(state.iterations());
        state.counters["main_thread_ms"] = benchmark::Counter(mainThreadSeconds * 1e3 / n);
        // Average polls per readback; 1 means that the first poll already found the pixels.
        state.counters["polls"] = benchmark::Counter(static_cast<double>(polls) / n);
    }
    Uninstall();
}
BENCHMARK(BM_AsyncReadback1024)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
