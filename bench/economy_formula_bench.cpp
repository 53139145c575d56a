// The formulas the HUD and the creature catalogue recompute whenever a balance or a habitat
// changes: the purchasable count of ordinary animals over budgets from a few coins to the top of
// the display range, and a habitat's income one level up through the power cache.
#include "data/GameSaveManager.h"
#include "economy/BigIntegerCalculationCache.h"
#include "economy/GameFormula.h"
#include "engine/Engine.h"
#include "engine/core/BigInteger.h"
#include "engine/platform/Platform.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

using engine::BigInteger;

// A save of its own, so that the roster reads an empty record and no player data is touched.
struct BenchWorld {
    BenchWorld() {
        std::filesystem::create_directories(folder);
        engine::Platform::SetPersistentDataPath(folder);
        plyfold::GameSaveManager::ResetInstanceForTests();
    }
    ~BenchWorld() {
        plyfold::GameSaveManager::ResetInstanceForTests();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "plyfold-economy-bench";
    engine::Engine engine;
};

void BM_PurchasableCount(benchmark::State& state) {
    BenchWorld world;
    const BigInteger budget = BigInteger::Pow(BigInteger(10), static_cast<unsigned long>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(
            plyfold::GameFormula::PlyfoldAnimal::CalculateNormalPlyfoldAnimalPurchasableCount(budget, 12, 0.9));
}
BENCHMARK(BM_PurchasableCount)->Arg(6)->Arg(100)->Arg(2000)->Unit(benchmark::kMicrosecond);

void BM_HabitatIncomeOneLevelUp(benchmark::State& state) {
    const BigInteger base(125);
    int level = 0;
    for (auto _ : state) {
        if (++level > 500) {
            state.PauseTiming();
            plyfold::BigIntegerCalculationCache::ScaleByPowerOfResultCache().clear();
            level = 1;
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(
            plyfold::BigIntegerCalculationCache::GetScaleByPowerOfCachedResultOrCalculate(base, 1.15f, level));
    }
}
BENCHMARK(BM_HabitatIncomeOneLevelUp);

void BM_HabitatIncomeSameLevel(benchmark::State& state) {
    const BigInteger base(125);
    plyfold::BigIntegerCalculationCache::GetScaleByPowerOfCachedResultOrCalculate(base, 1.2f, 300);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            plyfold::BigIntegerCalculationCache::GetScaleByPowerOfCachedResultOrCalculate(base, 1.2f, 300));
}
BENCHMARK(BM_HabitatIncomeSameLevel);

}  // namespace
