/*
 * Declares the interface through which attribution events are sent: a Config for Start and an
 * Event for each TrackEvent call.
 */
#pragma once

#include "services/AnalyticsValue.h"

#include <optional>
#include <string>

namespace plyfold {

// The mobile attribution SDK as the attribution sends call it. Main thread.
class AttributionSdk {
public:
    enum class Environment { Sandbox, Production };

    struct Config {
        std::string appToken;
        Environment environment = Environment::Production;
        bool allowSuppressLogLevel = false;
        int32_t logLevel = 0;
        bool sendInBackground = false;
        bool eventBuffering = false;
        bool launchDeferredDeepLink = true;
    };

    struct Event {
        std::string token;
        AnalyticsTextParameters callbackParameters;
        AnalyticsTextParameters partnerParameters;
        // Empty for an event that carries no money, which is not the same as a revenue of 0.
        std::optional<double> revenue;
        std::string currencyCode;
    };

    // Virtual, so an implementation can be deleted through a pointer to this class.
    virtual ~AttributionSdk() = default;

    virtual void Start(const Config& config) = 0;
    virtual void TrackEvent(Event event) = 0;
};

}  // namespace plyfold
