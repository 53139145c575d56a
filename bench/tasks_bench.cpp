// 10,000 tasks waiting for the next frame, all resumed by one frame of the engine.
#include "engine/Engine.h"
#include "engine/tasks/TaskScheduler.h"

#include <benchmark/benchmark.h>

namespace {

engine::Task<> WaitOneFrame(int& resumed) {
    co_await engine::NextFrame();
    ++resumed;
}

void BM_ResumeWaitingTasksInOneFrame(benchmark::State& state) {
    engine::Engine engine;
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        int resumed = 0;
        for (int i = 0; i < count; ++i) WaitOneFrame(resumed).Forget();
        state.ResumeTiming();
        engine.Step(1.0 / 60.0);
        benchmark::DoNotOptimize(resumed);
        if (resumed != count) state.SkipWithError("not every task resumed");
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_ResumeWaitingTasksInOneFrame)->Arg(10000)->Unit(benchmark::kMicrosecond);

// An empty frame of the engine: the fixed cost every frame pays.
void BM_EmptyFrame(benchmark::State& state) {
    engine::Engine engine;
    for (auto _ : state) engine.Step(1.0 / 60.0);
}
BENCHMARK(BM_EmptyFrame);

}  // namespace
