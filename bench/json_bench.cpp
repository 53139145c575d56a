// The JSON layer on a save-sized document: 5,000 records of ten fields, about 1 MB of text.
// Targets: parse + decode in a few milliseconds, and writing in a few milliseconds.

#include <benchmark/benchmark.h>

#include "engine/json/Json.h"

#include <string>
#include <vector>

namespace {

// One record mixes strings, ints, doubles, a bool, a big integer and a nested array, so the
// timings cover more than one kind of value. Fields pairs each JSON key with its member for
// whatever visitor is passed in; a member added without a line there never reaches the visitor.
struct BenchHabitat {
    std::string habitatId;
    std::string configId;
    int level = 0;
    int incomeLevel = 0;
    int multiplierLevel = 0;
    double timer = 0;
    double lastCollectTime = 0;
    bool unlocked = false;
    engine::BigInteger income;
    std::vector<int> animals;
    template <class V>
    void Fields(V& v) {
        v.Field("habitatId", habitatId);
        v.Field("configId", configId);
        v.Field("level", level);
        v.Field("incomeLevel", incomeLevel);
        v.Field("multiplierLevel", multiplierLevel);
        v.Field("timer", timer);
        v.Field("lastCollectTime", lastCollectTime);
        v.Field("unlocked", unlocked);
        v.Field("income", income);
        v.Field("animals", animals);
    }
};

struct BenchSave {
    std::vector<BenchHabitat> habitatData;
    template <class V>
    void Fields(V& v) {
        v.Field("habitatData", habitatData);
    }
};

const BenchSave& Save() {
    // Built once, on the first call, and shared by reference afterwards, so the benchmarks work on
    // the same records.
    static const BenchSave save = [] {
        BenchSave s;
        for (int i = 0; i < 5000; ++i) {
            BenchHabitat h;
            // The running index at the end keeps ids unique, while islands repeat after 40 and
            // configs after 97: i = 41 gives "habitat_island1_41".
            h.habitatId = "habitat_island" + std::to_string(i % 40) + "_" + std::to_string(i);
            h.configId = "config_habitat_" + std::to_string(i % 97);
            h.level = i % 50;
            h.incomeLevel = i % 300;
            h.multiplierLevel = i % 7;
            // The long fraction makes number text realistic in length: i = 3 gives about
            // 0.723456789.
            h.timer = 0.2 * (i % 1000) + 0.123456789;
            h.lastCollectTime = 1.7e9 + i * 0.37;
            h.unlocked = i % 3 != 0;
            // Exponents run from 20 to 59, so even the smallest income, 10^20 at i = 0, is too
            // large for 64 bits.
            h.income = engine::BigInteger::Pow(10, 20 + i % 40) * (i + 1);
            h.animals = {i % 13, i % 17, i % 19};
            s.habitatData.push_back(std::move(h));
        }
        return s;
    }();
    return save;
}

const std::string& Text() {
    // The input text comes from Serialize itself, so a change to the writer's format also changes
    // what the parsing benchmarks read and their byte count.
    static const std::string text = engine::json::Serialize(Save());
    return text;
}

void BM_JsonParseToDom(benchmark::State& state) {
    const std::string& text = Text();
    for (auto _ : state) benchmark::DoNotOptimize(engine::json::JsonParser::Parse(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_JsonParseToDom)->Unit(benchmark::kMillisecond);

void BM_JsonDomToRecords(benchmark::State& state) {
    // Parsed once outside the loop, so only the decoding into records is timed. The byte rate
    // still uses the text's length, which makes it comparable with the parse rate.
    const engine::json::JsonValue dom = engine::json::JsonParser::Parse(Text());
    for (auto _ : state) benchmark::DoNotOptimize(engine::json::FromValue<BenchSave>(dom));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Text().size()));
}
BENCHMARK(BM_JsonDomToRecords)->Unit(benchmark::kMillisecond);

void BM_JsonTextToRecords(benchmark::State& state) {
    const std::string& text = Text();
    for (auto _ : state) benchmark::DoNotOptimize(engine::json::Deserialize<BenchSave>(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_JsonTextToRecords)->Unit(benchmark::kMillisecond);

void BM_JsonRecordsToText(benchmark::State& state) {
    const BenchSave& save = Save();
    for (auto _ : state) benchmark::DoNotOptimize(engine::json::Serialize(save));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Text().size()));
}
BENCHMARK(BM_JsonRecordsToText)->Unit(benchmark::kMillisecond);

void BM_JsonRecordsEqual(benchmark::State& state) {
    const BenchSave& save = Save();
    // An equal copy makes the comparison go through all the records; a difference could let it
    // stop early.
    BenchSave copy = save;
    for (auto _ : state) benchmark::DoNotOptimize(engine::json::FieldsEqual(save, copy));
}
BENCHMARK(BM_JsonRecordsEqual)->Unit(benchmark::kMillisecond);

}  // namespace
