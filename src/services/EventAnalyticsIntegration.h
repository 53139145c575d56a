#pragma once

#include "engine/scene/Component.h"
#include "services/EventAnalyticsSettings.h"

#include <string>

namespace plyfold {

// Starts the event-analytics service with its authored settings when its scene object becomes
// active (only once the player has accepted the terms), unless the player refused analytics.
class EventAnalyticsIntegration : public engine::Component {
public:
    EventAnalyticsSettings settings;

    const std::string& API_KEY() const { return settings.ANDROID_API_KEY; }

    template <class V>
    void Fields(V& v) {
        v.Field("settings", settings);
    }

protected:
    void OnCreated() override;
};

}  // namespace plyfold
