#pragma once

#include "engine/core/BigInteger.h"
#include "world/CurrencyGenerator.h"

#include <memory>
#include <string>

namespace plyfold {

class AttrBigInt;
class AttrDouble;
class HabitatLevelAttribute;
struct HabitatCurrencyGeneratorData;

// The income generator of one owned habitat, registered in the simulation under its habitat id.
// Its numbers are attributes of its own set, computed from the habitat's configuration and saved
// levels, so buffs and animal effects change them without the generator knowing. Before the
// first evolution a payout waits for the player to collect it and nothing more is generated
// meanwhile; from the first evolution on every payout is credited at once.
class HabitatCurrencyGenerator : public CurrencyGenerator {
public:
    // Creates the attributes, in the order effects and pages know them; their formulas come
    // with SetData.
    HabitatCurrencyGenerator();
    ~HabitatCurrencyGenerator() override;

    // The habitat's saved record.
    std::shared_ptr<HabitatCurrencyGeneratorData> data;

    // Stores the record and binds the attributes to it.
    void SetData(const std::shared_ptr<HabitatCurrencyGeneratorData>& record);
    // Binds the two level attributes to the saved levels and sets every formula.
    void SetupAttributeFormula();

    // The attribute objects the HUD, the habitat pages and the statistics follow.
    const std::shared_ptr<AttrBigInt>& AttrIncome() const { return income_; }
    const std::shared_ptr<AttrBigInt>& AttrIncomeXMultiplier() const { return incomeXMultiplier_; }
    const std::shared_ptr<AttrBigInt>& AttrFinalIncome() const { return finalIncome_; }
    // Automatic collection: from the first evolution on.
    bool AutoCollect() const;

    // Credits every waiting payout to the habitat's income currency and answers their sum.
    engine::BigInteger CollectPending();

    std::string id() const override;
    double interval() const override;
    engine::BigInteger finalIncome() const override;
    // Only while no payout waits.
    bool CanGenerateCurrency() override;
    void GenerateCurrency() override;

private:
    // The multiplier of the evolution level; a level past the table (a shortened table) keeps the
    // last entry, a missing table gives 1.
    double MultiplierAt(int level) const;

    std::shared_ptr<HabitatLevelAttribute> incomeLevel_;
    std::shared_ptr<HabitatLevelAttribute> incomeMultiplierLevel_;
    std::shared_ptr<AttrBigInt> income_;
    std::shared_ptr<AttrDouble> multiplier_;
    std::shared_ptr<AttrDouble> incomeInterval_;
    std::shared_ptr<AttrBigInt> incomeUpgradeCost_;
    std::shared_ptr<AttrBigInt> incomeMultiplierUpgradeCost_;
    std::shared_ptr<AttrBigInt> incomeXMultiplier_;
    std::shared_ptr<AttrBigInt> finalIncome_;
};

}  // namespace plyfold
