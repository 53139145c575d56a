// 1,000 running tweens advanced by one frame of the tween pass: transform moves, scales, image
// fades and small sequences, all endless, as a busy screen of the game has them. The target is
// at most 100 µs per frame, with no allocation once the tweens run ("allocs_per_frame").
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

#include "AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

// Allocations are counted only while a benchmark arms the counter; the rest of the benchmark
// binary allocates as usual.
namespace bench_support {
std::atomic<bool> g_counting{false};
std::atomic<long long> g_allocations{0};
}  // namespace bench_support
using bench_support::g_allocations;
using bench_support::g_counting;

// GCC cannot tell that these replacements pair with each other and warns of a mismatch.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t size) {
    if (g_counting.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
// The no-throw forms too (std::stable_sort's scratch buffer uses them): left to the runtime, they
// allocate with its allocator while the plain delete above frees with malloc's, which the
// sanitizer build reports as a mismatch.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (g_counting.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

namespace {

using namespace engine;

void Populate(int count, bool mixed) {
    for (int i = 0; i < count; ++i) {
        GameObject* go = GameObject::Create("tweened");
        Transform& t = go->transform();
        double duration = 0.5 + 0.001 * i;
        if (!mixed || i % 4 == 0) {
            Tweens::LocalMove(t, {1, 2, 3}, duration).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutSine);
        } else if (i % 4 == 1) {
            Tweens::Scale(t, 1.1f, duration).SetLoops(-1, LoopType::Yoyo).SetUnscaledTime();
        } else if (i % 4 == 2) {
            Image* image = go->AddComponent<Image>();
            Tweens::Fade(*image, 0.0f, duration).SetLoops(-1, LoopType::Restart).SetEase(Ease::OutQuad);
        } else {
            Sequence s = Tweens::CreateSequence();
            s.Append(Tweens::LocalMove(t, Axis::Y, 1.0f, duration))
                .AppendCallback([] {})
                .Join(Tweens::Scale(t, 0.9f, duration * 0.5))
                .AppendInterval(0.1)
                .SetLoops(-1)
                .SetTarget(go);
        }
    }
}

void RunPass(benchmark::State& state, bool mixed) {
    Engine engine;
    const int count = static_cast<int>(state.range(0));
    Populate(count, mixed);
    engine.StepFrames(30);  // every tween has started and looped at least once
    TweenManager& tweens = engine.tweens();
    const double dt = 1.0 / 60.0;
    for (int i = 0; i < 60; ++i) tweens.Update(dt, dt);  // warm
    long long frames = 0;
    g_allocations = 0;
    g_counting = true;
    for (auto _ : state) {
        tweens.Update(dt, dt);
        ++frames;
    }
    g_counting = false;
    if (tweens.ActiveCount() != static_cast<size_t>(count)) state.SkipWithError("tweens stopped running");
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(g_allocations.load()) / frames : 0.0;
    state.SetItemsProcessed(state.iterations() * count);
}

void BM_TweenPass_TransformMoves(benchmark::State& state) {
    RunPass(state, false);
}
BENCHMARK(BM_TweenPass_TransformMoves)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_TweenPass_Mixed(benchmark::State& state) {
    RunPass(state, true);
}
BENCHMARK(BM_TweenPass_Mixed)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
