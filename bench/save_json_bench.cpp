// The save record with the save-file JSON settings, at the size of a long-played save: 5,000
// animal instances (and their kinds' render-id lists) in the animal section, about 1 MB of JSON.
// The autosave writes it every 300 s and on every pause; start-up and a cloud pull read it.
// Target: a write or a read in a few milliseconds, well inside one frame's budget.

#include <benchmark/benchmark.h>

#include "data/GameJsonSerializationSettings.h"
#include "data/GameSave.h"
#include "engine/json/Json.h"

#include <cstdio>
#include <memory>
#include <string>

namespace {

using plyfold::GameSave;

std::string RenderId(int i) {
    char text[40];
    std::snprintf(text, sizeof text, "%08x-%04x-4%03x-8%03x-%012x", i * 2654435761u, i & 0xFFFF, i & 0xFFF, (i * 7) & 0xFFF, i * 40503u);
    return text;
}

const GameSave& Save() {
    static const GameSave save = [] {
        GameSave saved;
        GameSave* s = &saved;
        s->isNewSave = false;
        s->gameVersion = plyfold::GameVersion("1.4.2");
        s->currency.Set("COIN", std::make_shared<GameSave::CurrencyBalance>(engine::BigInteger::Pow(10, 60) * 7));
        constexpr int kKinds = 50, kInstances = 5000;
        for (int k = 0; k < kKinds; ++k) {
            auto kind = std::make_shared<plyfold::PlyfoldAnimalData>("animal_" + std::to_string(k));
            kind->count.SetValue(kInstances / kKinds);
            kind->level.SetValue(1 + k % 30);
            kind->habitatId = "habitat_" + std::to_string(k % 12);
            s->plyfoldAnimalData.plyfoldAnimals.Add(kind->configId, kind);
        }
        for (int i = 0; i < kInstances; ++i) {
            auto instance = std::make_shared<plyfold::PlyfoldAnimalInstanceData>();
            instance->id = RenderId(i);
            instance->configId = "animal_" + std::to_string(i % kKinds);
            instance->explorationExp = (i * 37) % 5000;
            instance->exploringCount = i % 5 == 0 ? 1 : 0;
            s->plyfoldAnimalData.plyfoldAnimalInstanceData.Set(instance->id, instance);
            s->plyfoldAnimalData.plyfoldAnimals[instance->configId]->renderIds.push_back(instance->id);
        }
        return saved;
    }();
    return save;
}

const engine::json::JsonSettings& Settings() { return plyfold::GameJsonSerializationSettings::SaveFileJsonSerializationSettings(); }

const std::string& Text() {
    static const std::string text = engine::json::Serialize(Save(), Settings());
    return text;
}

void BM_SaveRecordWrite(benchmark::State& state) {
    const GameSave& save = Save();
    for (auto _ : state) benchmark::DoNotOptimize(engine::json::Serialize(save, Settings()));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Text().size()));
    state.counters["bytes"] = static_cast<double>(Text().size());
}
BENCHMARK(BM_SaveRecordWrite)->Unit(benchmark::kMillisecond);

void BM_SaveRecordRead(benchmark::State& state) {
    const std::string& text = Text();
    for (auto _ : state) benchmark::DoNotOptimize(engine::json::Deserialize<GameSave>(text, Settings()));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_SaveRecordRead)->Unit(benchmark::kMillisecond);

}  // namespace
