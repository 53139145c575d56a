#include "world/HabitatLevelAttribute.h"

#include "economy/IAttributeEffect.h"
#include "engine/core/Log.h"

namespace plyfold {

void HabitatLevelAttribute::RecalculateAttributeValue() {
    // The store is the saved level: leave it as it is.
    if (effects().empty() || warned_) return;
    warned_ = true;
    engine::Log::Warning("[Habitat] An effect on the saved level " + effects().front()->Attribute() +
                         " is not applied");
}

}  // namespace plyfold
