#pragma once

#include "economy/AttrInt.h"

namespace plyfold {

// A habitat level ("IncomeLevel", "IncomeMultiplierLevel") bound to the habitat's saved record.
// The saved level is the value and nothing recomputes it: an attribute effect aimed at a level
// is not applied, because recomputing would write the base value with the effect into the save
// and lose the player's progress. Such an effect is logged once per level attribute.
class HabitatLevelAttribute : public AttrInt {
public:
    void RecalculateAttributeValue() override;

private:
    bool warned_ = false;
};

}  // namespace plyfold
