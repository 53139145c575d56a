/*
 * Computes a habitat's income from its saved levels and configuration, and holds each payout until
 * it is collected. SetData binds the record and installs the formulas: level gives income,
 * evolution level gives the multiplier, and their product feeds the final income. The inherited
 * Update asks interval and CanGenerateCurrency, then calls GenerateCurrency, which queues the
 * final income. CollectPending moves the queue to the balance, either on request or at once when
 * the evolution level allows it.
 */
#include "world/HabitatCurrencyGenerator.h"

#include "economy/AttrBigInt.h"
#include "economy/AttrDouble.h"
#include "economy/AttributeKeys.h"
#include "economy/CurrencyManager.h"
#include "economy/GameFormula.h"
#include "engine/core/Log.h"
#include "foundation/NumberUtil.h"
#include "world/HabitatCurrencyGeneratorData.h"
#include "world/HabitatLevelAttribute.h"
#include "world/config/HabitatConfig.h"
#include "world/config/HabitatMultiplierConfig.h"

#include <algorithm>

namespace plyfold {

using Keys = AttributeKeys::Habitat;

// Each attribute is held twice, as a typed member and under its key in the set. Both point to the
// same object, so an effect that reaches the set also changes what the formulas and getters here
// read.
HabitatCurrencyGenerator::HabitatCurrencyGenerator()
    : incomeLevel_(std::make_shared<HabitatLevelAttribute>()),
      incomeMultiplierLevel_(std::make_shared<HabitatLevelAttribute>()),
      income_(std::make_shared<AttrBigInt>()),
      multiplier_(std::make_shared<AttrDouble>()),
      incomeInterval_(std::make_shared<AttrDouble>()),
      incomeUpgradeCost_(std::make_shared<AttrBigInt>()),
      incomeMultiplierUpgradeCost_(std::make_shared<AttrBigInt>()),
      incomeXMultiplier_(std::make_shared<AttrBigInt>()),
      finalIncome_(std::make_shared<AttrBigInt>()) {
    // Every key exists before the generator joins the simulation: the effects in force reach a
    // generator's set only at that moment.
    attributes.Set(Keys::IncomeLevel, incomeLevel_);
    attributes.Set(Keys::IncomeMultiplierLevel, incomeMultiplierLevel_);
    attributes.Set(Keys::Income, income_);
    attributes.Set(Keys::IncomeMultiplier, multiplier_);
    attributes.Set(Keys::IncomeInterval, incomeInterval_);
    attributes.Set(Keys::IncomeUpgradeCost, incomeUpgradeCost_);
    attributes.Set(Keys::IncomeMultiplierUpgradeCost, incomeMultiplierUpgradeCost_);
    attributes.Set(Keys::IncomeXMultiplier, incomeXMultiplier_);
    attributes.Set(Keys::FinalIncome, finalIncome_);
    // Until SetData binds the record the generator never generates.
    incomeInterval_->SetBaseValue(-1);
}

HabitatCurrencyGenerator::~HabitatCurrencyGenerator() = default;

// The record must be stored first, since the formulas are built from `data`; a null record
// installs none.
void HabitatCurrencyGenerator::SetData(const std::shared_ptr<HabitatCurrencyGeneratorData>& record) {
    data = record;
    SetupAttributeFormula();
}

void HabitatCurrencyGenerator::SetupAttributeFormula() {
    if (!data) return;
    // The saved levels are the level attributes' value stores; the aliasing pointers keep the
    // record alive as long as the attributes read it.
    using LevelStore = HabitatLevelAttribute::Store;
    incomeLevel_->SetBackingValue(std::shared_ptr<LevelStore>(data, &data->incomeLevel));
    incomeMultiplierLevel_->SetBackingValue(std::shared_ptr<LevelStore>(data, &data->incomeMultiplierLevel));

    // Each formula reads the configuration afresh, so a record missing from the table pays nothing
    // and never generates.
    HabitatCurrencyGeneratorData* record = data.get();
    // The formulas capture bare pointers. They stay valid because this object owns the attributes
    // and `data`, and the level attributes share ownership of the record.
    auto level = incomeLevel_.get();
    auto evolution = incomeMultiplierLevel_.get();

    income_
        ->SetFormula([record, level]() -> engine::BigInteger {
            const HabitatConfig* config = record->config();
            return config ? GameFormula::Habitat::CalculateIncome(*config, level->Value()).value : engine::BigInteger();
        })
        .AddDependencies({level});
    multiplier_->SetFormula([this, evolution] { return MultiplierAt(evolution->Value()); }).AddDependencies({evolution});
    // No dependencies are listed, as the interval comes from the configuration and not from a
    // level. The -1 for a missing configuration is below zero, which Update takes as never
    // generating.
    incomeInterval_->SetFormula([record]() -> double {
        const HabitatConfig* config = record->config();
        return config ? static_cast<double>(config->interval) : -1.0;
    });
    incomeUpgradeCost_
        ->SetFormula([record, level]() -> engine::BigInteger {
            const HabitatConfig* config = record->config();
            return config ? GameFormula::Habitat::CalculateIncomeUpgradeCost(*config, level->Value()).value
                          : engine::BigInteger();
        })
        .AddDependencies({level});
    incomeMultiplierUpgradeCost_
        ->SetFormula([record, evolution]() -> engine::BigInteger {
            const HabitatConfig* config = record->config();
            return config ? GameFormula::Habitat::CalculateIncomeMultiplierUpgradeCost(*config, evolution->Value()).value
                          : engine::BigInteger();
        })
        .AddDependencies({evolution});
    auto base = income_.get();
    auto factor = multiplier_.get();
    // Both factors are listed as dependencies because either level can change the product: a base
    // of 100 and a factor of 2.5 give 250.
    incomeXMultiplier_->SetFormula([base, factor] { return NumberUtil::Scale(base->Value(), factor->Value()); })
        .AddDependencies({base, factor});
    auto product = incomeXMultiplier_.get();
    // Final income starts as a plain copy of the product but has its own key, so an effect can
    // change the payout without touching the product.
    finalIncome_->SetFormula([product] { return product->Value(); }).AddDependencies({product});
}

// Without a record, a configuration or a filled table the factor is 1, which leaves the base
// income unchanged.
double HabitatCurrencyGenerator::MultiplierAt(int level) const {
    const HabitatConfig* config = data ? data->config() : nullptr;
    const HabitatMultiplierConfig* table = config ? config->multipliers() : nullptr;
    if (!table || table->multiplier.empty()) return 1.0;
    const int last = static_cast<int>(table->multiplier.size()) - 1;
    if (level > last) {
        engine::Log::Warning("[Habitat] " + config->id + ": evolution level " + std::to_string(level) +
                             " is past the multiplier table; its last entry is used");
    }
    // The clamp keeps the index inside the table. With four entries `last` is 3: level 5 logs the
    // warning and uses entry 3, while a negative level uses entry 0 silently.
    return static_cast<double>(GameFormula::Habitat::CalculateIncomeMultiplier(*config, std::clamp(level, 0, last)));
}

// From the first evolution on, payouts are collected as they are generated; at level 0 they wait
// in the list for a call to CollectPending.
bool HabitatCurrencyGenerator::AutoCollect() const { return incomeMultiplierLevel_->Value() > 0; }

engine::BigInteger HabitatCurrencyGenerator::CollectPending() {
    engine::BigInteger sum = NumberUtil::Sum(CurrencyPendingCollectList);
    const HabitatConfig* config = data ? data->config() : nullptr;
    if (config) {
        // Straight onto the reactive balance: a payout is not a wallet change the reward
        // presentations follow, so the wallet's update subject is not raised.
        auto balance = CurrencyManager::Instance()->GetCurrency(config->incomeType);
        balance->SetValue(balance->Value() + sum);
    }
    // Emptying the list is what lets generation go on, since CanGenerateCurrency refuses while a
    // payout waits. The sum is taken before this, so the caller still gets the full amount.
    CurrencyPendingCollectList.Clear();
    return sum;
}

std::string HabitatCurrencyGenerator::id() const { return data ? data->configId : std::string(); }

double HabitatCurrencyGenerator::interval() const { return incomeInterval_->Value(); }

engine::BigInteger HabitatCurrencyGenerator::finalIncome() const { return finalIncome_->Value(); }

// At most one payout waits at a time. While it does, Update returns before adding to `time`, so
// progress stands still and no backlog builds up.
bool HabitatCurrencyGenerator::CanGenerateCurrency() { return CurrencyPendingCollectList.Count() == 0; }

void HabitatCurrencyGenerator::GenerateCurrency() {
    // The amount is fixed now: a later upgrade does not change a waiting payout.
    CurrencyPendingCollectList.Add(finalIncome_->Value());
    // Collecting in the same step leaves the list empty again before Update raises
    // OnCurrencyGenerated, so a habitat that collects by itself is never held up by its own
    // payout.
    if (AutoCollect()) CollectPending();
}

}  // namespace plyfold
