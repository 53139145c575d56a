#pragma once

#include <string>
#include <vector>

namespace plyfold {

// The fixed currency keys and the operations on keys. Card and ticket keys are families: every
// key of a family starts with the `prefix` of its currency record ("PLYFOLD_CARD", "TICKET"), and
// an animal's card key is the card prefix followed by the animal's card id.
class CurrencyKeys {
public:
    static constexpr const char* COIN = "COIN";
    static constexpr const char* HEART = "HEART";
    static constexpr const char* RESEARCHPOINT = "RESEARCHPOINT";
    static constexpr const char* GEM = "GEM";
    static constexpr const char* ADCOUPON = "ADCOUPON";
    // Also the id of the ticket currency record.
    static constexpr const char* TICKET = "TICKET";
    // The id of the card currency record.
    static constexpr const char* PLYFOLD_CARD = "PLYFOLD_CARD";

    // The ids of the Normal currency records, in table order.
    static std::vector<std::string> CurrencyKeyList();
    static std::string GetCardCurrencyKeys(const std::string& cardId);
    // The key with every occurrence of the card prefix removed.
    static std::string GetCardId(const std::string& cardCurrencyKeys);
    // Without the card or ticket record no key belongs to its family.
    static bool IsCard(const std::string& type);
    static bool IsTicket(const std::string& type);
    static bool IsNormalCurrency(const std::string& currencyKeys);
};

}  // namespace plyfold
