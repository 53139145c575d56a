// Loading configuration tables: every table of the shipped content through the manager, as a run
// that touches them all would, and one large table of the size the game's biggest tables reach.
#include <benchmark/benchmark.h>

#include "data/config/ConfigAssetReader.h"
#include "data/config/GameConfigManager.h"
#include "engine/core/Log.h"

#include <string>

namespace {

using plyfold::GameConfigManager;

// GetDict makes the table available and the record count is returned. A null dictionary counts as
// 0, so a table that did not load lowers the total instead of ending the run.
template <class T>
size_t Load(plyfold::LazyGameConfig<T>& table) {
    const auto* dict = table.GetDict();
    return dict ? dict->size() : 0;
}

void BM_LoadEveryShippedTable(benchmark::State& state) {
    size_t records = 0;
    for (auto _ : state) {
        // Without the reset, later iterations would find the tables already loaded and time almost
        // nothing. The reference is taken after the reset, since one from an earlier pass would
        // belong to the discarded instance. The reset itself is part of the measured time.
        GameConfigManager::ResetInstanceForTests();
        GameConfigManager& m = GameConfigManager::Instance();
        // Assigned, not added to, so the counter reports the records of one pass however many
        // iterations run.
        records = Load(m.habitatConfig) + Load(m.habitatVisualConfig) + Load(m.habitatMultiplierConfig) +
                  Load(m.plyfoldAnimalConfig) + Load(m.plyfoldAnimalVisualConfig) +
                  Load(m.attributeEffectConfig) + Load(m.gachaAnimalEffectLevelTableConfig) +
                  Load(m.unlockConditionConfig) + Load(m.researchConfig) + Load(m.researchSequenceConfig) +
                  Load(m.gachaConfig) + Load(m.gachaPullConfig) + Load(m.currencyConfig) +
                  Load(m.powerupRewardConfig) + Load(m.achievementConfig) + Load(m.questConfig) +
                  Load(m.itemConfig) + Load(m.itemTypeConfig) + Load(m.recipeConfig) + Load(m.decoConfig) +
                  Load(m.materialBoxConfig) + Load(m.shopPackageConfig) + Load(m.iapConfig) +
                  Load(m.shopPackageVisualSetupConfig) + Load(m.virtualItemConfig) +
                  Load(m.interactableConfig) + Load(m.interactionConfig) + Load(m.islandConfig) +
                  Load(m.boxConfig) + Load(m.dailyRewardConfig) + Load(m.eventMissionConfig) +
                  Load(m.explorationConfig) + Load(m.explorationOptionConfig) +
                  Load(m.explorationAnimalLevelTableConfig) + Load(m.paintToolConfig) +
                  Load(m.animalEquipmentConfig) + Load(m.collectableConfig) + Load(m.scratchTicketConfig);
        // These two are reached by a call rather than through Load, so they are timed but not
        // counted as records.
        benchmark::DoNotOptimize(m.gameFormulaConfig());
        benchmark::DoNotOptimize(m.appConfig());
    }
    // Leaves no loaded tables behind for benchmarks that run later in the same process.
    GameConfigManager::ResetInstanceForTests();
    state.counters["records"] = static_cast<double>(records);
}
BENCHMARK(BM_LoadEveryShippedTable)->Unit(benchmark::kMicrosecond);

std::string HabitatTable(int count) {
    std::string json = "{\"data\":[";
    for (int i = 0; i < count; ++i) {
        const std::string id = "habitat_" + std::to_string(i);
        // A comma goes before every record but the first, so a count of 0 still gives a valid
        // empty array.
        if (i) json += ',';
        // The twelve zeros are appended as text, not multiplied in, so the size of the amount is
        // not bound by an integer type: record 0 has a base income of 1000 followed by twelve
        // zeros, record 499 has 500000 followed by them.
        json +=
            "{\"name\":\"" + id + "\",\"id\":\"" + id +
            "\",\"available\":true,\"index\":" + std::to_string(i) +
            ",\"interval\":2.5,\"incomeType\":\"COIN\",\"baseIncome\":\"" +
            std::to_string(1000ULL * (i + 1)) +
            "000000000000\",\"incomeExponent\":1.15,\"unlockCost\":\"5000000\",\"incomeUpgradeType\":"
            "\"COIN\","
            "\"baseIncomeUpgradeCost\":\"1200\",\"incomeUpgradeExponent\":1.07,\"multiplierConfigId\":\"m1\","
            "\"incomeMultiplierUpgradeType\":\"HEART\",\"baseMultiplierUpgradeCost\":\"300\","
            "\"multiplierUpgradeExponent\":1.5,\"unlockRewardId\":\"\",\"visualId\":\"v" +
            std::to_string(i) + "\",\"parameters\":{\"bonus\":2,\"label\":\"x\"}}";
    }
    return json + "]}";
}

void BM_ReadHabitatTable(benchmark::State& state) {
    const std::string json = HabitatTable(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // A new asset each time, so no iteration reads into one that already holds records. Its
        // destruction is timed too.
        plyfold::HabitatConfigAsset asset;
        plyfold::ConfigAssetReader::Read(json, asset);
        // Runs after Read and before the asset is used, the same order as the loader in
        // BM_LookupById.
        asset.Initialize();
        benchmark::DoNotOptimize(asset.Count());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(json.size()));
}
BENCHMARK(BM_ReadHabitatTable)->Arg(500)->Unit(benchmark::kMillisecond);

// The lookup every feature makes: one hashed find by string in a loaded table.
void BM_LookupById(benchmark::State& state) {
    plyfold::LazyGameConfig<plyfold::HabitatConfig> table("HabitatConfig", [] {
        auto asset = std::make_shared<plyfold::HabitatConfigAsset>();
        plyfold::ConfigAssetReader::Read(HabitatTable(500), *asset);
        asset->Initialize();
        // This pointer shares ownership of the asset but points at the dictionary inside it, so
        // the asset stays alive for as long as the table holds the map.
        return std::shared_ptr<const plyfold::ConfigRecordMap<plyfold::HabitatConfig>>(asset,
                                                                                       &asset->dictionary());
    });
    // One of the ids habitat_0 to habitat_499, so the lookup is for a present record. Building the
    // string here keeps that cost out of the loop.
    const std::string id = "habitat_321";
    for (auto _ : state) benchmark::DoNotOptimize(table[id]);
}
BENCHMARK(BM_LookupById);

}  // namespace
