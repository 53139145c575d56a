#pragma once

#include "world/CurrencyGenerator.h"

#include <memory>
#include <string>

namespace plyfold {

struct HabitatCurrencyGeneratorData;

// Stub: the full version adds the habitat's income attributes, payouts and collection.
// The income generator of one owned habitat, registered under its habitat id.
class HabitatCurrencyGenerator : public CurrencyGenerator {
public:
    // The habitat's saved record.
    std::shared_ptr<HabitatCurrencyGeneratorData> data;

    void SetData(const std::shared_ptr<HabitatCurrencyGeneratorData>& record);
    void SetupAttributeFormula();

    std::string id() const override;
    double interval() const override { return -1; }
    engine::BigInteger finalIncome() const override { return {}; }
    bool CanGenerateCurrency() override { return false; }
    void GenerateCurrency() override {}
};

}  // namespace plyfold
