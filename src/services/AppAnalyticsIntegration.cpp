/*
 * Asks the app-analytics SDK for its dependency check and raises the static ready flag when the
 * answer is Available.
 */
#include "services/AppAnalyticsIntegration.h"

#include "engine/core/Log.h"
#include "services/AppAnalyticsSdk.h"
#include "services/ServiceSdks.h"

namespace plyfold {

void AppAnalyticsIntegration::OnCreated() {
    ready = false;
    AppAnalyticsSdk* sdk = ServiceSdks::appAnalytics();
    if (!sdk) {
        ready = true;
        engine::Log::Info("[AppAnalyticsIntegration] No app-analytics service is installed; nothing to wait for.");
        return;
    }
    // The callback captures nothing and uses no member of this object, so it may run after the
    // component is gone. A status other than Available leaves ready false.
    sdk->CheckDependencies([](const std::string& status) {
        if (status == "Available") {
            ready = true;
            engine::Log::Info("[AppAnalyticsIntegration] The app-analytics service is ready.");
        } else {
            engine::Log::Error("[AppAnalyticsIntegration] Could not resolve all app-analytics dependencies: " + status);
        }
    });
}

}  // namespace plyfold
