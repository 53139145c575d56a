/*
 * Supplies a currency generator whose income, interval and permission to pay are set by the test,
 * and which records each time step before passing it to the real base class, so the payout timing
 * under test stays the base class's own.
 */
#pragma once

#include "world/CurrencyGenerator.h"

#include <string>
#include <vector>

namespace simulation_test {

// A generator with a plain interval and payout, counting what the clock does to it.
class TestGenerator : public plyfold::CurrencyGenerator {
public:
    explicit TestGenerator(std::string id, double interval = 1.0) : interval_(interval), id_(std::move(id)) {}

    std::string id() const override { return id_; }
    double interval() const override { return interval_; }
    engine::BigInteger finalIncome() const override { return income; }
    bool CanGenerateCurrency() override { return canGenerate; }
    void GenerateCurrency() override {
        // Counted apart from the pending list, so a test can check the number of payouts without
        // reading amounts.
        ++payouts;
        CurrencyPendingCollectList.Add(income);
    }
    void Update(float dt) override {
        steps.push_back(dt);
        CurrencyGenerator::Update(dt);
    }

    double interval_;
    engine::BigInteger income{10};
    bool canGenerate = true;
    int payouts = 0;
    std::vector<float> steps;

private:
    std::string id_;
};

}  // namespace simulation_test
