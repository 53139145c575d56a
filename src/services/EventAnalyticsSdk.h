#pragma once

#include "services/AnalyticsValue.h"

#include <string>

namespace plyfold {

struct EventAnalyticsSettings;

// The event-analytics SDK as the service library calls it. Main thread.
class EventAnalyticsSdk {
public:
    virtual ~EventAnalyticsSdk() = default;

    virtual void Start(const EventAnalyticsSettings& settings, const std::string& apiKey) = 0;
    virtual void LogEvent(const std::string& name) = 0;
    virtual void LogEvent(const std::string& name, AnalyticsTextParameters parameters) = 0;
    virtual void LogPayment(const std::string& productName, const std::string& productId, int32_t quantity,
                            double revenue, const std::string& currencyCode, const std::string& transactionId) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    // The SDK's own privacy pages: the player's data, and a request to delete it.
    virtual void OpenPrivacyDashboard() = 0;
    virtual void RequestDataDeletion() = 0;
};

}  // namespace plyfold
