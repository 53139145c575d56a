// Loading the main scene's world: every map area and every island of the sample content with all
// of its habitats owned, their stages restored in their end state, the island pools warmed. The
// models are read from the authored bundle folders on each run, as a fresh start reads them.

#include "app/GameTypeRegistry.h"
#include "data/GameSave.h"
#include "data/GameSaveManager.h"
#include "data/config/GameConfigManager.h"
#include "engine/Engine.h"
#include "engine/assets/SceneReferences.h"
#include "engine/platform/Platform.h"
#include "world/BundleFileResolver.h"
#include "world/HabitatCurrencyGeneratorData.h"
#include "world/PlyfoldBoxManager.h"
#include "world/PlyfoldHabitatController.h"
#include "world/PlyfoldHabitatManager.h"
#include "world/SimulationController.h"
#include "world/WorldContent.h"
#include "world/config/HabitatConfig.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

namespace {

// Each pass builds a new engine, save and config with the clock stopped, then times three steps:
// the box manager's start, the habitat controller's start and one engine frame.
void BM_LoadMainSceneWorld(benchmark::State& state) {
    // The process id in the name gives each running process its own save folder.
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("plyfold-world-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(data);
    engine::Platform::SetPersistentDataPath(data);
    const std::filesystem::path content = engine::Platform::ContentPath();
    // The path is captured by value, so the resolver holds its own copy and doesn't depend on this
    // function's local.
    engine::SceneReferences::SetAssetResolver(
        [content](const std::string& path) { return plyfold::BundleFileResolver::Load(content, path); });
    size_t islands = 0, boxes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto eng = std::make_unique<engine::Engine>();
        // The singletons outlive a pass, so they are reset here too: the first pass must not start
        // from state left by earlier code in the process.
        plyfold::GameSaveManager::ResetInstanceForTests();
        plyfold::GameConfigManager::ResetInstanceForTests();
        plyfold::WorldContent::Clear();
        plyfold::GameTypeRegistry::RegisterAll();
        plyfold::GameSaveManager::Instance().InitializeSave();
        // Runs after InitializeSave, as the records go into the save, and before the managers
        // below initialise.
        for (const plyfold::HabitatConfig& habitat : plyfold::GameConfigManager::Instance().habitatConfig) {
            auto record = std::make_shared<plyfold::HabitatCurrencyGeneratorData>();
            record->configId = habitat.id;
            record->incomeLevel.SetValue(5);
            record->incomeMultiplierLevel.SetValue(2);
            plyfold::GameSaveManager::Instance().gameSave->habitatData.habitats.Add(habitat.id, record);
        }
        plyfold::PlyfoldHabitatManager::Instance()->Initialize();
        plyfold::SimulationController::Instance()->Initialize();
        state.ResumeTiming();

        plyfold::PlyfoldBoxManager::Instance()->Initialize();
        plyfold::PlyfoldHabitatController::Instance()->Initialize();
        // One frame of 1/60 s is inside the timed part, so work left to the first update counts as
        // loading.
        eng->Step(1.0 / 60.0);

        state.PauseTiming();
        islands = plyfold::PlyfoldHabitatController::Instance()->islandObjects.size();
        boxes = plyfold::PlyfoldBoxManager::Instance()->boxDict.Count();
        // Released by hand while the clock is stopped; left to the end of the loop body, the
        // engine would be destroyed after ResumeTiming and its teardown measured.
        eng.reset();
        plyfold::GameSaveManager::ResetInstanceForTests();
        plyfold::GameConfigManager::ResetInstanceForTests();
        state.ResumeTiming();
    }
    plyfold::WorldContent::Clear();
    engine::SceneReferences::SetAssetResolver({});
    std::filesystem::remove_all(data);
    state.counters["islands"] = static_cast<double>(islands);
    state.counters["boxes"] = static_cast<double>(boxes);
}
// The count is fixed because paused setup doesn't add to measured time, so an automatic count
// could repeat the costly setup many more times.
BENCHMARK(BM_LoadMainSceneWorld)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
