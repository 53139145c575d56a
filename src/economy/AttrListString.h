#pragma once

#include "economy/AttributeValueT.h"

#include <string>
#include <vector>

namespace plyfold {

// A list made of the target ids of the effects applied to it, in the order applied (the world's
// unlimited currencies). Base value, formula and operations play no part.
class AttrListString : public AttributeValueT<std::vector<std::string>> {
public:
    // Every recalculation tells a change, even when the list comes out the same.
    void RecalculateAttributeValue() override;
    // The items joined by " ".
    std::string ToString() const override;
};

}  // namespace plyfold
