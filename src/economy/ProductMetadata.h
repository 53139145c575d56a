#pragma once

#include <string>

namespace plyfold {

// What the store tells of a product in the player's country.
struct ProductMetadata {
    // The price as the store shows it ("$0.99", "0,99 €").
    std::string localizedPriceString;
    double localizedPrice = 0;
    // ISO 4217 ("USD").
    std::string isoCurrencyCode;
};

}  // namespace plyfold
