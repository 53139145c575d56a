#pragma once

#include "data/GameSave.h"
#include "economy/Currency.h"
#include "engine/core/BigInteger.h"
#include "engine/core/OrderedMap.h"
#include "engine/rx/Subject.h"
#include "foundation/Singleton.h"

#include <memory>
#include <optional>
#include <string>

namespace plyfold {

class AttrListString;
struct CurrencyConfig;

// The wallet: every balance is a reactive big integer under its currency key in the save
// record's `currency` dictionary. The wallet never refuses: paying more than the balance leaves
// it negative, so every payment path tests affordability first. Main thread only.
class CurrencyManager : public Singleton<CurrencyManager> {
public:
    using Balance = GameSave::CurrencyBalance;
    using CurrencyDict = engine::OrderedMap<std::string, std::shared_ptr<Balance>>;

    // The key of every balance changed through AddCurrency or SubtractCost.
    engine::rx::Subject<std::string> updateCurrencySubject;
    // The currency keys that are never short: the world's global attribute "UnlimitedCurrency",
    // assigned when the world builds its attributes. Until then no currency is unlimited.
    std::shared_ptr<AttrListString> UnlimitedCurrencyAttributes;
    // The snapshot of StartRecordCurrency; none before the first one.
    std::optional<engine::OrderedMap<std::string, engine::BigInteger>> records;

    CurrencyDict& currencyDict();

    // The balance of the key; a key never seen before gets a balance of 0 in the save.
    std::shared_ptr<Balance> GetCurrency(const std::string& key);
    std::shared_ptr<Balance> coin() { return GetCurrency("COIN"); }
    std::shared_ptr<Balance> heart() { return GetCurrency("HEART"); }
    std::shared_ptr<Balance> researchPoint() { return GetCurrency("RESEARCHPOINT"); }
    std::shared_ptr<Balance> gem() { return GetCurrency("GEM"); }
    std::shared_ptr<Balance> adCoupon() { return GetCurrency("ADCOUPON"); }
    bool adCouponUnlimited() const;

    // An unlimited key, or a balance of at least the amount. The free price (no key) is affordable.
    bool IsCostAffordable(const Currency& cost);
    // Lowers the balance without a floor and publishes the key; nothing for no key or an
    // unlimited one.
    void SubtractCost(const Currency& cost);
    // Adds the amount (no cap; a negative amount lowers it) and publishes the key.
    void AddCurrency(const Currency& currency);

    // The first currency record, in table order, whose prefix occurs within the key.
    const CurrencyConfig* GetCurrencyConfig(const std::string& currencyId) const;
    // How many gacha animals have the cards for their next level.
    static int GetGachaUpgradableCount();

    // Snapshots every balance, for a reward presentation.
    void StartRecordCurrency();
    // For each key of the snapshot, how far its balance moved since (keys that did not move are
    // left out); empty without a snapshot. The snapshot stays.
    engine::OrderedMap<std::string, engine::BigInteger> StopAndGetRecordedCurrency();

private:
    bool IsUnlimited(const std::string& key) const;
};

}  // namespace plyfold
