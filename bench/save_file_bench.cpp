// A whole save of a grown game, through the save file handler: the record's JSON (about 1 MB,
// mostly 5,000 animal instance records), encryption, Base64 and the
// file replaced in one step with its flushes; and back from the file to a record. The game does
// the first on every Save, on the main thread, so it must stay well inside a frame budget of
// a few frames (target: at most 8 ms each).
#include <benchmark/benchmark.h>

#include "data/GameSave.h"
#include "data/SaveFileHandler.h"
#include "engine/json/Json.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

constexpr int kAnimals = 5000;

std::shared_ptr<plyfold::GameSave> GrownRecord() {
    auto record = std::make_shared<plyfold::GameSave>();
    record->isNewSave = false;
    record->currency.Set("COIN", std::make_shared<plyfold::GameSave::CurrencyBalance>(
                                     engine::BigInteger::Parse("98765432109876543210987654321")));
    for (int kind = 0; kind < 50; ++kind) {
        auto animal = std::make_shared<plyfold::PlyfoldAnimalData>("plyfold_animal_" + std::to_string(kind));
        animal->habitatId = "habitat_" + std::to_string(kind / 5);
        record->plyfoldAnimalData.plyfoldAnimals.Add(animal->configId, animal);
    }
    for (int i = 0; i < kAnimals; ++i) {
        const std::string renderId = "7c9e6679-7425-40de-944b-" + std::to_string(100000000000 + i);
        const std::string configId = "plyfold_animal_" + std::to_string(i % 50);
        record->plyfoldAnimalData.plyfoldAnimals[configId]->renderIds.push_back(renderId);
        auto instance = std::make_shared<plyfold::PlyfoldAnimalInstanceData>();
        instance->id = renderId;
        instance->configId = configId;
        instance->explorationExp = i * 37 % 1000;
        record->plyfoldAnimalData.plyfoldAnimalInstanceData.Set(renderId, instance);
    }
    return record;
}

// A save folder on the same disk as the game's data, removed afterwards.
class SaveFolder {
public:
    SaveFolder() {
        char pattern[] = "/tmp/plyfold-bench-XXXXXX";
        path_ = ::mkdtemp(pattern);
    }
    ~SaveFolder() { std::filesystem::remove_all(path_); }
    std::string Prefix() const { return path_ + "/"; }

private:
    std::string path_;
};

void BM_SaveEncodeAndWrite(benchmark::State& state) {
    SaveFolder folder;
    plyfold::SaveFileHandler<plyfold::GameSave> handler;
    handler.set_saveFilePath(folder.Prefix());
    const auto record = GrownRecord();
    const size_t jsonBytes =
        engine::json::Serialize(*record, plyfold::GameJsonSerializationSettings::SaveFileJsonSerializationSettings()).size();
    for (auto _ : state) {
        std::string encoded = handler.WriteSaveFile("TestSave.sav", *record, false);
        benchmark::DoNotOptimize(encoded.data());
    }
    state.counters["json_bytes"] = static_cast<double>(jsonBytes);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(jsonBytes));
}
BENCHMARK(BM_SaveEncodeAndWrite)->Unit(benchmark::kMillisecond);

void BM_SaveReadAndDecode(benchmark::State& state) {
    SaveFolder folder;
    plyfold::SaveFileHandler<plyfold::GameSave> handler;
    handler.set_saveFilePath(folder.Prefix());
    const std::string encoded = handler.WriteSaveFile("TestSave.sav", *GrownRecord(), false);
    for (auto _ : state) {
        std::shared_ptr<plyfold::GameSave> record = handler.ReadSaveFile("TestSave.sav");
        benchmark::DoNotOptimize(record.get());
    }
    state.counters["file_bytes"] = static_cast<double>(encoded.size() + 28);
}
BENCHMARK(BM_SaveReadAndDecode)->Unit(benchmark::kMillisecond);

}  // namespace
