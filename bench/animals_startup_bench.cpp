// The animal side of the main scene's start-up with 200 owned animals: the roster's load (effects,
// heart generator, instance records) and the world entities' spawn of every active instance from
// the pool onto its island, headless. Eight kinds of 25 animals each on two islands.
// Target: at most 50 ms of work.
#include "animals/PlyfoldAnimalController.h"
#include "animals/PlyfoldAnimalEntity.h"
#include "animals/PlyfoldAnimalManager.h"
#include "app/GameTypeRegistry.h"
#include "data/GameSave.h"
#include "data/GameSaveManager.h"
#include "data/config/GameConfigManager.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/GameObject.h"
#include "painting/PlyfoldRenderManager.h"
#include "services/SorrelUtils.h"
#include "world/HabitatCurrencyGeneratorData.h"
#include "world/PlyfoldHabitatController.h"
#include "world/PlyfoldIsland.h"

#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

// 8 * 25 = 200 animals, the number in the benchmark's name; change the three together.
constexpr int kKinds = 8;
constexpr int kPerKind = 25;

void WriteTable(const fs::path& root, const std::string& type, const std::string& json) {
    fs::create_directories(root / "GameData" / type);
    std::ofstream(root / "GameData" / type / (type + "Asset.json"), std::ios::binary) << json;
}

void WriteContent(const fs::path& root) {
    std::string animals = R"({"data":[)";
    std::string looks = R"({"data":[)";
    // A comma goes before each row but the first, since JSON allows none after the last. Each
    // kind's visualId, such as "kind_3_look", must equal the id of its row in the second table.
    for (int k = 0; k < kKinds; ++k) {
        const std::string id = "kind_" + std::to_string(k);
        // Even kinds live at the pond and odd ones on the hill, four kinds each, so each island
        // receives 100 animals.
        const std::string habitat = k % 2 ? "habitat_hill" : "habitat_pond";
        animals += (k ? "," : "") + std::string(R"({"name":")") + id + R"(","id":")" + id + R"(","visualId":")" + id +
                   R"(_look","type":"Event","costType":"Free","habitatId":")" + habitat + R"("})";
        looks += (k ? "," : "") + std::string(R"({"name":")") + id + R"(_look","id":")" + id +
                 R"(_look","templatePath":"animals/)" + id + R"("})";
    }
    WriteTable(root, "PlyfoldAnimalConfig", animals + "]}");
    WriteTable(root, "PlyfoldAnimalVisualConfig", looks + "]}");
    WriteTable(root, "CurrencyConfig", R"({"data":[{"name":"HEART","id":"HEART","type":0,"prefix":"HEART"}]})");
    WriteTable(root, "GameFormulaConfig", R"({"data":[{"name":"default","id":"default","autoCollectTime":10}]})");
    // A kind reaches its island in three hops: habitat_pond to pond_look to island_a. The island
    // ids must match those of the island objects the benchmark creates.
    WriteTable(root, "HabitatConfig", R"({"data":[
      {"name":"habitat_pond","id":"habitat_pond","visualId":"pond_look"},
      {"name":"habitat_hill","id":"habitat_hill","visualId":"hill_look"}]})");
    WriteTable(root, "HabitatVisualConfig", R"({"data":[
      {"name":"pond_look","id":"pond_look","islandId":"island_a","islandIndex":1},
      {"name":"hill_look","id":"hill_look","islandId":"island_b","islandIndex":1}]})");
    WriteTable(root, "IslandConfig", R"({"data":[
      {"name":"island_a","id":"island_a"},{"name":"island_b","id":"island_b"}]})");
}

