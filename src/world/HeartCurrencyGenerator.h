#pragma once

#include "world/CurrencyGenerator.h"

#include <string>

namespace plyfold {

// Stub: the full version adds the heart income attributes, the heart bubbles and the cap.
// The one world heart generator, registered under "Heart".
class HeartCurrencyGenerator : public CurrencyGenerator {
public:
    static inline const std::string GeneratorId = "HeartGenerator";

    void SetupAttributeFormula() {}

    std::string id() const override { return GeneratorId; }
    double interval() const override { return -1; }
    engine::BigInteger finalIncome() const override { return {}; }
    bool CanGenerateCurrency() override { return false; }
    void GenerateCurrency() override {}
};

}  // namespace plyfold
