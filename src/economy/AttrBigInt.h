#pragma once

#include "economy/AttributeValueT.h"
#include "engine/core/BigInteger.h"

#include <string>

namespace plyfold {

// An amount of money: adds sum big-integer values, multipliers scale exactly (truncated toward zero).
class AttrBigInt : public AttributeValueT<engine::BigInteger> {
public:
    void RecalculateAttributeValue() override;
    // The friendly amount ("1.23a").
    std::string ToString() const override;
};

}  // namespace plyfold