void BM_AnimalSideStartUpWith200Animals(benchmark::State& state) {
    // mkdtemp overwrites the X's in place with the name it chose, so it needs a writable buffer,
    // and the folder's path is read from the same string afterwards.
    std::string pattern = (fs::temp_directory_path() / "plyfold-animals-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const fs::path root = pattern;
    const bool console = engine::Log::ConsoleEnabled();
    engine::Log::SetConsoleEnabled(false);
    plyfold::SorrelUtils::SetLogServiceEnabled(false);
    plyfold::GameTypeRegistry::RegisterAll();
    const fs::path previousContent = engine::Platform::ContentPath();
    WriteContent(root / "content");
    // Tables and saved data get separate folders under one root, so a single remove_all clears
    // both at the end.
    engine::Platform::SetContentPath(root / "content");
    engine::Platform::SetPersistentDataPath(root / "data");
    int live = 0;
    for (auto _ : state) {
        // Everything up to ResumeTiming is preparation: a new engine, empty configuration and
        // save, two islands, a template and 200 saved records. Only the two Initialize calls are
        // timed.
        state.PauseTiming();
        auto engineInstance = std::make_unique<engine::Engine>();
        plyfold::GameConfigManager::ResetInstanceForTests();
        plyfold::GameSaveManager::ResetInstanceForTests();
        // The new save is filled by hand through this reference before either manager is
        // initialized, so that they find an existing game.
        plyfold::GameSave& save = *plyfold::GameSaveManager::Instance().gameSave;
        for (const char* habitat : {"habitat_pond", "habitat_hill"}) {
            auto record = std::make_shared<plyfold::HabitatCurrencyGeneratorData>();
            record->configId = habitat;
            save.habitatData.habitats.Set(habitat, record);
        }
        for (const char* island : {"island_a", "island_b"}) {
            auto* component = engine::GameObject::Create(island)->AddComponent<plyfold::PlyfoldIsland>();
            component->islandConfig = plyfold::GameConfigManager::Instance().islandConfig[island];
            component->radius = 8;
            // Registered under the island's config id, the same id that the habitat's visual row
            // names in its islandId.
            plyfold::PlyfoldHabitatController::Instance()->islandObjects[island] = component;
        }
        // One inactive template stands in for all eight kinds. It is made anew in each iteration
        // because it belongs to that iteration's engine.
        engine::GameObject* animalTemplate = engine::GameObject::Create("paper_animal");
        animalTemplate->SetActive(false);
        animalTemplate->AddComponent<plyfold::PlyfoldAnimalEntity>();
        // A saved game: every instance has its render id and appearance record.
        for (int k = 0; k < kKinds; ++k) {
            const std::string id = "kind_" + std::to_string(k);
            auto data = std::make_shared<plyfold::PlyfoldAnimalData>(id);
            // The count must agree with the number of render ids added below, 25 for each kind.
            data->count.SetValue(kPerKind);
            for (int i = 0; i < kPerKind; ++i) {
                // Unique across kinds, for example "kind_3-24". The same id goes into the animal's
                // list and to the render manager, which ties an instance to its appearance.
                const std::string renderId = id + "-" + std::to_string(i);
                data->renderIds.push_back(renderId);
                plyfold::PlyfoldRenderManager::Instance()->AddNewRenderData(renderId);
            }
            save.plyfoldAnimalData.plyfoldAnimals.Set(id, data);
        }
        auto* controller = plyfold::PlyfoldAnimalController::Instance();
        // Ignores the requested path and hands back the template, so that no template file is
        // needed and none is read in the timed part. It has to be set before the controller's
        // Initialize.
        controller->templateObjectLoader = [animalTemplate](const std::string&) { return animalTemplate; };
        state.ResumeTiming();

        // The roster is loaded first, then the controller spawns the world entities from it.
        plyfold::PlyfoldAnimalManager::Instance()->Initialize();
        controller->Initialize();

        state.PauseTiming();
        // Read before the engine is destroyed, as the entities belong to it. The result should be
        // 200; a smaller counter means that the timing covers less work than the name says.
        live = static_cast<int>(controller->GetPlyfoldAnimalEntityList().size());
        // The engine goes first, so that the save and the configuration still exist while its
        // objects are torn down.
        engineInstance.reset();
        plyfold::GameSaveManager::ResetInstanceForTests();
        plyfold::GameConfigManager::ResetInstanceForTests();
        state.ResumeTiming();
    }
    state.counters["animals"] = live;
    engine::Platform::SetContentPath(previousContent);
    engine::Log::SetConsoleEnabled(console);
    std::error_code ignored;
    fs::remove_all(root, ignored);
}

// A fixed count, because the library weighs only the timed part when it picks one, and the untimed
// set-up of each iteration would then be repeated many more times.
BENCHMARK(BM_AnimalSideStartUpWith200Animals)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
