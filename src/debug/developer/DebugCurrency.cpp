/*
 * Builds a block of commands for coins and one for hearts from the same recipe, then a few fixed
 * ones for research points and gems. The buttons share label objects with this group, so writing a
 * label's value changes the caption without rebuilding the menu. Units and power steps are read
 * through pointers at the press, so amounts follow the current fields, and the group has to
 * outlive its buttons.
 */
#include "debug/developer/DebugCurrency.h"

#include "economy/Currency.h"
#include "economy/CurrencyManager.h"
#include "engine/core/BigInteger.h"
#include "engine/core/Log.h"
#include "foundation/NumberUtil.h"

#include <algorithm>
#include <functional>

namespace plyfold::devtools {

namespace {
engine::BigInteger TenToThe(long exponent) { return engine::BigInteger::Pow(engine::BigInteger(10), static_cast<unsigned long>(exponent)); }
}  // namespace

bool DebugCurrency::UnitAmount(const std::string& unit, engine::BigInteger& amount) {
    if (unit.empty() || unit[0] < 'a' || unit[0] > 'z') {
        engine::Log::Error("[DebugCurrency] The unit \"" + unit + "\" is no letter from a to z");
        return false;
    }
    // The letters a, b and c give the exponents 3, 6 and 9, so "c" stands for 10^9.
    amount = TenToThe(3L * (unit[0] - 'a' + 1));
    return true;
}

void DebugCurrency::Add(const std::string& key, const engine::BigInteger& amount) {
    CurrencyManager::Instance()->AddCurrency(Currency(key, amount));
}

void DebugCurrency::Zero(const std::string& key) {
    CurrencyManager* wallet = CurrencyManager::Instance();
    // Zeroing adds the negated balance: a balance of 250 gets -250 added.
    wallet->AddCurrency(Currency(key, -wallet->GetCurrency(key)->Value()));
}

void DebugCurrency::AddUnit(const std::string& key, const std::string& unit) {
    engine::BigInteger amount;
    // A rejected unit leaves the wallet untouched.
    if (UnitAmount(unit, amount)) Add(key, amount);
}

void DebugCurrency::Relabel(std::vector<SharedLabel>& labels, const std::string& prefix, int32_t pow) {
    // With pow 2, three labels show 10^2, 10^4 and 10^6, the same amounts their buttons add.
    for (size_t i = 0; i < labels.size(); ++i)
        labels[i]->value = prefix + NumberUtil::ToFriendlyString(TenToThe(static_cast<long>(pow) * static_cast<long>(i + 1)));
}

void DebugCurrency::RefreshUnitLabels() {
    // The flag forces the first build: the shown units start empty, so an empty authored unit
    // would otherwise pass for already drawn.
    if (unitLabelsMade_ && shownCoinUnit_ == addCoinUnit && shownHeartUnit_ == addHeartUnit) return;
    addCoinUnitText->value = "coin + 1" + addCoinUnit;
    addHeartUnitText->value = "heart + 1" + addHeartUnit;
    shownCoinUnit_ = addCoinUnit;
    shownHeartUnit_ = addHeartUnit;
    unitLabelsMade_ = true;
}

void DebugCurrency::Update() { RefreshUnitLabels(); }

void DebugCurrency::AddCurrencyCommands(const Commands& commands) {
    const Commands c = commands;  // the lambdas keep their own copy
    AddMenuButton([c] { AddUnit(c.key, *c.unit); }, c.unitLabel);
    AddMenuButton([c] {
        ++*c.pow;
        Relabel(*c.powerLabels, c.powerPrefix, *c.pow);
    }, c.up);
    // The step stops at 1, since at 0 every power command would add the same 10^0.
    AddMenuButton([c] {
        *c.pow = std::max(*c.pow - 1, 1);
        Relabel(*c.powerLabels, c.powerPrefix, *c.pow);
    }, c.down);
    AddMenuButton(c.zero, c.zeroLabel);
    // Clearing first keeps a repeated Init from piling up labels, so the label at index n - 1
    // stays matched to command n.
    c.powerLabels->clear();
    for (int32_t n = 1; n <= c.count; ++n) c.powerLabels->push_back(MakeLabel(""));
    Relabel(*c.powerLabels, c.powerPrefix, *c.pow);
    for (int32_t n = 1; n <= c.count; ++n)
        AddMenuButton([c, n] { Add(c.key, TenToThe(static_cast<long>(*c.pow) * n)); }, (*c.powerLabels)[static_cast<size_t>(n - 1)]);
}

void DebugCurrency::Init() {
    // The steps can be set through Fields, and TenToThe casts its exponent to unsigned, so values
    // below 1 are raised before any label or amount is computed.
    coinUnitPow = std::max(coinUnitPow, 1);
    heartUnitPow = std::max(heartUnitPow, 1);
    RefreshUnitLabels();
    AddCurrencyCommands({"COIN", &addCoinUnit, addCoinUnitText, "coin unit ++", "coin unit --",
                         [] {
                             // This command zeroes all four balances, not just the coins.
                             for (const char* key : {"COIN", "HEART", "RESEARCHPOINT", "GEM"}) Zero(key);
                         },
                         "Currency = 0", "coin +", coinButtonCount, &coinUnitPow, &addCoinUnitTextList});
    AddCurrencyCommands({"HEART", &addHeartUnit, addHeartUnitText, "Heart unit ++", "Heart unit --",
                         [] { Zero("HEART"); }, "heart = 0", "heart +", heartButtonCount, &heartUnitPow,
                         &addHeartUnitTextList});
    AddMenuButton([] { Add("RESEARCHPOINT", 100); }, "+research");
    AddMenuButton([] { Zero("RESEARCHPOINT"); }, "research = 0");
    AddMenuButton([] { Add("GEM", 10000); }, "+gem");
    AddMenuButton([this] { LogBigNumbers(); }, "big int test");
}

void DebugCurrency::LogBigNumbers() {
    std::string text;
    // The exponents run 0, 3, 6 and so on up to 2109, which gives 704 lines, one for each
    // thousandfold step.
    for (long k = 0; k <= 2109; k += 3) text += NumberUtil::ToFriendlyString(TenToThe(k)) + "\n";
    engine::Log::Info(text);
}

}  // namespace plyfold::devtools
