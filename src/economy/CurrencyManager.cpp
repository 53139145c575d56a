/*
 * Reads and changes the balances in the save record's currency dictionary. Lookups go through
 * GetCurrency, which creates what is missing, so callers get a balance object and not null.
 * SubtractCost and AddCurrency change a balance and then publish its key, while a caller that sets
 * a Balance directly publishes nothing through updateCurrencySubject. The recording pair compares
 * balances at two moments: StartRecordCurrency must run before StopAndGetRecordedCurrency for
 * there to be a result.
 */
#include "economy/CurrencyManager.h"

#include "animals/PlyfoldAnimalManager.h"
#include "data/GameSaveManager.h"
#include "data/config/GameConfigManager.h"
#include "economy/AttrListString.h"
#include "economy/CurrencyKeys.h"
#include "economy/GameFormula.h"

#include <algorithm>
#include <climits>

namespace plyfold {

using engine::BigInteger;

CurrencyManager::CurrencyDict& CurrencyManager::currencyDict() { return GameSaveManager::Instance().gameSave->currency; }

std::shared_ptr<CurrencyManager::Balance> CurrencyManager::GetCurrency(const std::string& key) {
    CurrencyDict& dict = currencyDict();
    // The slot is a reference into the dictionary, so filling it below also stores the new balance
    // in the save.
    std::shared_ptr<Balance>& slot = dict[key];
    // A balance saved as null reads as a new one.
    if (!slot) slot = std::make_shared<Balance>(BigInteger());
    return slot;
}

bool CurrencyManager::IsUnlimited(const std::string& key) const {
    if (!UnlimitedCurrencyAttributes) return false;
    const std::vector<std::string>& keys = UnlimitedCurrencyAttributes->Value();
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

bool CurrencyManager::adCouponUnlimited() const { return IsUnlimited("ADCOUPON"); }

bool CurrencyManager::IsCostAffordable(const Currency& cost) {
    // A cost without a key has no balance to compare with, so only an amount of zero or less
    // passes.
    if (cost.type.empty()) return cost.value.Sign() <= 0;
    if (IsUnlimited(cost.type)) return true;
    return GetCurrency(cost.type)->Value() >= cost.value;
}

void CurrencyManager::SubtractCost(const Currency& cost) {
    if (cost.type.empty() || IsUnlimited(cost.type)) return;
    std::shared_ptr<Balance> balance = GetCurrency(cost.type);
    balance->SetValue(balance->Value() - cost.value);
    // Published after the balance is set, so a subscriber that reads it sees the new amount.
    updateCurrencySubject.OnNext(cost.type);
}

// Unlike SubtractCost, this also changes the balance of an unlimited key.
void CurrencyManager::AddCurrency(const Currency& currency) {
    std::shared_ptr<Balance> balance = GetCurrency(currency.type);
    balance->SetValue(balance->Value() + currency.value);
    updateCurrencySubject.OnNext(currency.type);
}

const CurrencyConfig* CurrencyManager::GetCurrencyConfig(const std::string& currencyId) const {
    for (const CurrencyConfig& config : GameConfigManager::Instance().currencyConfig)
        if (currencyId.find(config.prefix) != std::string::npos) return &config;
    return nullptr;
}

int CurrencyManager::GetGachaUpgradableCount() {
    CurrencyManager* wallet = Instance();
    PlyfoldAnimalManager* roster = PlyfoldAnimalManager::Instance();
    int count = 0;
    for (const PlyfoldAnimalConfig& config : GameConfigManager::Instance().plyfoldAnimalConfig) {
        if (config.type != PlyfoldAnimalType::Gacha) continue;
        const auto* card = config.GetParameters<PlyfoldAnimalConfig::PlyfoldAnimalCardCostParams>();
        // A gacha animal without a card id has no card balance to count.
        if (!card) continue;
        const int level = roster->GetAnimalLeveltById(config.id);
        const int cost = GameFormula::PlyfoldAnimal::CalculateGachaAnimalUpgradeCost(level);
        // Past its cost table an animal has no next level, however many cards the player holds.
        if (cost == INT_MAX) continue;
        // Cards are compared with the cost of one level only: 25 cards at a cost of 10 count the
        // animal once. The lookup gives an animal whose cards were never seen a zero balance in
        // the save.
        if (wallet->GetCurrency(CurrencyKeys::GetCardCurrencyKeys(card->animalId))->Value() >= BigInteger(cost)) ++count;
    }
    return count;
}

void CurrencyManager::StartRecordCurrency() {
    engine::OrderedMap<std::string, BigInteger> snapshot;
    // Amounts are copied, not the shared balance objects, which would move along with later
    // changes.
    for (const auto& entry : currencyDict())
        snapshot.Set(entry.first, entry.second ? entry.second->Value() : BigInteger());
    records = std::move(snapshot);
}

engine::OrderedMap<std::string, BigInteger> CurrencyManager::StopAndGetRecordedCurrency() {
    engine::OrderedMap<std::string, BigInteger> moved;
    if (!records) return moved;
    for (const auto& entry : *records) {
        // A balance that went from 100 to 130 gives 30, and one that fell to 80 gives -20. A key
        // first created after the snapshot is not in records and so is not reported.
        BigInteger delta = GetCurrency(entry.first)->Value() - entry.second;
        if (!delta.IsZero()) moved.Set(entry.first, std::move(delta));
    }
    return moved;
}

}  // namespace plyfold
