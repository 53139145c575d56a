#pragma once

#include "world/CurrencyGenerator.h"

#include <string>

namespace plyfold {

// A generator of crafting materials: when stepped, it would draw random items into the material
// box. Its interval starts at -1, so it never generates until an effect sets one; the game
// registers none.
class MaterialCurrencyGenerator : public CurrencyGenerator {
public:
    static inline const std::string GeneratorId = "MaterialGenerator";

    // The chances and the item prices, which follow the coins per second.
    MaterialCurrencyGenerator();

    // Draws one item by weight and puts it in the box (two pieces when the extra chance of its
    // type comes up); an item the box cannot take is lost.
    void RandomPickItem();

    std::string id() const override { return GeneratorId; }
    double interval() const override;
    engine::BigInteger finalIncome() const override { return 1; }
    bool CanGenerateCurrency() override { return true; }
    void GenerateCurrency() override { RandomPickItem(); }
};

}  // namespace plyfold
