// What a waiting tutorial step costs per frame: 1,000 step copies wait at once (a condition
// polled every frame, or a game-time delay inside a running tutorial), and one engine frame is
// timed; the time per item is one waiting step's share of a frame (target: at most 5 us).
#include "engine/Engine.h"
#include "tutorial/DelayStep.h"
#include "tutorial/Tutorial.h"
#include "tutorial/WaitUntilStep.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// A step waiting on a condition that does not come true while the frames are timed.
class NeverYetStep : public plyfold::WaitUntilStep {
public:
    bool ConditionResult() override { return false; }
    std::shared_ptr<Step> Clone() const override { return CloneOf(*this); }
};

void BM_WaitUntilStepPollingPerFrame(benchmark::State& state) {
    engine::Engine engine;
    const int count = static_cast<int>(state.range(0));
    auto source = std::make_shared<engine::CancellationTokenSource>();
    const auto asset = std::make_shared<NeverYetStep>();
    std::vector<std::shared_ptr<plyfold::Step>> copies;
    std::vector<engine::Task<bool>> runs;
    for (int i = 0; i < count; ++i) {
        copies.push_back(asset->Clone());
        runs.push_back(plyfold::StepWaits::RunCopy(copies.back(), source));
    }
    engine.Step(1.0 / 60.0);  // every wait is in place
    for (auto _ : state) engine.Step(1.0 / 60.0);
    for (const auto& run : runs)
        if (run.IsCompleted()) state.SkipWithError("a step stopped waiting");
    source->Cancel();
    engine.Step(1.0 / 60.0);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_WaitUntilStepPollingPerFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Whole tutorials, each waiting in its only step (a long game-time delay) while its race with a
// cancel step and a skip step that wait too is undecided.
void BM_RunningTutorialWaitingInAStepPerFrame(benchmark::State& state) {
    engine::Engine engine;
    const int count = static_cast<int>(state.range(0));
    auto delay = std::make_shared<plyfold::DelayStep>();
    delay->delay = 1000 * 1000 * 1000;
    auto asset = std::make_shared<plyfold::Tutorial>();
    asset->set_name("Bench");
    asset->steps = {delay};
    asset->cancelStep = std::make_shared<NeverYetStep>();
    asset->skipStep = std::make_shared<NeverYetStep>();
    std::vector<std::shared_ptr<plyfold::Tutorial>> copies;
    std::vector<engine::Task<bool>> runs;
    for (int i = 0; i < count; ++i) {
        copies.push_back(asset->Copy());
        runs.push_back(copies.back()->Run());
    }
    engine.Step(1.0 / 60.0);
    for (auto _ : state) engine.Step(1.0 / 60.0);
    for (const auto& run : runs)
        if (run.IsCompleted()) state.SkipWithError("a tutorial stopped waiting");
    for (auto& copy : copies) {
        copy->RestartOnCancel = false;
        copy->Cancel();
    }
    engine.Step(1.0 / 60.0);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_RunningTutorialWaitingInAStepPerFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
