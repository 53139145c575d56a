#pragma once

#include "services/AnalyticsValue.h"

#include <functional>
#include <string>

namespace plyfold {

// The app-analytics SDK as the game calls it directly (not through the service library).
class AppAnalyticsSdk {
public:
    virtual ~AppAnalyticsSdk() = default;

    // The SDK's asynchronous dependency check; `done` gets the status ("Available" when the SDK can
    // be used) and may be called on any thread.
    virtual void CheckDependencies(std::function<void(const std::string& status)> done) = 0;
    // Main thread.
    virtual void LogEvent(const std::string& name, AnalyticsTextParameters parameters) = 0;
};

}  // namespace plyfold
