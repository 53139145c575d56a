// The resident memory of the game with 200 paper animals: a saved game that owns every habitat of
// the sample content and 200 animals of its kinds is started cold, headless, on the null devices,
// up to the playable main scene, and then played for 10 s so that every animal is spawned, walks
// and animates. The counters give the process's resident set at the end and its peak.
// Target: under 200 MB.
#include "BenchGameProcess.h"

#include "animals/PlyfoldAnimalController.h"
#include "animals/PlyfoldAnimalData.h"
#include "app/AppInitialization.h"
#include "app/GameInitialization.h"
#include "app/GameTypeRegistry.h"
#include "app/LoadingScene.h"
#include "app/SceneLoadingManager.h"
#include "data/GameSave.h"
#include "data/GameSaveManager.h"
#include "data/config/GameConfigManager.h"
#include "engine/Engine.h"
#include "engine/core/EnumInfo.h"
#include "engine/core/Guid.h"
#include "engine/core/Log.h"
#include "engine/platform/GraphicsBackend.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/NullGraphicsDevice.h"
#include "engine/render/RenderTexturePool.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "painting/PlyfoldRenderManager.h"
#include "services/SorrelUtils.h"
#include "tutorial/TutorialCheckpoint.h"
#include "world/HabitatCurrencyGeneratorData.h"

#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

namespace {


constexpr int kAnimals = 200;

// Resident and peak resident set of this process in megabytes, from the kernel's status file.
double StatusMegabytes(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0) return std::stod(line.substr(key.size())) / 1024.0;  // kB
    return 0;
}

bool Playable() {
    if (!plyfold::GameInitialization::Exists()) return false;
    auto* init = plyfold::GameInitialization::Instance();
    return init && init->progress.Value() >= 1 && plyfold::SceneLoadingManager::sceneLoaded;
}

// A save of a player who owns every habitat and 200 animals of the kinds that live in them, with
// the tutorials behind them, written where the start-up reads it.
void WriteSave() {
    plyfold::GameConfigManager::ResetInstanceForTests();
    plyfold::GameSaveManager::ResetInstanceForTests();
    plyfold::GameSave& save = *plyfold::GameSaveManager::Instance().gameSave;
    auto& config = plyfold::GameConfigManager::Instance();
    if (const auto* habitats = config.habitatConfig.GetDict())
        for (const auto& [id, habitat] : *habitats) {
            auto record = std::make_shared<plyfold::HabitatCurrencyGeneratorData>();
            record->configId = id;
            record->incomeLevel.SetValue(5);
            save.habitatData.habitats.Set(id, record);
        }
    std::vector<std::string> kinds;
    if (const auto* animals = config.plyfoldAnimalConfig.GetDict())
        for (const auto& [id, animal] : *animals)
            if (animal && !animal->habitatId.empty()) kinds.push_back(id);
    for (size_t k = 0; k < kinds.size(); ++k) {
        const int count = kAnimals / static_cast<int>(kinds.size()) + (static_cast<int>(k) < kAnimals % static_cast<int>(kinds.size()) ? 1 : 0);
        auto data = std::make_shared<plyfold::PlyfoldAnimalData>(kinds[k]);
        data->count.SetValue(count);
        for (int i = 0; i < count; ++i) {
            data->renderIds.push_back(engine::NewGuidText());
            plyfold::PlyfoldRenderManager::Instance()->AddNewRenderData(data->renderIds.back());
        }
        save.plyfoldAnimalData.plyfoldAnimals.Set(kinds[k], data);
    }
    for (const auto& name : engine::Enum::Names<plyfold::TutorialCheckpoint>()) save.tutorialData.finished.Add(std::string(name));
    plyfold::GameSaveManager::Instance().ForceSave();
    plyfold::GameSaveManager::ResetInstanceForTests();
    plyfold::GameConfigManager::ResetInstanceForTests();
}

// The process state a cold start needs, in a temporary data folder holding the played save, and
// its undoing: both benchmarks start the real game from InitScene.
class PlayedProcess {
public:
    PlayedProcess() : process_("plyfold-played") {
        if (!process_.ready()) return;
        engine::Engine engine;
        WriteSave();
    }
    bool ready() const { return process_.ready(); }

