// Attribute recalculation and the simulation tick at the size of a late game: 100 habitat
// generators, each with the habitat's chain of income attributes, under habitat-wide buffs.
#include "economy/AttrBigInt.h"
#include "economy/AttrDouble.h"
#include "economy/AttrInt.h"
#include "economy/AttributeKeys.h"
#include "economy/PlyfoldAttributeEffectManager.h"
#include "engine/Engine.h"
#include "foundation/NumberUtil.h"
#include "world/HabitatCurrencyGenerator.h"
#include "world/HabitatCurrencyGeneratorData.h"
#include "world/SimulationController.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using engine::BigInteger;
using plyfold::AttrBigInt;
using plyfold::AttrDouble;
using plyfold::AttrInt;
using plyfold::PlyfoldAttributeEffect;
using Keys = plyfold::AttributeKeys::Habitat;
using Op = plyfold::AttributeEffectOperation;

constexpr int kHabitats = 100;

// The habitat generator's chain: level -> income -> income x multiplier -> final income.
void FillHabitatAttributes(plyfold::HabitatCurrencyGenerator& generator, int index) {
    auto level = std::make_shared<AttrInt>();
    level->SetBaseValue(10 + index);
    auto income = std::make_shared<AttrBigInt>();
    income->SetFormula([level] { return plyfold::NumberUtil::ScaleByPowOf(BigInteger(1000), 1.15f, level->Value()); })
        .AddDependencies({level.get()});
    auto multiplier = std::make_shared<AttrDouble>();
    multiplier->SetBaseValue(2.5);
    auto interval = std::make_shared<AttrDouble>();
    interval->SetBaseValue(2.0);
    auto incomeX = std::make_shared<AttrBigInt>();
    incomeX->SetFormula([income, multiplier] { return plyfold::NumberUtil::Scale(income->Value(), multiplier->Value()); })
        .AddDependencies({income.get(), multiplier.get()});
    auto finalIncome = std::make_shared<AttrBigInt>();
    finalIncome->SetFormula([incomeX] { return incomeX->Value(); }).AddDependencies({incomeX.get()});
    generator.attributes.Set(Keys::IncomeLevel, level);
    generator.attributes.Set(Keys::Income, income);
    generator.attributes.Set(Keys::IncomeMultiplier, multiplier);
    generator.attributes.Set(Keys::IncomeInterval, interval);
    generator.attributes.Set(Keys::IncomeXMultiplier, incomeX);
    generator.attributes.Set(Keys::FinalIncome, finalIncome);
}

std::shared_ptr<PlyfoldAttributeEffect> HabitatBuff(const std::string& attribute, Op op, double value,
                                                    const std::string& tag) {
    auto level = std::make_shared<AttrInt>();
    level->SetValue(1);
    auto strength = std::make_shared<AttrDouble>();
    strength->SetFormula([level, value] { return value * level->Value(); }).AddDependencies({level.get()});
    plyfold::AttributeSet parameters;
    parameters.Set(plyfold::AttributeKeys::AttributeEffect::Level, level);
    parameters.Set(plyfold::AttributeKeys::AttributeEffect::Value, strength);
    return std::make_shared<PlyfoldAttributeEffect>(tag, attribute, op, plyfold::AttributeEffectTargetingType::HabitatAll,
                                                    "", std::move(parameters), plyfold::AttributeEffectType::Single, "");
}

// An engine with 100 habitat generators registered and some effects in force on every one.
struct HabitatWorld {
    engine::Engine engine;
    plyfold::PlyfoldAttributeEffectManager* manager = plyfold::PlyfoldAttributeEffectManager::Instance();
    std::vector<std::shared_ptr<plyfold::HabitatCurrencyGenerator>> generators;

