#include "animals/config/InteractionConfig.h"

namespace plyfold {

void InteractionConfig::Initialize() {
    // Cleared first so that a repeated call does not double the counts.
    participatorGroup.clear();
    for (const auto& slot : participators) ++participatorGroup[slot.second];
}

}  // namespace plyfold
