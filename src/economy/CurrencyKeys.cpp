/*
 * Builds, strips and classifies currency keys from the currency table, so the family prefixes live
 * in configuration and not in code. The card and ticket functions go through FamilyPrefix and read
 * the record afresh on each call, while the Normal functions scan the table by record type.
 */
#include "economy/CurrencyKeys.h"

#include "data/config/GameConfigManager.h"

namespace plyfold {

namespace {

// The prefix of a family record; none when the record is missing (the lookup logs it).
const std::string* FamilyPrefix(const char* recordId) {
    const CurrencyConfig* config = GameConfigManager::Instance().currencyConfig[recordId];
    return config ? &config->prefix : nullptr;
}

}  // namespace

std::vector<std::string> CurrencyKeys::CurrencyKeyList() {
    std::vector<std::string> keys;
    for (const CurrencyConfig& config : GameConfigManager::Instance().currencyConfig)
        if (config.type == CurrencyConfigType::Normal) keys.push_back(config.id);
    return keys;
}

// Without the card record the bare card id serves as the key, and GetCardId likewise returns its
// input unchanged.
std::string CurrencyKeys::GetCardCurrencyKeys(const std::string& cardId) {
    const std::string* prefix = FamilyPrefix(PLYFOLD_CARD);
    return prefix ? *prefix + cardId : cardId;
}

std::string CurrencyKeys::GetCardId(const std::string& cardCurrencyKeys) {
    const std::string* prefix = FamilyPrefix(PLYFOLD_CARD);
    // An empty prefix must leave here: find would match it at once and erase nothing, so the loop
    // below would never end.
    if (!prefix || prefix->empty()) return cardCurrencyKeys;
    std::string id = cardCurrencyKeys;
    // With a prefix of "CARD_", the key "CARD_fox" becomes "fox".
    for (size_t at = id.find(*prefix); at != std::string::npos; at = id.find(*prefix, at)) id.erase(at, prefix->size());
    return id;
}

bool CurrencyKeys::IsCard(const std::string& type) {
    const std::string* prefix = FamilyPrefix(PLYFOLD_CARD);
    return prefix && type.starts_with(*prefix);
}

bool CurrencyKeys::IsTicket(const std::string& type) {
    const std::string* prefix = FamilyPrefix(TICKET);
    return prefix && type.starts_with(*prefix);
}

bool CurrencyKeys::IsNormalCurrency(const std::string& currencyKeys) {
    for (const CurrencyConfig& config : GameConfigManager::Instance().currencyConfig)
        if (config.type == CurrencyConfigType::Normal && config.id == currencyKeys) return true;
    return false;
}

}  // namespace plyfold
