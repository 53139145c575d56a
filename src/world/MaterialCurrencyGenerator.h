#pragma once

#include "world/CurrencyGenerator.h"

#include <string>

namespace plyfold {

// Stub: the full version adds the item prices and the random draw of materials into the box.
// A generator of crafting materials.
class MaterialCurrencyGenerator : public CurrencyGenerator {
public:
    static inline const std::string GeneratorId = "MaterialGenerator";

    std::string id() const override { return GeneratorId; }
    double interval() const override { return -1; }
    engine::BigInteger finalIncome() const override { return 1; }
    bool CanGenerateCurrency() override { return true; }
    void GenerateCurrency() override {}
};

}  // namespace plyfold
