#pragma once

#include "economy/AttributeValueT.h"

#include <cstdint>
#include <string>

namespace plyfold {

// A level, count or size. Sums and factors are truncated toward zero before they act, so a
// multiplier of 1.5 multiplies by 1; results beyond the 32-bit range saturate.
class AttrInt : public AttributeValueT<int32_t> {
public:
    void RecalculateAttributeValue() override;
    std::string ToString() const override;
};

}  // namespace plyfold
