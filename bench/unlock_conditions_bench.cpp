// 500 unlock conditions, the size of the game's table: HUD buttons, animals, quests,
// achievements, collectables, shop packages and power-ups all check theirs, and the HUD checks
// its buttons again after every balance change. A check builds one query, reads the counters of
// its system and the owner's state. Target: all 500 well under a millisecond, so that a full pass
// fits in a frame beside everything else; the streams of 500 coin conditions after one balance
// change likewise, and one power-up collection while every condition of the table records its
// counters under "Default" (as the achievements and collectables do).

#include <benchmark/benchmark.h>

#include "data/GameSave.h"
#include "data/GameSaveManager.h"
#include "data/config/GameConfigManager.h"
#include "economy/CurrencyManager.h"
#include "economy/PowerupRewardManager.h"
#include "economy/UnlockConditionManager.h"
#include "economy/config/PowerupRewardConfig.h"
#include "engine/Engine.h"
#include "engine/platform/Platform.h"
#include "world/PlyfoldHabitatManager.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::BigInteger;
using plyfold::UnlockConditionType;

constexpr int kConditions = 500;

// Conditions of the kinds the content uses most, every tenth a composite of three others.
std::string ConditionTable(std::vector<std::string>& ids) {
    std::string json = R"({"data": [)";
    for (int i = 0; i < kConditions; ++i) {
        const std::string id = "condition_" + std::to_string(i);
        ids.push_back(id);
        std::string fields;
        switch (i % 10) {
            case 0:
                fields = R"("type": 13, "operation": 5, "compositeIds": ["condition_)" + std::to_string((i + 1) % kConditions) +
                         R"(", "condition_)" + std::to_string((i + 2) % kConditions) + R"(", "condition_)" +
                         std::to_string((i + 3) % kConditions) + R"("])";
                break;
            case 1:
            case 2:
                fields = R"("type": 0, "targetId": "habitat_)" + std::to_string(i % 12) + R"(", "target": )" +
                         std::to_string(i % 7);
                break;
            case 3:
            case 4:
                fields = R"("type": 11, "targetId": "COIN", "target": )" + std::to_string(i * 1000);
                break;
            case 5:
                fields = R"("type": 3, "target": )" + std::to_string(i % 20);
                break;
            case 6:
                fields = R"("type": 9, "target": )" + std::to_string(i);
                break;
            case 7:
                fields = R"("type": 24, "target": )" + std::to_string(i / 10);
                break;
            default:
                fields = R"("type": 25, "target": )" + std::to_string(i % 12);
                break;
        }
        if (i > 0) json += ",";
        json += R"({"name": ")" + id + R"(", "id": ")" + id + R"(", )" + fields + "}";
    }
    return json + "]}";
}

struct World {
    std::filesystem::path folder;
    std::unique_ptr<engine::Engine> engine;
    std::vector<std::string> ids;

    World() {
        folder = std::filesystem::temp_directory_path() / ("plyfold-conditions-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder / "GameData" / "UnlockConditionConfig");
        std::filesystem::create_directories(folder / "data");
        std::ofstream(folder / "GameData" / "UnlockConditionConfig" / "UnlockConditionConfigAsset.json") << ConditionTable(ids);
        engine::Platform::SetContentPath(folder);
        engine::Platform::SetPersistentDataPath(folder / "data");
        engine = std::make_unique<engine::Engine>();

        auto& save = *plyfold::GameSaveManager::Instance().gameSave;
        for (int h = 0; h < 12; ++h) {
            auto habitat = std::make_shared<plyfold::HabitatCurrencyGeneratorData>();
            habitat->configId = "habitat_" + std::to_string(h);
            habitat->incomeLevel.SetValue(1 + h % 5);
            save.habitatData.habitats.Set(habitat->configId, habitat);
        }
        plyfold::CurrencyManager::Instance()->GetCurrency("COIN")->SetValue(BigInteger(250'000));
        plyfold::UnlockConditionQuery defaults;
        defaults.system = "Default";
        auto& counters = plyfold::UnlockConditionManager::Instance()->GetRecord(defaults);
        counters.Set("Default_RewardBoxCount", BigInteger(12));
        counters.Set("Default_PlyfoldHeartCount", BigInteger(340));
        plyfold::GameConfigManager::Instance().unlockConditionConfig.GetDict();
    }
    ~World() {
        engine.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
};

World& TheWorld() {
    static World world;
    return world;
}

void BM_CheckUnlockConditionsById(benchmark::State& state) {
    World& world = TheWorld();
    plyfold::UnlockConditionManager& manager = *plyfold::UnlockConditionManager::Instance();
    for (auto _ : state) {
        int met = 0;
        for (const std::string& id : world.ids) met += manager.CheckUnlockCondition(id, std::string(), true) ? 1 : 0;
        benchmark::DoNotOptimize(met);
    }
    state.SetItemsProcessed(state.iterations() * kConditions);
}
BENCHMARK(BM_CheckUnlockConditionsById)->Unit(benchmark::kMicrosecond);

// Every condition watched by id, then one balance change that the coin conditions see.
void BM_ConditionStreamsAfterABalanceChange(benchmark::State& state) {
    World& world = TheWorld();
    plyfold::UnlockConditionManager& manager = *plyfold::UnlockConditionManager::Instance();
    engine::rx::CompositeDisposable watching;
    int notified = 0;
    for (const std::string& id : world.ids)
        watching.Add(manager.ConditionUnlockAsObservable(id, false).Subscribe([&notified](const std::string&) { ++notified; }));
    auto coins = plyfold::CurrencyManager::Instance()->GetCurrency("COIN");
    long balance = 250'000;
    for (auto _ : state) {
        coins->SetValue(BigInteger(++balance));
        benchmark::DoNotOptimize(notified);
    }
    watching.Dispose();
}
BENCHMARK(BM_ConditionStreamsAfterABalanceChange)->Unit(benchmark::kMicrosecond);

// The box conditions share one counter, so a collection raises it once however many record it.
void BM_RecordedCountersAfterACollection(benchmark::State& state) {
    World& world = TheWorld();
    plyfold::UnlockConditionManager& manager = *plyfold::UnlockConditionManager::Instance();
    auto& table = plyfold::GameConfigManager::Instance().unlockConditionConfig;
    for (const std::string& id : world.ids) manager.StartRecord(plyfold::UnlockConditionQuery(table[id], "Default"));
    plyfold::PowerupRewardConfig box;
    box.id = "powerup_box";
    box.powerupType = plyfold::PowerupType::Box;
    auto& collected = plyfold::PowerupRewardManager::Instance()->OnPowerupRewardCollected;
    for (auto _ : state) collected.OnNext({{}, &box});
    manager.StopRecord("Default");
}
BENCHMARK(BM_RecordedCountersAfterACollection)->Unit(benchmark::kMicrosecond);

}  // namespace
