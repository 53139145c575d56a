/*
 * Produces heart payouts that wait in a list until they are collected onto the heart balance. The
 * income attributes form a chain in which the multiplied income reads the base income and the
 * final income reads the multiplied one, so a payout follows a change in either. GenerateCurrency
 * appends to two parallel lists, the amounts and their waiting times, and CollectPending removes
 * from both, so one index means the same payout in each. SetupAttributeFormula has to run first,
 * because the interval stays at -1 until then.
 */
#include "world/HeartCurrencyGenerator.h"

#include "data/config/GameConfigManager.h"
#include "economy/AttrBigInt.h"
#include "economy/AttrDouble.h"
#include "economy/AttributeKeys.h"
#include "economy/CurrencyKeys.h"
#include "economy/CurrencyManager.h"
#include "economy/PlyfoldWorld.h"
#include "foundation/NumberUtil.h"
#include "foundation/RandomUtil.h"

namespace plyfold {

namespace {
const GameFormulaConfig* Tuning() { return GameConfigManager::Instance().gameFormulaConfig(); }
}  // namespace

HeartCurrencyGenerator::HeartCurrencyGenerator()
    : income_(std::make_shared<AttrBigInt>()),
      incomeInterval_(std::make_shared<AttrDouble>()),
      incomeXMultiplier_(std::make_shared<AttrBigInt>()),
      finalIncome_(std::make_shared<AttrBigInt>()) {
    using Keys = AttributeKeys::Habitat;
    attributes.Set(Keys::Income, income_);
    attributes.Set(Keys::IncomeInterval, incomeInterval_);
    attributes.Set(Keys::IncomeXMultiplier, incomeXMultiplier_);
    attributes.Set(Keys::FinalIncome, finalIncome_);
    // Until SetupAttributeFormula the generator never generates.
    incomeInterval_->SetBaseValue(-1);
}

HeartCurrencyGenerator::~HeartCurrencyGenerator() = default;

void HeartCurrencyGenerator::SetupAttributeFormula() {
    income_->SetFormula([]() -> engine::BigInteger {
        const GameFormulaConfig* tuning = Tuning();
        return tuning ? engine::BigInteger(tuning->baseHeartIncome) : engine::BigInteger();
    });
    // Without a tuning record the generator never generates.
    incomeInterval_->SetFormula([]() -> double {
        const GameFormulaConfig* tuning = Tuning();
        return tuning ? static_cast<double>(tuning->baseHeartIncomeInterval) : -1.0;
    });
    // The formulas capture plain pointers, so income_ and incomeXMultiplier_ must outlive the
    // attributes that read them.
    auto base = income_.get();
    incomeXMultiplier_->SetFormula([base] { return base->Value(); }).AddDependencies({base});
    auto product = incomeXMultiplier_.get();
    finalIncome_->SetFormula([product] { return product->Value(); }).AddDependencies({product});
}

float HeartCurrencyGenerator::autoCollectTime() const {
    const GameFormulaConfig* tuning = Tuning();
    return tuning ? tuning->autoCollectTime : 0.0f;
}

double HeartCurrencyGenerator::interval() const { return incomeInterval_->Value(); }

engine::BigInteger HeartCurrencyGenerator::finalIncome() const { return finalIncome_->Value(); }

bool HeartCurrencyGenerator::CanGenerateCurrency() {
    // The cap counts payouts, not hearts: with a cap of 5, four waiting payouts allow one more,
    // whatever their amounts.
    return !pauseForTutorial && CurrencyPendingCollectList.Count() < static_cast<size_t>(maxPendingCollectCount);
}

void HeartCurrencyGenerator::GenerateCurrency() {
    // One draw per payout, before anything else, so seeded runs repeat.
    const double chance = PlyfoldWorld::Instance()->globalAttributes.GetValue(AttributeKeys::Global::DoubleHeartChance);
    const bool doubled = RandomUtil::FlipCoin(chance);
    // The amount is fixed here, so a later income change leaves waiting payouts alone; a final
    // income of 3 waits as 3, or as 6 when doubled.
    engine::BigInteger amount = finalIncome_->Value();
    if (doubled) amount *= 2;
    CurrencyPendingCollectList.Add(std::move(amount));
    currencyPendingElapsedTime.push_back(0.0f);
}

// Skips CanGenerateCurrency, so neither the tutorial pause nor the cap holds this heart back, and
// raises the event itself because GenerateCurrency does not.
void HeartCurrencyGenerator::GenerateTutorialHeart() {
    GenerateCurrency();
    OnCurrencyGenerated.OnNext(engine::rx::Unit{});
}

engine::BigInteger HeartCurrencyGenerator::CollectPending(int32_t index) {
    engine::BigInteger amount;
    int32_t count = 0;
    // -1 takes everything; any other index must be a valid position, as it is used unchecked.
    if (index == -1) {
        amount = NumberUtil::Sum(CurrencyPendingCollectList);
        count = static_cast<int32_t>(CurrencyPendingCollectList.Count());
        CurrencyPendingCollectList.Clear();
        currencyPendingElapsedTime.clear();
    } else {
        const auto at = static_cast<size_t>(index);
        amount = CurrencyPendingCollectList[at];
        count = 1;
        // The elapsed list first: the pending list's remove event is what the bubbles follow, and
        // they read both lists index for index.
        if (at < currencyPendingElapsedTime.size())
            currencyPendingElapsedTime.erase(currencyPendingElapsedTime.begin() + static_cast<std::ptrdiff_t>(at));
        CurrencyPendingCollectList.RemoveAt(at);
    }
    // Straight onto the reactive balance, as habitat payouts are.
    auto balance = CurrencyManager::Instance()->GetCurrency(CurrencyKeys::HEART);
    balance->SetValue(balance->Value() + amount);
    // Raised after the balance is set, so listeners read the new total; collecting all from an
    // empty list still raises it, with a count of 0.
    OnCurrencyCollected.OnNext({count, amount});
    return amount;
}

}  // namespace plyfold