    HabitatWorld() {
        for (int i = 0; i < kHabitats; ++i) {
            auto data = std::make_shared<plyfold::HabitatCurrencyGeneratorData>();
            data->configId = "habitat_" + std::to_string(i);
            auto generator = std::make_shared<plyfold::HabitatCurrencyGenerator>();
            generator->data = data;
            FillHabitatAttributes(*generator, i);
            plyfold::SimulationController::Instance()->simulationEntities.Add(data->configId, generator);
            generators.push_back(generator);
        }
        // Animal effects of a few kinds, stacked under their own tags.
        for (int i = 0; i < 4; ++i)
            manager->AddEffect(HabitatBuff(Keys::Income, Op::AdditiveMultiplier, 0.1, "animal_" + std::to_string(i)));
        manager->AddEffect(HabitatBuff(Keys::FinalIncome, Op::CumulativeMultiplier, 1.5, "research"));
    }
};

// A running buff changes strength (a second buff of its effect, a level written): every habitat's
// final income recomputes through its dependency on the buff.
void BM_RecalculateHabitatsAfterBuffChange(benchmark::State& state) {
    HabitatWorld world;
    auto buff = HabitatBuff(Keys::FinalIncome, Op::AdditiveMultiplier, 1.0, "shop");
    world.manager->AddEffect(buff);
    auto level = buff->Attributes().Get<AttrInt>(plyfold::AttributeKeys::AttributeEffect::Level);
    int next = 2;
    for (auto _ : state) {
        level->SetValue(next);
        next = next == 2 ? 3 : 2;
    }
    benchmark::DoNotOptimize(world.generators.back()->attributes.GetBigIntValue(Keys::FinalIncome));
    state.SetItemsProcessed(state.iterations() * kHabitats);
}
BENCHMARK(BM_RecalculateHabitatsAfterBuffChange)->Unit(benchmark::kMicrosecond);

// A buff starts and ends: routed to every habitat's set and taken off again.
void BM_AddAndRemoveHabitatBuff(benchmark::State& state) {
    HabitatWorld world;
    auto buff = HabitatBuff(Keys::FinalIncome, Op::AdditiveMultiplier, 1.0, "shop");
    for (auto _ : state) {
        world.manager->AddEffect(buff);
        world.manager->RemoveEffect(buff);
    }
    state.SetItemsProcessed(state.iterations() * kHabitats);
}
BENCHMARK(BM_AddAndRemoveHabitatBuff)->Unit(benchmark::kMicrosecond);

// A generator that pays its final income straight into a balance, as evolved habitats do.
class AutoCollectGenerator : public plyfold::CurrencyGenerator {
public:
    AutoCollectGenerator(std::string id, double interval, BigInteger& balance)
        : id_(std::move(id)), interval_(interval), balance_(balance) {}
    std::string id() const override { return id_; }
    double interval() const override { return interval_; }
    BigInteger finalIncome() const override { return BigInteger(12345); }
    bool CanGenerateCurrency() override { return CurrencyPendingCollectList.Count() == 0; }
    void GenerateCurrency() override {
        CurrencyPendingCollectList.Add(finalIncome());
        for (const BigInteger& amount : CurrencyPendingCollectList) balance_ += amount;
        CurrencyPendingCollectList.Clear();
    }

private:
    std::string id_;
    double interval_;
    BigInteger& balance_;
};

// One tick of the simulation clock over 100 generators with intervals of 0.2 s to 20 s.
void BM_SimulationTick(benchmark::State& state) {
    engine::Engine engine;
    plyfold::SimulationController* simulation = plyfold::SimulationController::Instance();
    BigInteger balance;
    for (int i = 0; i < kHabitats; ++i) {
        std::string id = "habitat_" + std::to_string(i);
        simulation->simulationEntities.Add(id, std::make_shared<AutoCollectGenerator>(id, 0.2 * (1 + i), balance));
    }
    for (auto _ : state) simulation->SimulationStep(simulation->updateInterval);
    benchmark::DoNotOptimize(balance);
    state.SetItemsProcessed(state.iterations() * kHabitats);
}
BENCHMARK(BM_SimulationTick)->Unit(benchmark::kMicrosecond);

}  // namespace
