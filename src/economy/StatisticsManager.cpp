/*
 * Keeps four income rates as attributes whose formulas add up, over the simulation's generators of
 * one kind, an amount divided by a payout interval. Start-up creates the attributes first and then
 * wires them: each depends on the amount and interval attributes of the generators already
 * present, and a subscription adds those of generators that appear later. A newly added habitat
 * wires all four again from scratch. The getters do no summing themselves; they read the
 * attributes.
 */
#include "economy/StatisticsManager.h"

#include "economy/AttrBigInt.h"
#include "economy/AttributeKeys.h"
#include "foundation/NumberUtil.h"
#include "world/HabitatCurrencyGenerator.h"
#include "world/HeartCurrencyGenerator.h"
#include "world/PlyfoldHabitatManager.h"
#include "world/SimulationController.h"

#include <cmath>
#include <vector>

namespace plyfold {

namespace {

using EntityPtr = std::shared_ptr<ISimulationEntity>;

// The generator's payout rate: its amount over its interval, truncated, but at least 1. An
// interval that is not a positive number (a generator that never pays, or one the content got
// wrong) cannot be divided by; such a generator counts with the minimum, as every owned one does.
engine::BigInteger PerSecond(const CurrencyGenerator& generator, const std::string& attribute) {
    static const engine::BigInteger kMinimum(1);
    const double interval = generator.interval();
    const double factor = 1.0 / interval;
    // Written as a negation so that a NaN interval also lands here; the second test catches an
    // interval so small that its reciprocal overflows to infinity. Otherwise an amount of 10 over
    // 4 seconds gives 2.5, truncated to 2, and an amount of 3 gives 0.75, truncated to 0 and
    // raised to 1.
    if (!(interval > 0) || !std::isfinite(factor)) return kMinimum;
    return engine::BigInteger::Max(kMinimum, NumberUtil::Scale(generator.attributes.GetBigIntValue(attribute), factor));
}

template <class T>
engine::BigInteger SumOf(const std::string& attribute) {
    engine::BigInteger sum;
    // Each generator is truncated and raised to the minimum before it is added, so two generators
    // worth 2.5 each contribute 4, not 5.
    for (const auto& generator : SimulationController::Instance()->GetSimulationEntites<T>())
        sum += PerSecond(*generator, attribute);
    return sum;
}

// The generator's attributes a rate follows, when it is a generator of the rate's kind: the
// summed attribute and the interval it is divided by (an effect on the interval changes the
// rate as surely as one on the income).
template <class T>
std::vector<AttributeValue*> DependenciesOf(const EntityPtr& entity, const std::string& attribute) {
    std::vector<AttributeValue*> found;
    auto* generator = dynamic_cast<T*>(entity.get());
    // An entity of another kind yields an empty list, which the subscription in SetupRate takes as
    // nothing to do.
    if (!generator) return found;
    for (const std::string* key : {&attribute, &AttributeKeys::CurrencyGenerator::IncomeInterval}) {
        std::shared_ptr<AttributeValue> value;
        // An attribute the generator lacks is skipped. The pointers handed out do not own the
        // attributes.
        if (generator->attributes.TryGetValue(*key, value)) found.push_back(value.get());
    }
    return found;
}

}  // namespace

StatisticsManager::~StatisticsManager() {
    // The handlers hold raw pointers to the statistics in attributes, so their subscriptions end
    // before the members are destroyed.
    for (Rate& rate : rates_) rate.additions.Dispose();
}

void StatisticsManager::SingletonInitialize() {
    Singleton<StatisticsManager>::SingletonInitialize();
    // Must come before the dependency setup, which looks the four attributes up by key.
    SetupAttributes();
    SetupAttributeDependency();
    using Added = engine::rx::DictionaryAddEvent<std::string, std::shared_ptr<HabitatCurrencyGeneratorData>>;
    disposables_.Add(PlyfoldHabitatManager::habitats().ObserveAdd().Subscribe([this](const Added&) { OnHabitatAdded(); }));
}

void StatisticsManager::SetupAttributes() {
    using Keys = AttributeKeys::Statistic;
    const std::string& final = AttributeKeys::CurrencyGenerator::FinalIncome;
    const std::string& excluding = AttributeKeys::Habitat::IncomeXMultiplier;
    rates_[0].key = Keys::CoinPerSecond;
    rates_[0].source = Source::Habitat;
    rates_[0].generatorAttribute = final;
    rates_[1].key = Keys::HeartPerSecond;
    rates_[1].source = Source::Heart;
    rates_[1].generatorAttribute = final;
    rates_[2].key = Keys::CoinPerSecondExcludingEffects;
    rates_[2].source = Source::Habitat;
    rates_[2].generatorAttribute = excluding;
    rates_[3].key = Keys::HeartPerSecondExcludingEffects;
    rates_[3].source = Source::Heart;
    rates_[3].generatorAttribute = excluding;
    // The attributes start without a formula; SetupRate supplies it.
    for (const Rate& rate : rates_) attributes.Set(rate.key, std::make_shared<AttrBigInt>());
}

void StatisticsManager::OnHabitatAdded() { SetupAttributeDependency(); }

void StatisticsManager::SetupAttributeDependency() {
    for (Rate& rate : rates_) SetupRate(rate);
}

void StatisticsManager::SetupRate(Rate& rate) {
    std::shared_ptr<AttrBigInt> statistic = attributes.Get<AttrBigInt>(rate.key);
    // Starting from nothing keeps a rebuild from adding a generator's attributes a second time.
    statistic->RemoveAllDependencies();

    // Copies the source and the name instead of referring to the rate, because the subscription
    // below keeps this lambda after the call returns.
    auto dependenciesOf = [source = rate.source, name = rate.generatorAttribute](const EntityPtr& entity) {
        return source == Source::Habitat ? DependenciesOf<HabitatCurrencyGenerator>(entity, name)
                                         : DependenciesOf<HeartCurrencyGenerator>(entity, name);
    };
    SimulationController* simulation = SimulationController::Instance();
    for (const auto& entry : simulation->simulationEntities)
        for (AttributeValue* dependency : dependenciesOf(entry.second)) statistic->AddDependency(*dependency);

    // One subscription per rate: a rebuild replaces it instead of stacking another one.
    rate.additions.Dispose();
    AttrBigInt* target = statistic.get();
    rate.additions = simulation->simulationEntities.ObserveAdd().Subscribe(
        [target, dependenciesOf](const engine::rx::DictionaryAddEvent<std::string, EntityPtr>& added) {
            std::vector<AttributeValue*> dependencies = dependenciesOf(added.value);
            if (dependencies.empty()) return;
            for (AttributeValue* dependency : dependencies) target->AddDependency(*dependency);
            // Adding the generator changes the sum although none of the attributes already
            // followed has changed, so the value is recalculated by hand.
            target->RecalculateAttributeValue();
        });

    // The formula holds no generators: each evaluation walks the simulation again, so it counts
    // those registered at that moment.
    statistic->SetFormula([source = rate.source, name = rate.generatorAttribute] { return RateSum(source, name); });
}

engine::BigInteger StatisticsManager::RateSum(Source source, const std::string& generatorAttribute) {
    return source == Source::Habitat ? SumOf<HabitatCurrencyGenerator>(generatorAttribute)
                                     : SumOf<HeartCurrencyGenerator>(generatorAttribute);
}

engine::BigInteger StatisticsManager::coinPerSecond() const {
    return attributes.GetBigIntValue(AttributeKeys::Statistic::CoinPerSecond);
}
engine::BigInteger StatisticsManager::heartPerSecond() const {
    return attributes.GetBigIntValue(AttributeKeys::Statistic::HeartPerSecond);
}
engine::BigInteger StatisticsManager::coinPerSecondExcludingEffects() const {
    return attributes.GetBigIntValue(AttributeKeys::Statistic::CoinPerSecondExcludingEffects);
}
engine::BigInteger StatisticsManager::heartPerSecondExcludingEffects() const {
    return attributes.GetBigIntValue(AttributeKeys::Statistic::HeartPerSecondExcludingEffects);
}

std::shared_ptr<AttrBigInt> StatisticsManager::CoinPerSecond() const {
    return attributes.Get<AttrBigInt>(AttributeKeys::Statistic::CoinPerSecond);
}

}  // namespace plyfold
