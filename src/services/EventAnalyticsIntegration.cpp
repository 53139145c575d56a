/*
 * Starts the event-analytics service when the component is created, provided a service exists and
 * consent is not No.
 */
#include "services/EventAnalyticsIntegration.h"

#include "engine/core/Log.h"
#include "services/EventAnalyticsSdk.h"
#include "services/PrivacyAPI.h"
#include "services/ServiceSdks.h"

namespace plyfold {

void EventAnalyticsIntegration::OnCreated() {
    // Only an explicit No stops the start; other consent states let it go on.
    if (PrivacyAPI::GetConsentState(PrivacyAPI::AnalyticsKey) == PrivacyAPI::ConsentState::No) return;
    EventAnalyticsSdk* sdk = ServiceSdks::eventAnalytics();
    if (!sdk) return;
    sdk->Start(settings, API_KEY());
    engine::Log::Info("[EventAnalyticsIntegration] The event-analytics service is started.");
}

}  // namespace plyfold
