// The analytics call on the main thread with every desktop provider writing, and one dispatcher
// run of a full batch.
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "services/AppAnalyticsIntegration.h"
#include "services/DesktopAppAnalyticsSdk.h"
#include "services/DesktopEventAnalyticsSdk.h"
#include "services/DesktopSocialSdk.h"
#include "services/NembusDispatcher.h"
#include "services/ServiceSdks.h"
#include "services/SorrelUtils.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {

// A data folder of the benchmark's own, removed afterwards.
struct BenchFolder {
    std::filesystem::path path = std::filesystem::temp_directory_path() / "plyfold-services-bench";
    BenchFolder() { std::filesystem::create_directories(path); }
    ~BenchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

// SorrelUtils::LogEvent with five parameters, as the game sends them, and the dispatcher run that
// hands each event to the library's providers: everything the main thread pays per event. Every
// provider writes (the files are flushed between batches, outside the timing, so none drops).
void BM_LogEventFiveParameters(benchmark::State& state) {
    BenchFolder folder;
    engine::Engine engine;
    engine::Platform::SetPersistentDataPath(folder.path);
    // As the game runs once past the terms page: no console output.
    const bool console = engine::Log::ConsoleEnabled();
    engine::Log::SetConsoleEnabled(false);
    plyfold::NembusDispatcher::Initialize();
    engine.Step(1.0 / 60.0);
    auto events = std::make_shared<plyfold::DesktopEventAnalyticsSdk>(folder.path);
    auto social = std::make_shared<plyfold::DesktopSocialSdk>(folder.path);
    auto app = std::make_shared<plyfold::DesktopAppAnalyticsSdk>(folder.path);
    plyfold::ServiceSdks::SetEventAnalytics(events);
    plyfold::ServiceSdks::SetSocial(social);
    plyfold::ServiceSdks::SetAppAnalytics(app);
    social->Initialize({});
    plyfold::AppAnalyticsIntegration::ready = true;
    const plyfold::AnalyticsParameters parameters{{"id", "habitat_03"},
                                                  {"level", "10 - 20"},
                                                  {"uiPath", "Popup/HabitatDetail"},
                                                  {"currentCount", "12"},
                                                  {"button", "upgrade"}};
    constexpr int kBatch = 256;
    int sent = 0;
    for (auto _ : state) {
        plyfold::SorrelUtils::LogEvent("habitat_upgrade", parameters);
        if (++sent % kBatch == 0) {
            engine.Step(1.0 / 60.0);
            state.PauseTiming();
            events->file().Flush();
            social->file().Flush();
            app->file().Flush();
            state.ResumeTiming();
        }
    }
    engine.Step(1.0 / 60.0);
    state.SetItemsProcessed(state.iterations());
    plyfold::ServiceSdks::Clear();
    plyfold::AppAnalyticsIntegration::ready = false;
    engine::Log::SetConsoleEnabled(console);
}
BENCHMARK(BM_LogEventFiveParameters)->Unit(benchmark::kMicrosecond);

// One frame of the engine whose dispatcher runs 1,000 queued jobs.
void BM_DispatcherBatchOf1000Jobs(benchmark::State& state) {
    engine::Engine engine;
    plyfold::NembusDispatcher::Initialize();
    engine.Step(1.0 / 60.0);
    int ran = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < 1000; ++i) plyfold::NembusDispatcher::RunOnMainThread([&ran] { ++ran; });
        state.ResumeTiming();
        engine.Step(1.0 / 60.0);
    }
    benchmark::DoNotOptimize(ran);
    if (ran != static_cast<int>(state.iterations()) * 1000) state.SkipWithError("not every job ran");
}
BENCHMARK(BM_DispatcherBatchOf1000Jobs)->Unit(benchmark::kMicrosecond);

}  // namespace
