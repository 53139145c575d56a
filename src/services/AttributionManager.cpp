#include "services/AttributionManager.h"

namespace plyfold {

void AttributionManager::Initialize() {
    // No attribution SDK on the desktop, and no milestone subscriptions yet.
}

}  // namespace plyfold
