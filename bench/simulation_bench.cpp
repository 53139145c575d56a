// One tick of the simulation clock at the size of a late game: 100 owned habitats, evolved so
// that every payout is credited to the wallet at once, with intervals from 0.2 s to 20 s, the
// world heart generator, and the income statistics following every generator.
#include "data/GameSaveManager.h"
#include "data/config/GameConfigManager.h"
#include "economy/CurrencyManager.h"
#include "economy/PlyfoldWorld.h"
#include "economy/StatisticsManager.h"
#include "engine/Engine.h"
#include "engine/platform/Platform.h"
#include "world/HabitatCurrencyGeneratorData.h"
#include "world/HeartCurrencyGenerator.h"
#include "world/SimulationController.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

namespace {

// Sets the number of table records, of saved habitats and of items counted per tick. The record
// ids and the configIds are built over the same range, so each saved habitat has a matching config
// record.
constexpr int kHabitats = 100;

// A content folder and a data folder of the benchmark's own, removed afterwards.
class Folders {
public:
    // The process id in the name keeps benchmark processes running at the same time out of each
    // other's folders. The old content path is read before it is replaced, because the destructor
    // puts it back.
    Folders() : root_(std::filesystem::temp_directory_path() / ("plyfold-simulation-bench-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(root_ / "data");
        previousContent_ = engine::Platform::ContentPath();
        engine::Platform::SetContentPath(root_ / "content");
        engine::Platform::SetPersistentDataPath(root_ / "data");
    }
    ~Folders() {
        engine::Platform::SetContentPath(previousContent_);
        // With an error code, remove_all reports a failed deletion instead of throwing a
        // filesystem error out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    // Takes bare JSON objects separated by commas and adds the enclosing list itself.
    // "CurrencyConfig" is written to content/GameData/CurrencyConfig/CurrencyConfigAsset.json.
    void Table(const std::string& recordType, const std::string& records) const {
        const std::filesystem::path folder = root_ / "content" / "GameData" / recordType;
        std::filesystem::create_directories(folder);
        // The stream is a temporary, so the file is flushed and closed when this statement ends.
        std::ofstream(folder / (recordType + "Asset.json"), std::ios::binary) << "{\"data\":[" << records << "]}";
    }

private:
    std::filesystem::path root_;
    std::filesystem::path previousContent_;
};

// Builds the comma-separated objects that Table expects. Index starts at 1, and interval grows by
// 0.2 per habitat: 0.2 for habitat_0, 20 for habitat_99.
std::string HabitatRecords() {
    std::string records;
    for (int i = 0; i < kHabitats; ++i) {
        const std::string id = "habitat_" + std::to_string(i);
        if (!records.empty()) records += ",";
        records += R"({"name":")" + id + R"(","id":")" + id + R"(","available":true,"index":)" + std::to_string(i + 1) +
                   R"(,"interval":)" + std::to_string(0.2 * (1 + i)) +
                   R"(,"incomeType":"COIN","baseIncome":"1000","incomeExponent":1.15,"incomeUpgradeType":"COIN",
                     "baseIncomeUpgradeCost":"5000","incomeUpgradeExponent":1.2,"multiplierConfigId":"multiplier_standard",
                     "incomeMultiplierUpgradeType":"HEART","baseMultiplierUpgradeCost":"50","multiplierUpgradeExponent":2.0,
                     "visualId":""})";
    }
    return records;
}

struct LateGame {
    // Declared first, so it is destroyed last: the folders still exist while the destructor body
    // takes the engine and the managers down.
    Folders folders;
    std::unique_ptr<engine::Engine> engine;
    plyfold::SimulationController* simulation = nullptr;

    LateGame() {
        folders.Table("GameFormulaConfig", R"({"name":"default","id":"default","startCoin":"0","baseHeartIncome":1,
            "baseHeartIncomeInterval":5.0,"baseDoubleHeartChance":0.05,"autoCollectTime":10.0})");
        folders.Table("CurrencyConfig", R"({"name":"COIN","id":"COIN","type":0,"prefix":"COIN"},
                                           {"name":"HEART","id":"HEART","type":0,"prefix":"HEART"})");
        folders.Table("HabitatMultiplierConfig",
                      R"({"name":"multiplier_standard","id":"multiplier_standard","multiplier":[1.0,1.5,2.5,4.0,6.0]})");
        folders.Table("HabitatConfig", HabitatRecords());
        folders.Table("AttributeEffectConfig", "");
        // Both managers are reset once the tables are written and the paths point at them, and
        // before the engine is created, so state from an earlier run is not carried over.
        plyfold::GameConfigManager::ResetInstanceForTests();
        plyfold::GameSaveManager::ResetInstanceForTests();
        engine = std::make_unique<engine::Engine>();

        simulation = plyfold::SimulationController::Instance();
        plyfold::StatisticsManager::Instance();
        plyfold::PlyfoldWorld::Instance();
        auto& habitats = plyfold::GameSaveManager::Instance().gameSave->habitatData.habitats;
        for (int i = 0; i < kHabitats; ++i) {
            auto record = std::make_shared<plyfold::HabitatCurrencyGeneratorData>();
            record->configId = "habitat_" + std::to_string(i);
            // Income levels run from 10 to 109, while multiplier levels cycle through 1 to 4;
            // habitat_5 gets 15 and 2.
            record->incomeLevel.SetValue(10 + i);
            record->incomeMultiplierLevel.SetValue(1 + i % 4);
            // The same record object goes to the simulation and into the save data, under its
            // configId.
            simulation->AddHabitat(record);
            habitats.Add(record->configId, record);
        }
        simulation->AddHeartGenerator();
    }
    ~LateGame() {
        // The engine goes first, while the save and config managers it ran with are still in
        // place.
        engine.reset();
        plyfold::GameSaveManager::ResetInstanceForTests();
        plyfold::GameConfigManager::ResetInstanceForTests();
    }
};

void BM_SimulationTickWithHabitatsAndHeart(benchmark::State& state) {
    LateGame game;
    // front() needs a non-empty result, which the AddHeartGenerator call in LateGame provides.
    auto heart = game.simulation->GetSimulationEntites<plyfold::HeartCurrencyGenerator>().front();
    int64_t ticks = 0;
    for (auto _ : state) {
        game.simulation->SimulationStep(game.simulation->updateInterval);
        // The player collects the heart bubbles now and then, so the heart generator keeps working.
        if (++ticks % 64 == 0) {
            // Reached on ticks 64, 128 and so on; the clock is stopped so that collecting does not
            // count towards the tick time.
            state.PauseTiming();
            heart->CollectPending(-1);
            state.ResumeTiming();
        }
    }
    benchmark::DoNotOptimize(plyfold::CurrencyManager::Instance()->coin()->Value());
    // Each tick counts as 101 items: 100 habitats and the heart generator.
    state.SetItemsProcessed(state.iterations() * (kHabitats + 1));
}
BENCHMARK(BM_SimulationTickWithHabitatsAndHeart)->Unit(benchmark::kMicrosecond);

}  // namespace
