#pragma once

#include "services/AnalyticsValue.h"

#include <functional>
#include <optional>
#include <string>

namespace plyfold {

// The social network SDK's app-event logging as the service library calls it. Main thread. The
// SDK starts only once the player has accepted the terms.
class SocialSdk {
public:
    virtual ~SocialSdk() = default;

    // Starts the SDK; `done` is told whether it is initialised (on the main thread).
    virtual void Initialize(std::function<void(bool)> done) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void LogAppEvent(const std::string& name, std::optional<double> valueToSum,
                             const AnalyticsObjectParameters& parameters) = 0;
    virtual void LogPurchase(float amount, const std::string& currencyCode,
                             const AnalyticsObjectParameters& parameters) = 0;
};

}  // namespace plyfold
