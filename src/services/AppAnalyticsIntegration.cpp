#include "services/AppAnalyticsIntegration.h"

#include "engine/core/Log.h"

namespace plyfold {

void AppAnalyticsIntegration::OnCreated() {
    ready = false;
    // The dependency check: nothing to wait for on the desktop.
    ready = true;
    engine::Log::Info("[AppAnalyticsIntegration] The app-analytics service is ready.");
}

}  // namespace plyfold
