#pragma once

#include "economy/AttributeValueT.h"

#include <string>

namespace plyfold {

// A factor, chance or duration.
class AttrDouble : public AttributeValueT<double> {
public:
    void RecalculateAttributeValue() override;
    // The shortest text that reads back as the same double ("0.05", "1E+20").
    std::string ToString() const override;
};

}  // namespace plyfold