    // Loads InitScene with the loading screen's fades off and runs frames until the main scene
    // is playable (or the budget runs out). The budget is real time as well as frames: the
    // content is read on worker threads, and on a busy machine a minute of quick frames can be
    // over before they are done; the short sleep keeps the game's clock from racing ahead.
    static bool Start(const std::function<void()>& frame) {
        int noFades = engine::SceneManager::AddSceneLoadedListener([](engine::Scene* scene, engine::LoadSceneMode) {
            if (scene->name() != plyfold::SceneLoadingManager::LoadingScenePath) return;
            if (auto* loading = engine::FindObjectOfType<plyfold::LoadingScene>())
                loading->fadeInDuration = loading->fadeOutDuration = 0;
        });
        engine::SceneManager::LoadScene("InitScene");
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        for (int i = 0; !Playable() && (i < 60 * 60 || std::chrono::steady_clock::now() < deadline); ++i) {
            frame();
            if (i >= 60 * 60) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        engine::SceneManager::RemoveListener(noFades);
        return Playable();
    }

private:
    BenchGameProcess process_;
};

size_t AnimalsInTheWorld() {
    return plyfold::PlyfoldAnimalController::Exists() ? plyfold::PlyfoldAnimalController::Instance()->GetPlyfoldAnimalEntityList().size() : 0;
}

void BM_ResidentMemoryWith200Animals(benchmark::State& state) {
    PlayedProcess process;
    if (!process.ready()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    double resident = 0;
    double peak = 0;
    size_t animals = 0;
    for (auto _ : state) {
        engine::EngineOptions options;
        options.manualClock = false;
        engine::Engine engine(options);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        if (!PlayedProcess::Start([&] {
                if (std::chrono::steady_clock::now() < deadline) engine.RunFrame();
            })) {
            state.SkipWithError("the main scene never became playable");
            break;
        }
        // Ten seconds of play at 60 frames a second, as fast as the machine runs them.
        const auto playEnd = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < playEnd) engine.RunFrame();
        animals = AnimalsInTheWorld();
        resident = StatusMegabytes("VmRSS");
        peak = StatusMegabytes("VmHWM");
    }
    state.counters["resident_MB"] = resident;
    state.counters["peak_MB"] = peak;
    state.counters["animals"] = static_cast<double>(animals);
}

// One iteration: the figure is the process's memory, not a time.
BENCHMARK(BM_ResidentMemoryWith200Animals)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// A frame of the played game with its 200 animals alive on the islands (behaviour, navigation,
// animation, skinning, the world HUD and the drawing), after the cold start and 5 s of play that
// spawn and unfold them. On the null device the figure is CPU time; on GL under Mesa at 1280 x 720
// it is the whole frame until the GPU is done, with the draw calls.
void PlayedFrameWith200Animals(benchmark::State& state, bool gl) {
    if (gl) {
        std::string error;
        if (!engine::GraphicsBackend::InstallOffscreen({1280, 720}, error)) {
            state.SkipWithError(("no EGL: " + error).c_str());
            return;
        }
    } else {
        auto device = std::make_unique<engine::NullGraphicsDevice>();
        device->set_drawableSize({1280, 720});
        engine::GraphicsDevice::Install(std::move(device));
    }
    engine::Screen::SetSize(1280, 720);
    size_t animals = 0;
    {
        PlayedProcess process;
        engine::Engine engine;
        if (!process.ready()) {
            state.SkipWithError("no temporary folder");
        } else if (!PlayedProcess::Start([&] { engine.Step(1.0 / 60.0); })) {
            state.SkipWithError("the main scene never became playable");
        } else {
            engine.StepFrames(300, 1.0 / 60.0);
            animals = AnimalsInTheWorld();
            for (auto _ : state) {
                engine.Step(1.0 / 60.0);
                if (gl) engine::GraphicsDevice::Current().Finish();
            }
            state.counters["drawCalls"] = engine::GraphicsDevice::Current().lastFrameStats().drawCalls;
        }
    }
    state.counters["animals"] = static_cast<double>(animals);
    engine::RenderTexturePool::Instance().Clear();
    engine::GraphicsDevice::Install(nullptr);
    engine::Screen::Reset();
}
void BM_PlayedFrameWith200AnimalsNullDevice(benchmark::State& state) { PlayedFrameWith200Animals(state, false); }
void BM_PlayedFrameWith200AnimalsGlMesa(benchmark::State& state) { PlayedFrameWith200Animals(state, true); }
BENCHMARK(BM_PlayedFrameWith200AnimalsNullDevice)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(BM_PlayedFrameWith200AnimalsGlMesa)->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace
