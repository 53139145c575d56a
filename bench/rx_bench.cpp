#include <benchmark/benchmark.h>

#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Subject.h"

#include <vector>

// A watched value the way the HUD and the managers use it: many subscribers, many writes.
// One iteration is 100,000 writes told to 100 subscribers each.
static void BM_ReactivePropertyIntHundredSubscribers(benchmark::State& state) {
    engine::rx::ReactiveProperty<int> value(0);
    long long sum = 0;
    std::vector<engine::rx::Disposable> handles;
    for (int i = 0; i < 100; ++i) handles.push_back(value.Subscribe([&sum](int v) { sum += v; }));
    int next = 0;
    for (auto _ : state) {
        for (int i = 0; i < 100000; ++i) value.SetValue(++next);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * 100000LL * 100);
}
BENCHMARK(BM_ReactivePropertyIntHundredSubscribers)->Unit(benchmark::kMillisecond);

// The same through an operator chain per subscriber.
static void BM_ReactivePropertyThroughWhereSelect(benchmark::State& state) {
    engine::rx::ReactiveProperty<int> value(0);
    long long sum = 0;
    for (int i = 0; i < 100; ++i) {
        value.AsObservable()
            .Where([](int v) { return v >= 0; })
            .Select([](int v) { return v * 2; })
            .Subscribe([&sum](int v) { sum += v; });
    }
    int next = 0;
    for (auto _ : state) {
        for (int i = 0; i < 100000; ++i) value.SetValue(++next);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * 100000LL * 100);
}
BENCHMARK(BM_ReactivePropertyThroughWhereSelect)->Unit(benchmark::kMillisecond);

// Subscribing and disposing: what a panel does each time it is shown.
static void BM_SubjectSubscribeDispose(benchmark::State& state) {
    engine::rx::Subject<int> subject;
    for (int i = 0; i < 100; ++i) subject.Subscribe([](int) {});
    for (auto _ : state) {
        auto handle = subject.Subscribe([](int) {});
        handle.Dispose();
    }
}
BENCHMARK(BM_SubjectSubscribeDispose);
