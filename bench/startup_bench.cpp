// A cold start, headless: from the first scene to the playable main scene (progress 1, the loading
// scene gone) with the sample content, in a fresh data folder, so the asset pack is extracted too.
// The start-up's deliberate waits are left out: frames are not paced, so the one frame per
// main-scene step costs only that frame's work, and the loading scene's fades are set to 0. The
// clock is the system clock, so the extraction's time-outs mean what they mean in the game.
// Target: at most 150 ms.
#include "app/AppInitialization.h"
#include "app/GameInitialization.h"
#include "app/GameTypeRegistry.h"
#include "app/LoadingScene.h"
#include "app/SceneLoadingManager.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "services/SorrelUtils.h"

#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;


bool Playable() {
    if (!plyfold::GameInitialization::Exists()) return false;
    auto* init = plyfold::GameInitialization::Instance();
    return init && init->progress.Value() >= 1 && plyfold::SceneLoadingManager::sceneLoaded;
}

void BM_ColdStartToPlayableMainScene(benchmark::State& state) {
    std::string pattern = (fs::temp_directory_path() / "plyfold-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    fs::path root = pattern;
    fs::path previousData = engine::Platform::PersistentDataPath();
    bool console = engine::Log::ConsoleEnabled();
    engine::Log::SetConsoleEnabled(false);
    plyfold::SorrelUtils::SetLogServiceEnabled(false);
    plyfold::GameTypeRegistry::RegisterAll();
    plyfold::SceneLoadingManager::RegisterScenes();
    int run = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fs::path data = root / std::to_string(run++);
        engine::Platform::SetPersistentDataPath(data);
        plyfold::AppInitialization::ResetProcessStateForTests();
        {
            engine::EngineOptions options;
            options.manualClock = false;
            engine::Engine engine(options);
            int noFades =
                engine::SceneManager::AddSceneLoadedListener([](engine::Scene* scene, engine::LoadSceneMode) {
                    if (scene->name() != plyfold::SceneLoadingManager::LoadingScenePath) return;
                    if (auto* loading = engine::FindObjectOfType<plyfold::LoadingScene>())
                        loading->fadeInDuration = loading->fadeOutDuration = 0;
                });
            state.ResumeTiming();
            engine::SceneManager::LoadScene("InitScene");
            int64_t start = engine.time().frameCount;
            // Worker threads (the bundle folder) answer through posted work; frames spin meanwhile.
            auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            while (!Playable() && std::chrono::steady_clock::now() < deadline) engine.RunFrame();
            engine::SceneManager::RemoveListener(noFades);
            frames += engine.time().frameCount - start;
            state.PauseTiming();
            if (!Playable()) {
                state.SkipWithError("the main scene never became playable");
                break;
            }
        }
        std::error_code ec;
        fs::remove_all(data, ec);
        state.ResumeTiming();
    }
    state.counters["frames"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    plyfold::AppInitialization::ResetProcessStateForTests();
    engine::Platform::SetPersistentDataPath(previousData);
    engine::PlayerPrefs::Reload();
    plyfold::SorrelUtils::SetLogServiceEnabled(true);
    engine::Log::SetConsoleEnabled(console);
    std::error_code ec;
    fs::remove_all(root, ec);
}
BENCHMARK(BM_ColdStartToPlayableMainScene)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

}  // namespace
